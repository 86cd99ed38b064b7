/*
 * Checks that the user interface speaks the language set in the environment, English first and
 * then German within one process. Each case chooses the language, destroys the window of the case
 * before, starts a new one and compares its texts with the literal wording. The window comes after
 * the choice, so the texts compared belong to that case. Covered are fixed labels, the refusal of
 * a typed value and two question boxes.
 */
#include "Fenster.h"
#include "Modal.h"

#include "views/masterdata/Maschinenpanel.h"
#include "base/Texte.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Lageransicht.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableView>

#include <clocale>
#include <cstdlib>

namespace kavozr::test {
namespace {

// The catalogue of the build, the language from the environment; the German default is
// restored afterwards for the other tests.
class Sprache : public Fenster {
protected:
    // The variables are set first because setlocale with an empty name reads the locale from the
    // environment; it returns null when the system lacks that locale.
    static void Waehle(const char* language) {
        setenv("LANGUAGE", language, 1);
        // LC_ALL overrides LANG and the other LC_ variables, so the machine's own regional
        // settings do not decide the outcome.
        setenv("LC_ALL", "C.UTF-8", 1);
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
        BindeKatalog(KAVOZR_BINARY_DIR "/bin");
    }

    void TearDown() override {
        Fenster::TearDown();
        // The environment belongs to the process and outlives the fixture; left set, the last
        // case's language would reach later tests.
        unsetenv("LANGUAGE");
    }

    // Toolbar, machine panel, machine grid headers and the computation page's buttons.
    QStringList SichtbareTexte() const {
        // The lists are compared position by position, so the order here must match the expected
        // ones: 4 actions, 2 machine buttons, 5 headers, 2 page buttons, 13 texts in all.
        QStringList texte;
        for (QAction* a : {Aktion("a_auftragsdaten"), Aktion("a_berechnung"), Aktion("a_beenden"),
                           Aktion("a_Hilfe")})
            texte << a->text();
        texte << Maschinen()->Btn_MNeu->text() << Maschinen()->Btn_MLoesche->text();
        const QAbstractItemModel* grid = Maschinen()->DBGrid1->model();
        for (int s = 0; s < grid->columnCount(); ++s)
            texte << grid->headerData(s, Qt::Horizontal).toString();
        texte << ImRahmen("Btn_CSVMaschine")->text() << ImRahmen("Btn_Stop")->text();
        return texte;
    }
};

TEST_F(Sprache, WindowFollowsTheLanguageOfTheEnvironment) {
    const struct {
        const char* language;
        QStringList texte;
    } faelle[] = {
        {"en",
         {"&Order data", "&Calculation", "E&xit", "&Help", "Add new machine", "Delete machine",
          "Name", "Kerf width", "Clamp remnant", "Miter from °", "Miter to °", "CSV for machine",
          "Stop optimization"}},
        {"de",
         {"&Auftragsdaten", "B&erechnung", "&Beenden", "&Hilfe", "Neue Maschine anlegen",
          "Maschine löschen", "Bezeichnung", "Schnittkanalbreite", "Restspannlänge",
          "Gehrung von °", "Gehrung bis °", "CSV für Maschine", "Optimierung stoppen"}},
    };
    LegeMaschinenAn({Maschine{}});
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.language);
        Waehle(fall.language);
        f.reset();
        Starte();
        EXPECT_EQ(SichtbareTexte(), fall.texte);
    }
}

// A count the stock grid refuses is explained in the user's language.
TEST_F(Sprache, RefusedCellSpeaksTheLanguage) {
    const struct {
        const char* language;
        QString meldung;
    } faelle[] = {
        {"en", "The quantity in row 1 must be a whole number of 0 or more."},
        {"de", "Die Stückzahl in Zeile 1 muss eine ganze Zahl ab 0 sein."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.language);
        Waehle(fall.language);
        f.reset();
        Starte();
        // QApplication::focusWidget() is null while none of the application's windows is active,
        // and the keys below are sent to it.
        Aktiviere();
        meldungen.clear();
        Auftragspanel()->Lager->g_hsl->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "-3");
        // The focus widget is asked for again because typing has opened the cell's editor; Tab
        // ends the entry, and only then is -3 refused.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(meldungen, QStringList{fall.meldung});
    }
}

// The questions of pasting over rows and of unsaved changes in the user's language; the
// paste question's buttons say what they do, and replacing is the default.
TEST_F(Sprache, PasteAndSaveQuestionsSpeakTheLanguage) {
    const struct {
        const char* language;
        QString einfuegen;
        QStringList knoepfe;
        QString speichern;
    } faelle[] = {
        {"en",
         "The table already holds entries. Shall the entries from the clipboard replace them or "
         "be appended to them?",
         {"Replace", "Append", "Cancel"},
         "Save changes?"},
        {"de",
         "Die Tabelle enthält bereits Einträge. Sollen die Einträge aus der Zwischenablage sie "
         "ersetzen oder an sie angehängt werden?",
         {"Ersetzen", "Anhängen", "Abbrechen"},
         "Änderungen speichern?"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.language);
        Waehle(fall.language);
        f.reset();
        Starte();
        // Real boxes from here on, answered inside their loops.
        SetzeMeldungsantwort({});
        // Fetched anew in each case, since the previous window took its panels with it.
        TLageransicht* lager = Auftragspanel()->Lager;
        QGuiApplication::clipboard()->setText("10\t6000\n");
        // Fills the empty table with count 10 and length 6000 without a question; the second click
        // then finds a row and has to ask.
        lager->btn_hlexceleinfuegen->click();
        QStringList knoepfe;
        QString text, vorgabe;
        EXPECT_TRUE(ImDialog<QMessageBox>([&] { lager->btn_hlexceleinfuegen->click(); },
                                          [&](QMessageBox& box) {
                                              text = box.text();
                                              // Yes replaces, No appends: the standard buttons
                                              // keep their roles under their own captions, and
                                              // this order matches the expected list.
                                              for (const auto k : {QMessageBox::Yes,
                                                                   QMessageBox::No,
                                                                   QMessageBox::Cancel})
                                                  knoepfe << box.button(k)->text();
                                              vorgabe = box.defaultButton()->text();
                                              // Cancel keeps the pasted row, the unsaved change
                                              // that makes the next action ask about saving.
                                              box.button(QMessageBox::Cancel)->click();
                                          }));
        EXPECT_EQ(text, fall.einfuegen);
        EXPECT_EQ(knoepfe, fall.knoepfe);
        EXPECT_EQ(vorgabe, fall.knoepfe.front());

        EXPECT_TRUE(ImDialog<QMessageBox>([&] { Auftragspanel()->Btn_ANeu->click(); },
                                          [&](QMessageBox& box) {
                                              text = box.text();
                                              // No goes on without saving, so no file dialog
                                              // follows and the new order's stock grid is empty.
                                              box.button(QMessageBox::No)->click();
                                          }));
        EXPECT_EQ(text, fall.speichern);
        EXPECT_EQ(lager->g_hsl->model()->rowCount(), 0);
    }
}

} // namespace
} // namespace kavozr::test
