#include "Fenster.h"
#include "Modal.h"
#include "views/masterdata/Maschinenpanel.h"
#include "views/masterdata/Maschine_DetForm.h"
#include "../masterdata/Datenbanklesen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>

namespace kavozr::test {
namespace {

class DialogStammdaten : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        // The save question's buttons are part of what is checked.
        SetzeMeldungsantwort([this](const QString& text, QMessageBox::StandardButtons knoepfe) {
            meldungen << text;
            angeboten << knoepfe;
            if (antworten.empty())
                return QMessageBox::Ok;
            const QMessageBox::StandardButton antwort = antworten.front();
            antworten.pop_front();
            return antwort;
        });
        LegeMaschinenAn({Maschine{}});
        Starte();
    }

    TStammtabelle& q() { return f->DM->q_maschinen; }
    // A field of the selected machine.
    QVariant Feld(const char* feld) { return q().Wert(f->DM->Maschinenzeile(), feld); }

    bool Aendere(const std::function<void(TMaschine_DetForm&)>& bediene) {
        return ImDialog<TMaschine_DetForm>([this] { Maschinen()->Btn_MChg->click(); }, bediene);
    }

    static void Tippe(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QList<QMessageBox::StandardButtons> angeboten;
};

// "Verwerfen" on a new machine adds no row.
TEST_F(DialogStammdaten, NewMachineDiscardedAddsNoRow) {
    EXPECT_TRUE(ImDialog<TMaschine_DetForm>([this] { Maschinen()->Btn_MNeu->click(); },
                                            [this](TMaschine_DetForm& d) {
                                                EXPECT_EQ(d.windowTitle(), "Maschine - Details");
                                                EXPECT_TRUE(q().isDirty());
                                                EXPECT_FALSE(d.OKBtn->isHidden());
                                                EXPECT_TRUE(d.CancelBtn->isEnabled());
                                                EXPECT_TRUE(d.CloseBtn->isHidden());
                                                EXPECT_EQ(d.Edit1->text(), "0");
                                                Tippe(d.E_MBez, "Probe");
                                                d.CancelBtn->click();
                                            }));
    EXPECT_EQ(q().rowCount(), 1);
    EXPECT_FALSE(q().isDirty());
    EXPECT_TRUE(meldungen.isEmpty());
}

// A new machine without a name is refused with the name message and the dialog stays open;
// with a name it is stored, the check box as 1.
TEST_F(DialogStammdaten, NewMachineNeedsAName) {
    EXPECT_TRUE(ImDialog<TMaschine_DetForm>(
        [this] { Maschinen()->Btn_MNeu->click(); },
        [this](TMaschine_DetForm& d) {
            Tippe(d.E_SKB, "2" + QLocale::system().decimalPoint() + "5");
            d.DBCheckBox1->click();
            d.OKBtn->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(meldungen,
                      QStringList{"Sie müssen eine Bezeichnung für die Maschine angeben."});
            EXPECT_TRUE(q().isDirty());
            Tippe(d.E_MBez, "Kappsaege");
            d.OKBtn->click();
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), QDialog::Accepted);
        }));
    ASSERT_EQ(q().rowCount(), 2);
    EXPECT_EQ(Feld("BEZ"), "Kappsaege");
    EXPECT_EQ(Feld("SCHNITTKBREITE").toDouble(), 2.5);
    EXPECT_EQ(Feld("FIXWINKEL").toInt(), 1);
    EXPECT_EQ(f->DM->AktuelleMaschine().BEZ, "Kappsaege");
}

// The edits take only what their fields hold: no letter in a number, no exponent in a whole
// number, at most 50 characters of a name. So an empty name is what posting refuses first.
TEST_F(DialogStammdaten, EditsTakeOnlyWhatTheirFieldsHold) {
    const QString komma = QLocale::system().decimalPoint();
    EXPECT_TRUE(ImDialog<TMaschine_DetForm>([this] { Maschinen()->Btn_MNeu->click(); },
                                            [&](TMaschine_DetForm& d) {
                                                Tippe(d.E_SKB, "2x" + komma + "5");
                                                EXPECT_EQ(d.E_SKB->text(), "2" + komma + "5");
                                                Tippe(d.Edit1, "-45e");
                                                EXPECT_EQ(d.Edit1->text(), "-45");
                                                Tippe(d.E_RSL, "abc");
                                                d.OKBtn->click();
                                                EXPECT_EQ(meldungen,
                                                          QStringList{"Sie müssen eine "
                                                                      "Bezeichnung für die "
                                                                      "Maschine angeben."});
                                                Tippe(d.E_MBez, QString(60, u'M'));
                                                EXPECT_EQ(d.E_MBez->text(), QString(50, u'M'));
                                                d.CancelBtn->click();
                                            }));
}

// A number written the other way ("2.5" where the user writes "2,5") or a decimal in a whole
// number stays as typed and is refused with the conversion message; the dialog stays open
// with the focus on that edit, and the corrected number is stored.
TEST_F(DialogStammdaten, NumberInTheWrongFormIsRefusedNotChanged) {
    const QString komma = QLocale::system().decimalPoint();
    const QString anders = komma == "," ? "." : ",";
    struct Fall {
        QLineEdit* TMaschine_DetForm::*edit;
        QString text;
        QString meldung;
        QString richtig; // typed after the refusal
    };
    const Fall faelle[] = {
        {&TMaschine_DetForm::E_SKB, "2" + anders + "5",
         "'2" + anders + "5' ist kein gültiger Gleitkommawert", "2" + komma + "5"},
        {&TMaschine_DetForm::E_RSL, "4" + anders + "25",
         "'4" + anders + "25' ist kein gültiger Gleitkommawert", "4" + komma + "25"},
        {&TMaschine_DetForm::Edit1, "-4" + komma + "5",
         "'-4" + komma + "5' ist kein gültiger Integerwert", "-4"},
    };
    const auto bediene = [&](TMaschine_DetForm& d) {
        Tippe(d.E_MBez, "Kappsaege");
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.text.toStdString());
            QLineEdit* edit = d.*fall.edit;
            meldungen.clear();
            Tippe(edit, fall.text);
            EXPECT_EQ(edit->text(), fall.text);
            d.OKBtn->click();
            EXPECT_EQ(meldungen, QStringList{fall.meldung});
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), edit);
            Tippe(edit, fall.richtig);
        }
        meldungen.clear();
        d.OKBtn->click();
        EXPECT_EQ(meldungen, QStringList());
        EXPECT_FALSE(d.isVisible());
    };
    EXPECT_TRUE(ImDialog<TMaschine_DetForm>([this] { Maschinen()->Btn_MNeu->click(); }, bediene));
    EXPECT_EQ(Feld("SCHNITTKBREITE").toDouble(), 2.5);
    EXPECT_EQ(Feld("RESTSPANNL").toDouble(), 4.25);
    EXPECT_EQ(Feld("GEHVONWINKEL").toInt(), -4);
}

// Closing after typing asks "Änderungen speichern?" with Yes, No and Cancel: Cancel keeps the
// dialog open, No discards and closes, Yes stores and closes.
TEST_F(DialogStammdaten, ClosingWithChangesAsksToSave) {
    struct Fall {
        QMessageBox::StandardButton antwort;
        bool bleibtOffen;
        double kerf;
    };
    for (const Fall& fall : {Fall{QMessageBox::Cancel, true, 3}, Fall{QMessageBox::No, false, 3},
                             Fall{QMessageBox::Yes, false, 4.25}}) {
        SCOPED_TRACE(fall.antwort);
        meldungen.clear();
        angeboten.clear();
        EXPECT_TRUE(Aendere([&](TMaschine_DetForm& d) {
            EXPECT_FALSE(d.CloseBtn->isHidden());
            EXPECT_TRUE(d.OKBtn->isHidden());
            EXPECT_FALSE(d.CancelBtn->isEnabled());
            Tippe(d.E_SKB, "4" + QLocale::system().decimalPoint() + "25");
            EXPECT_FALSE(d.OKBtn->isHidden());
            EXPECT_TRUE(d.CancelBtn->isEnabled());
            antworten = {fall.antwort};
            d.close();
            EXPECT_EQ(d.isVisible(), fall.bleibtOffen);
            if (d.isVisible()) {
                antworten = {QMessageBox::No};
                d.close();
            }
        }));
        EXPECT_EQ(meldungen.value(0), "Änderungen speichern?");
        EXPECT_EQ(angeboten.value(0), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_FALSE(q().isDirty());
        EXPECT_EQ(Feld("SCHNITTKBREITE").toDouble(), fall.kerf);
    }
}

// An unchanged row closes without a question, by the close command as by Escape.
TEST_F(DialogStammdaten, UnchangedRowClosesWithoutQuestion) {
    const std::function<void(TMaschine_DetForm&)> schliessen[] = {
        [](TMaschine_DetForm& d) { d.close(); },
        [](TMaschine_DetForm& d) { QTest::keyClick(d.E_MBez, Qt::Key_Escape); },
        [](TMaschine_DetForm& d) { d.CloseBtn->click(); },
    };
    for (const auto& schliesse : schliessen) {
        EXPECT_TRUE(Aendere([&](TMaschine_DetForm& d) {
            EXPECT_EQ(d.E_MBez->text(), "Bandsäge");
            EXPECT_EQ(d.E_RSL->text(), "30");
            EXPECT_EQ(d.Edit1->text(), "-45");
            EXPECT_FALSE(d.DBCheckBox1->isChecked());
            schliesse(d);
            EXPECT_FALSE(d.isVisible());
        }));
    }
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_EQ(Feld("BEZ"), "Bandsäge");
}

// A negative deduction, an angle the saw cannot set or a name with a control character (which
// only pasting brings into a field) is refused with its message; the dialog stays open and
// nothing is stored.
TEST_F(DialogStammdaten, ImpossibleSettingsAndNamesAreRefused) {
    struct Fall {
        QLineEdit* TMaschine_DetForm::*edit;
        QString text;
        QString meldung;
    };
    const QString name = "Die Bezeichnung darf höchstens 50 Zeichen lang sein und keine "
                         "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten.";
    const Fall faelle[] = {
        {&TMaschine_DetForm::E_SKB, "-3",
         "Die Schnittkanalbreite muss zwischen 0 und 10000 mm liegen."},
        {&TMaschine_DetForm::E_RSL, "-500",
         "Die Restspannlänge muss zwischen 0 und 10000 mm liegen."},
        {&TMaschine_DetForm::Edit2, "90",
         "Der Winkel \"Gehrungsschnitt bis\" muss größer als -90° und kleiner als 90° sein."},
        {&TMaschine_DetForm::E_MBez, "Band\tsäge", name},
        {&TMaschine_DetForm::E_MBez, "Bandsäge\x1b[2J", name},
    };
    const QString datei = Ordner().DataBaseDir + "/kavozr.sdb";
    const QByteArray vorher = DateiInhalt(datei);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        meldungen.clear();
        EXPECT_TRUE(Aendere([&](TMaschine_DetForm& d) {
            QLineEdit* edit = d.*fall.edit;
            QGuiApplication::clipboard()->setText(fall.text);
            edit->selectAll();
            edit->paste();
            EXPECT_EQ(edit->text(), fall.text);
            d.OKBtn->click();
            EXPECT_EQ(meldungen, QStringList{fall.meldung});
            EXPECT_TRUE(d.isVisible());
            d.CancelBtn->click();
        }));
    }
    EXPECT_EQ(Feld("BEZ"), "Bandsäge");
    EXPECT_FALSE(q().isDirty());
    EXPECT_EQ(DateiInhalt(datei), vorher);
}

// What the form changes reaches the file, read back on a connection of its own; the columns
// it leaves alone keep their values, NULL included.
TEST_F(DialogStammdaten, ChangedFieldsReachTheFileOthersStay) {
    const QString datei = Ordner().DataBaseDir + "/kavozr.sdb";
    const QString spalten = "select BEZ, SCHNITTKBREITE, RESTSPANNL, GEHVONWINKEL, GEHBISWINKEL, "
                            "FIXWINKEL, QUVETSNR, KOLLISIONSPROC from MASCHINEN";
    QList<QVariantList> erwartet = LiesZeilen(datei, spalten);
    ASSERT_EQ(erwartet.size(), 1);
    EXPECT_TRUE(erwartet[0][6].isNull());
    EXPECT_TRUE(Aendere([](TMaschine_DetForm& d) {
        Tippe(d.E_SKB, "4" + QLocale::system().decimalPoint() + "25");
        Tippe(d.Edit2, "30");
        d.DBCheckBox1->click();
        d.OKBtn->click();
        EXPECT_FALSE(d.isVisible());
    }));
    erwartet[0][1] = 4.25;
    erwartet[0][4] = 30;
    erwartet[0][5] = 1;
    EXPECT_EQ(LiesZeilen(datei, spalten), erwartet);
}

// A form that goes away without being closed leaves no row in edit behind.
TEST_F(DialogStammdaten, FormGoneLeavesNoRowInEdit) {
    {
        TMaschine_DetForm d(q(), q().NeueZeile());
        d.show();
        Tippe(d.E_MBez, "Probe");
        EXPECT_TRUE(q().isDirty());
    }
    EXPECT_FALSE(q().isDirty());
    EXPECT_EQ(q().rowCount(), 1);
    EXPECT_EQ(Feld("BEZ"), "Bandsäge");
}

// A viewer offers only "Zurück", takes no input and never asks; a further button sits left of the
// edit button with the same gap as the edit and cancel buttons.
TEST_F(DialogStammdaten, ViewerAndExtraButton) {
    TMaschine_DetForm d(q(), 0);
    d.SetNoPostMode();
    d.show();
    EXPECT_EQ(d.CloseBtn->text(), "Zurück");
    for (QPushButton* b : {d.OKBtn, d.CancelBtn, d.EditBtn})
        EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(d.CancelBtn->x(), d.width() - d.CancelBtn->width() - 17);
    EXPECT_EQ(d.OKBtn->x(), d.CancelBtn->x() - 5 - d.OKBtn->width());
    EXPECT_EQ(d.CancelBtn->y(), d.height() - d.OKBtn->height() - 7);
    d.SetBtnPos(1, d.BitBtn_tmp);
    EXPECT_EQ(d.BitBtn_tmp->x(), d.EditBtn->x() - 5 - d.BitBtn_tmp->width());
    EXPECT_EQ(d.BitBtn_tmp->y(), d.CloseBtn->y());
    EXPECT_TRUE(d.E_SKB->isReadOnly());
    Tippe(d.E_SKB, "9");
    d.DBCheckBox1->click();
    EXPECT_FALSE(d.DBCheckBox1->isChecked());
    EXPECT_FALSE(q().isDirty());
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(meldungen.isEmpty());
}

} // namespace
} // namespace kavozr::test
