#include "Fenster.h"

#include <QFileInfo>
#include <QLineEdit>

namespace kavozr::test {
namespace {

const QString Frage = "Änderungen speichern?";

// The order with an unsaved edit of its name; save and open dialogs answered by the test.
class Speicherfrage : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        LegeMaschinenAn({Maschine{}});
        Starte();
        SetzeDateiantwort([this](const TDateiauswahl&, bool speichern) {
            return speichern ? speicherziel
                             : QStringLiteral(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza");
        });
    }

    void Bearbeite() {
        Auftragspanel()->E_ABez->clear();
        QTest::keyClicks(Auftragspanel()->E_ABez, "Entwurf");
        ASSERT_EQ(Auftragsdaten().E_ABez, "Entwurf");
    }

    // The order actions that would lose the order, and what each leaves when it went on.
    struct TAktion {
        const char* name;
        std::function<void(Speicherfrage&)> ausfuehren;
        std::function<bool(Speicherfrage&)> gelaufen;
    };
    static std::vector<TAktion> Aktionen() {
        const auto neu = [](Speicherfrage& t) { return t.Auftragsdaten().E_ABez.isEmpty(); };
        return {
            {"Beenden", [](Speicherfrage& t) { t.Aktion("a_beenden")->trigger(); },
             [](Speicherfrage& t) { return !t.f->isVisible(); }},
            {"Neuen Auftrag anlegen",
             [](Speicherfrage& t) { t.Auftragspanel()->Btn_ANeu->click(); }, neu},
            {"Auftrag löschen", [](Speicherfrage& t) { t.Auftragspanel()->Btn_ADel->click(); },
             neu},
            {"Auftragsdaten laden",
             [](Speicherfrage& t) { t.Auftragspanel()->Btn_ALoad->click(); },
             [](Speicherfrage& t) { return t.Auftragsdaten().E_ABez == "Regal-Rundstahl"; }},
        };
    }

    QString speicherziel = tmp.filePath("Gespeichert.kza");
};

// Each action asks while the order has unsaved changes: Ja saves and goes on, Nein goes on
// without saving, Abbrechen changes nothing.
TEST_F(Speicherfrage, EveryActionThatLosesTheOrderAsksAndFollowsTheAnswer) {
    const struct {
        QMessageBox::StandardButton antwort;
        bool gespeichert;
        bool weiter;
    } faelle[] = {
        {QMessageBox::Yes, true, true},
        {QMessageBox::No, false, true},
        {QMessageBox::Cancel, false, false},
    };
    for (const TAktion& aktion : Aktionen()) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(aktion.name) + " / " + std::to_string(fall.antwort));
            f.reset();
            QFile::remove(speicherziel);
            Starte();
            Bearbeite();
            meldungen.clear();
            antworten = {fall.antwort};
            aktion.ausfuehren(*this);
            EXPECT_EQ(meldungen, QStringList{Frage});
            EXPECT_EQ(QFileInfo::exists(speicherziel), fall.gespeichert);
            EXPECT_EQ(aktion.gelaufen(*this), fall.weiter);
            if (!fall.weiter) {
                EXPECT_EQ(Auftragsdaten().E_ABez, "Entwurf");
            }
        }
    }
}

// Ja whose save dialog is cancelled stops the action.
TEST_F(Speicherfrage, ACancelledSaveStopsTheAction) {
    Bearbeite();
    speicherziel.clear();
    antworten = {QMessageBox::Yes};
    Auftragspanel()->Btn_ANeu->click();
    EXPECT_EQ(meldungen, QStringList{Frage});
    EXPECT_EQ(Auftragsdaten().E_ABez, "Entwurf");
}

// Nothing is asked of an order as it was created, loaded or saved; tidying the grids, as
// "Berechnung" does, is no change.
TEST_F(Speicherfrage, NoQuestionWithoutUnsavedChanges) {
    for (const TAktion& aktion : Aktionen()) {
        SCOPED_TRACE(aktion.name);
        f.reset();
        Starte();
        aktion.ausfuehren(*this);
        EXPECT_TRUE(aktion.gelaufen(*this));
        if (!f->isVisible())
            Starte();
        LadeBeispiel("Regal-Rundstahl.kza");
        Berechnung();
        Aktion("a_auftragsdaten")->trigger();
        Bearbeite();
        Auftragspanel()->Btn_ASave->click();
        aktion.ausfuehren(*this);
        EXPECT_TRUE(aktion.gelaufen(*this));
        EXPECT_EQ(meldungen, QStringList());
    }
}

} // namespace
} // namespace kavozr::test
