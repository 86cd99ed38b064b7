/*
 * Drives the fixed-length entry dialog and its schema chooser through their real widgets and
 * checks the edits, drawings, messages and returned values. The dialog tests share one fixture
 * that holds the current dialog, a temporary folder for its drawings and the message texts
 * collected so far. They open the dialog on a set of values, click or type, and read the widgets
 * or the result back. The chooser tests build on that fixture and work in a second dialog opened
 * from the first. The last tests reach the dialog through a grid row of the order panel, so they
 * also cover the way from the row into the dialog and back.
 */
#include "Fenster.h"
#include "Modal.h"
#include "views/order/Auftrag_fixlaenge_detForm.h"
#include "views/order/Schemaauswahl.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Fixlgruppenansicht.h"
#include "views/order/Profilblock.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace kavozr::test {
namespace {

// The dialog is declared last and so destroyed first, while the folder it was given still exists.
class DialogFixlaenge : public ::testing::Test {
protected:
    // Message boxes are answered with Ok and their text is recorded, so a refused save does not
    // wait for a user. If the folder check fails, gtest skips the test body but still runs
    // TearDown.
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        SetzeMeldungsantwort([this](const QString& text, QMessageBox::StandardButtons) {
            meldungen << text;
            return QMessageBox::Ok;
        });
    }
    // The handler captures this fixture, which gtest destroys after the test. Without the reset, a
    // later message would call into a dead object.
    void TearDown() override { SetzeMeldungsantwort({}); }

    // Writes a small red picture as images/<code>.png, creating the folder if needed. The tests
    // call it before Oeffne, so the file is there when the dialog looks for it. A failed save ends
    // only this helper, not the calling test.
    void Zeichnung(const char* code) {
        QDir(ordner.path()).mkpath(QStringLiteral("images"));
        QPixmap bild(40, 20);
        bild.fill(Qt::red);
        ASSERT_TRUE(bild.save(ordner.filePath(QStringLiteral("images/%1.png").arg(code))));
    }

    // Replaces the dialog held in d, which destroys the previous one: a reference from an earlier
    // call must not be used afterwards. The C locale fixes the decimal point, so texts such as
    // "640.5" do not depend on the machine's settings.
    TAuftrag_fixlaenge_detForm& Oeffne(const TFixlDialogwerte& werte) {
        d = std::make_unique<TAuftrag_fixlaenge_detForm>(TZahlenformat(QLocale::c()),
                                                         ordner.path());
        d->Lade(werte);
        d->show();
        return *d;
    }

    // The result uses the dialog's own numbering from 1 to 5, so element 0 stays false.
    // isVisibleTo is relative to the dialog and gives the same answer whether or not the dialog
    // itself is on screen.
    std::array<bool, 6> SichtbareAbmessungen() const {
        std::array<bool, 6> sichtbar{};
        for (int i = 1; i <= 5; ++i) {
            // A label and its edit must appear and vanish together. EXPECT is needed here because
            // ASSERT cannot be used in a function that returns a value.
            EXPECT_EQ(d->l_schabm[i]->isVisibleTo(d.get()), d->e_schabm[i]->isVisibleTo(d.get()));
            sichtbar[i] = d->e_schabm[i]->isVisibleTo(d.get());
        }
        return sichtbar;
    }

    QTemporaryDir ordner;
    QStringList meldungen;
    std::unique_ptr<TAuftrag_fixlaenge_detForm> d;
};

// The row decides the page and fills its edits.
TEST_F(DialogFixlaenge, OpensOnThePageOfTheRow) {
    // The values are count, length, details and part number. The first angle of the details, 30,
    // belongs in e_winkel2 and the second, 15, in E_Winkel1, against the order the names suggest.
    TAuftrag_fixlaenge_detForm& wsw = Oeffne({4, 1200, "WSW 30 15", "A-1"});
    EXPECT_EQ(wsw.PC->currentIndex(), 1);
    EXPECT_EQ(wsw.PC->tabText(1), "Länge/Winkel");
    EXPECT_EQ(wsw.e_winkel2->text(), "30");
    EXPECT_EQ(wsw.e_laenge->text(), "1200");
    EXPECT_EQ(wsw.E_Winkel1->text(), "15");
    EXPECT_EQ(wsw.E_Anzahl->text(), "4");
    EXPECT_EQ(wsw.E_Teilenummer->text(), "A-1");

    // An empty row falls back to the angle page. Its angles read "0", while a count or length of 0
    // is shown as an empty edit. From here on wsw refers to a destroyed dialog.
    TAuftrag_fixlaenge_detForm& leer = Oeffne({0, 0, "", ""});
    EXPECT_EQ(leer.PC->currentIndex(), 1);
    EXPECT_EQ(leer.e_winkel2->text(), "0");
    EXPECT_EQ(leer.E_Winkel1->text(), "0");
    EXPECT_TRUE(leer.e_laenge->text().isEmpty());
    EXPECT_TRUE(leer.E_Anzahl->text().isEmpty());

    Zeichnung("73");
    // The first dimension comes from the row's length, the others from the details: 800 goes to
    // field 1, 45 to field 2 and 30 to field 3, so exactly three fields show.
    TAuftrag_fixlaenge_detForm& schema = Oeffne({2, 800, "73 45 30", ""});
    EXPECT_EQ(schema.PC->currentIndex(), 0);
    EXPECT_EQ(schema.E_SchemaNr->text(), "73");
    EXPECT_EQ(SichtbareAbmessungen(), (std::array<bool, 6>{false, true, true, true, false, false}));
    EXPECT_EQ(schema.l_schabm[1]->text(), "Länge L");
    EXPECT_EQ(schema.l_schabm[3]->text(), "Winkel B");
    EXPECT_EQ(schema.e_schabm[1]->text(), "800");
    EXPECT_EQ(schema.e_schabm[2]->text(), "45");
    EXPECT_EQ(schema.e_schabm[3]->text(), "30");
    EXPECT_FALSE(schema.img_schema->pixmap().isNull());
}

// "Speichern" refuses a count below 0 or letters where a number belongs; the dialog stays
// open with the focus on the edit at fault.
TEST_F(DialogFixlaenge, RefusedEntryKeepsTheDialogOpenAtItsEdit) {
    struct Fall {
        const char* anzahl;
        const char* laenge;
        QString meldung;
        // A pointer to member, because a new dialog is opened for each case: it names the edit
        // without being tied to one dialog.
        QLineEdit* TAuftrag_fixlaenge_detForm::*edit;
    };
    // Each case spoils one entry and leaves the other valid, so the message can be traced to it.
    // "12o0" contains the letter o, not a zero.
    const Fall faelle[] = {
        {"-3", "1200", "Die Anzahl fehlt oder ist ungültig", &TAuftrag_fixlaenge_detForm::E_Anzahl},
        {"abc", "1200", "Die Anzahl fehlt oder ist ungültig",
         &TAuftrag_fixlaenge_detForm::E_Anzahl},
        {"3", "12o0", "Die Länge oder Winkel sind unvollständig oder fehlerhaft",
         &TAuftrag_fixlaenge_detForm::e_laenge},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.anzahl + std::string(" ") + fall.laenge);
        // Cleared per case, so the comparison below also proves that exactly one message appeared.
        meldungen.clear();
        TAuftrag_fixlaenge_detForm& dialog = Oeffne({4, 1200, "WSW 30 15", ""});
        dialog.E_Anzahl->setText(fall.anzahl);
        dialog.e_laenge->setText(fall.laenge);
        dialog.BtSpeichern->click();
        EXPECT_EQ(meldungen, QStringList{fall.meldung});
        EXPECT_TRUE(dialog.isVisible());
        // Asking the dialog for its focus widget, not the application, keeps the check independent
        // of whether the window is active.
        EXPECT_EQ(dialog.focusWidget(), dialog.*fall.edit);
    }
}

// Typed input is upper case; the code shows its labels and drawing, an unknown code none;
// the part number takes at most 20 characters.
TEST_F(DialogFixlaenge, TypedCodeShowsItsSchema) {
    Zeichnung("71R");
    TAuftrag_fixlaenge_detForm& dialog = Oeffne({1, 500, "", ""});
    // A row without details opens on the angle page, so the schema page has to be selected before
    // typing.
    dialog.PC->setCurrentIndex(0);
    QTest::keyClicks(dialog.E_SchemaNr, "71r");
    EXPECT_EQ(dialog.E_SchemaNr->text(), "71R");
    EXPECT_EQ(SichtbareAbmessungen(),
              (std::array<bool, 6>{false, true, true, false, false, false}));
    EXPECT_EQ(dialog.l_schabm[2]->text(), "Winkel A");
    EXPECT_FALSE(dialog.img_schema->pixmap().isNull());

    // Removes the R and leaves "71"; the x then makes "71X". Fields and drawing shown for "71R"
    // must disappear again, not just stay unset.
    QTest::keyClick(dialog.E_SchemaNr, Qt::Key_Backspace);
    QTest::keyClicks(dialog.E_SchemaNr, "x");
    EXPECT_EQ(dialog.E_SchemaNr->text(), "71X");
    EXPECT_EQ(SichtbareAbmessungen(), (std::array<bool, 6>{}));
    EXPECT_TRUE(dialog.img_schema->pixmap().isNull());

    // Of the 26 letters typed, T is the 20th; the last six are dropped.
    QTest::keyClicks(dialog.E_Teilenummer, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(dialog.E_Teilenummer->text(), "ABCDEFGHIJKLMNOPQRST");
}

// The angle page drops a typed code, so saving writes an angle row.
TEST_F(DialogFixlaenge, SwitchingToAnglesDiscardsTheCode) {
    TAuftrag_fixlaenge_detForm& dialog = Oeffne({3, 800, "73 45 30", "B"});
    dialog.PC->setCurrentIndex(1);
    EXPECT_TRUE(dialog.E_SchemaNr->text().isEmpty());
    EXPECT_EQ(SichtbareAbmessungen(), (std::array<bool, 6>{}));
    dialog.e_laenge->setText("640.5");
    dialog.e_winkel2->setText("45");
    dialog.E_Winkel1->setText("0");
    dialog.BtSpeichern->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TFixlDialogwerte werte = dialog.Ergebnis({});
    // The details are written in the order they are read: e_winkel2 first, then E_Winkel1.
    EXPECT_EQ(werte.Details, "WSW 45 0");
    // 640.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(werte.Laenge, 640.5L);
    EXPECT_EQ(werte.Anzahl, 3);
    EXPECT_EQ(werte.ID, "B");
    EXPECT_TRUE(meldungen.isEmpty());
}

// Each refused save shows one message and leaves the dialog open; the count comes first.
TEST_F(DialogFixlaenge, SaveMessagesInTheirOrder) {
    // Two entries are wrong at once: the count is 0 and schema 73 lacks both angles. The first
    // click reports only the count; once that is 2, the second reports the dimensions.
    TAuftrag_fixlaenge_detForm& dialog = Oeffne({0, 800, "73", ""});
    dialog.BtSpeichern->click();
    EXPECT_TRUE(dialog.isVisible());
    dialog.E_Anzahl->setText("2");
    dialog.BtSpeichern->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(meldungen, (QStringList{"Die Anzahl fehlt oder ist ungültig",
                                      "Die Abmessungen sind unvollständig oder fehlerhaft"}));
    // Field 1 already holds the 800 from the row, so these two angles complete the schema.
    dialog.e_schabm[2]->setText("45");
    dialog.e_schabm[3]->setText("30");
    dialog.BtSpeichern->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Ergebnis({}).Details, "73 45 30");
}

// Without the images folder both pictures stay empty and the dialog still saves.
TEST_F(DialogFixlaenge, MissingDrawingsLeaveTheDialogUsable) {
    TAuftrag_fixlaenge_detForm& dialog = Oeffne({1, 700, "11 45", ""});
    EXPECT_TRUE(dialog.img_schema->pixmap().isNull());
    EXPECT_TRUE(dialog.Img_WSW->pixmap().isNull());
    dialog.BtSpeichern->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Ergebnis({}).Details, "11 45");

    // Counter-check: with the file present the picture loads, even for an empty row. Opening this
    // dialog destroys the one used above.
    Zeichnung("schema_wsw");
    EXPECT_FALSE(Oeffne({}).Img_WSW->pixmap().isNull());
}

class Schemaauswahl : public DialogFixlaenge {
protected:
    // The codes the chooser offers; bediene then works on it.
    QStringList Angeboten(TAuftrag_fixlaenge_detForm& dialog,
                          const std::function<void(TSchemaauswahl&)>& bediene) {
        // The codes are collected in list order before bediene runs, since bediene may close the
        // chooser. If the chooser check fails, the test goes on with whatever was collected.
        QStringList codes;
        EXPECT_TRUE(ImDialog<TSchemaauswahl>([&] { dialog.BtSchemaauswahl->click(); },
                                             [&](TSchemaauswahl& auswahl) {
                                                 for (int i = 0; i < auswahl.Liste->count(); ++i)
                                                     codes << auswahl.Liste->item(i)->text();
                                                 bediene(auswahl);
                                             }));
        return codes;
    }
};

// The chooser offers the drawings of the schemas that fit the order's profile, all of them
// without a profile; arrows and Enter put the picked code into the schema edit, which then
// shows its dimensions and drawing as after typing it.
TEST_F(Schemaauswahl, OffersTheFittingSchemasAndTakesThePickedOne) {
    struct Fall {
        std::optional<Profilart> profil;
        QStringList codes;
        const char* gewaehlt; // two steps right of the first
        std::array<bool, 6> abmessungen;
    };
    const Fall faelle[] = {
        {Profilart::Winkel,
         {"101", "102", "103", "104", "105", "106", "107", "108", "115"},
         "103",
         {false, true, true, false, false, false}},
        {Profilart::Rundrohr,
         {"71R", "72R", "73R", "74R", "76R"},
         "73R",
         {false, true, true, true, false, false}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.gewaehlt);
        // Only the picked code gets a drawing, which is why item 2 must have an icon and item 1
        // must not. The folder outlives the loop, so the second case still finds the first one's
        // file there.
        Zeichnung(fall.gewaehlt);
        TAuftrag_fixlaenge_detForm& dialog = Oeffne({1, 500, "", ""});
        // Set before the button is clicked, because the chooser's offer depends on it.
        dialog.Auftragsprofil = fall.profil;
        dialog.PC->setCurrentIndex(0);
        const QStringList codes = Angeboten(dialog, [](TSchemaauswahl& auswahl) {
            EXPECT_EQ(auswahl.Liste->currentRow(), 0);
            EXPECT_FALSE(auswahl.Liste->item(2)->icon().isNull());
            EXPECT_TRUE(auswahl.Liste->item(1)->icon().isNull());
            // Starting at row 0, two steps right reach row 2: "103" for the angle profile, "73R"
            // for the round tube.
            QTest::keyClick(auswahl.Liste, Qt::Key_Right);
            QTest::keyClick(auswahl.Liste, Qt::Key_Right);
            QTest::keyClick(auswahl.Liste, Qt::Key_Return);
            EXPECT_EQ(auswahl.result(), QDialog::Accepted);
        });
        EXPECT_EQ(codes, fall.codes);
        EXPECT_EQ(dialog.E_SchemaNr->text(), fall.gewaehlt);
        EXPECT_EQ(SichtbareAbmessungen(), fall.abmessungen);
        EXPECT_FALSE(dialog.img_schema->pixmap().isNull());
    }

    TAuftrag_fixlaenge_detForm& alle = Oeffne({1, 500, "", ""});
    alle.PC->setCurrentIndex(0);
    // No profile was set on this dialog, so the full set of 51 is expected; the number must follow
    // if schemas are added or removed.
    EXPECT_EQ(Angeboten(alle, [](TSchemaauswahl& auswahl) { auswahl.reject(); }).size(), 51);
}

// The chooser starts on the code in the edit; Esc leaves the edit as it was, and typing still
// works beside the chooser.
TEST_F(Schemaauswahl, EscapeKeepsTheCode) {
    TAuftrag_fixlaenge_detForm& dialog = Oeffne({2, 800, "72R 45 30", ""});
    dialog.Auftragsprofil = Profilart::Rundstahl;
    Angeboten(dialog, [](TSchemaauswahl& auswahl) {
        EXPECT_EQ(auswahl.Gewaehlt(), "72R");
        // Moves in the list first, so that Escape is tried on a chooser already in use.
        QTest::keyClick(auswahl.Liste, Qt::Key_Down);
        QTest::keyClick(auswahl.Liste, Qt::Key_Escape);
        EXPECT_EQ(auswahl.result(), QDialog::Rejected);
    });
    EXPECT_EQ(dialog.E_SchemaNr->text(), "72R");
    EXPECT_EQ(dialog.e_schabm[2]->text(), "45");
    // Typing must still work after the chooser has closed: one Backspace turns "72R" into "72".
    QTest::keyClick(dialog.E_SchemaNr, Qt::Key_Backspace);
    EXPECT_EQ(dialog.E_SchemaNr->text(), "72");
}

// No schema fits a hexagon: the chooser says so and takes nothing.
TEST_F(Schemaauswahl, NothingFitsAHexagon) {
    // The row brings a code along, so the last check can tell an untouched edit from a cleared
    // one.
    TAuftrag_fixlaenge_detForm& dialog = Oeffne({1, 500, "73 45 30", ""});
    dialog.Auftragsprofil = Profilart::Sechskant;
    EXPECT_TRUE(Angeboten(dialog, [](TSchemaauswahl& auswahl) {
                    EXPECT_TRUE(auswahl.L_KeinSchema->isVisible());
                    EXPECT_FALSE(auswahl.BtUebernehmen->isEnabled());
                    // Enter on the empty list must not accept the chooser. It therefore stays open
                    // and is closed explicitly by reject.
                    QTest::keyClick(auswahl.Liste, Qt::Key_Return);
                    EXPECT_TRUE(auswahl.isVisible());
                    auswahl.reject();
                }).isEmpty());
    EXPECT_EQ(dialog.E_SchemaNr->text(), "73");
}

// Uses the window fixture instead of DialogFixlaenge, because here the grid creates the dialog,
// not the test.
class DialogFixlaengeFenster : public Fenster {};

// The dialog opened from a grid row offers the schemas of the order's profile.
TEST_F(DialogFixlaengeFenster, ChooserFollowsTheOrdersProfile) {
    LegeMaschinenAn({Maschine{}});
    Starte();
    LadeBeispiel("Gelaender-Winkel.kza");
    TFixlgruppenansicht* gruppe = Auftragspanel()->Gruppen[0];
    // The double-click handler is called directly and is given no position, so the cell is made
    // current beforehand.
    gruppe->G_Fixl->GeheZu(0, 0);
    // Stays empty if the dialog never opens; the final comparison then fails too, as an empty
    // optional equals no value.
    std::optional<Profilart> profil;
    EXPECT_TRUE(ImDialog<TAuftrag_fixlaenge_detForm>([&] { gruppe->G_FixlDblClick(); },
                                                     [&](TAuftrag_fixlaenge_detForm& dialog) {
                                                         profil = dialog.Auftragsprofil;
                                                         dialog.BtCancel->click();
                                                     }));
    EXPECT_EQ(profil, Profilart::Winkel);
}

// In the miter layout "Eintrag hinzufügen" and a double click open the dialog on the row and
// write a saved row back; a cancelled dialog changes nothing.
TEST_F(DialogFixlaengeFenster, GridRowsAreEditedInTheDialog) {
    Starte();
    Auftragspanel()->Profil->cb_gehrung->click();
    TFixlgruppenansicht* gruppe = Auftragspanel()->Gruppen[0];
    EXPECT_TRUE(ImDialog<TAuftrag_fixlaenge_detForm>([&] { gruppe->btn_flneu->click(); },
                                                     [](TAuftrag_fixlaenge_detForm& dialog) {
                                                         EXPECT_EQ(dialog.PC->currentIndex(), 1);
                                                         dialog.E_Anzahl->setText("3");
                                                         dialog.e_laenge->setText("1200");
                                                         dialog.e_winkel2->setText("30");
                                                         dialog.E_Winkel1->setText("15");
                                                         dialog.E_Teilenummer->setText("A-1");
                                                         dialog.BtSpeichern->click();
                                                     }));
    // Reads the four cells anew on every call, so the same lambda serves before and after the
    // cancelled edit.
    const auto zeile = [&] {
        QStringList zellen;
        for (int s = 0; s < 4; ++s)
            zellen << Zelle(gruppe->G_Fixl, 0, s);
        return zellen;
    };
    EXPECT_EQ(zeile(), (QStringList{"3", "1200", "WSW 30 15", "A-1"}));
    // Saving a row must also mark the order as changed.
    EXPECT_TRUE(Auftragsdaten().ACHanged);

    gruppe->G_Fixl->GeheZu(0, 0);
    EXPECT_TRUE(ImDialog<TAuftrag_fixlaenge_detForm>([&] { gruppe->G_FixlDblClick(); },
                                                     [](TAuftrag_fixlaenge_detForm& dialog) {
                                                         EXPECT_EQ(dialog.e_winkel2->text(), "30");
                                                         // A count that differs from the stored 3, so a
                                                         // cancelled dialog that still wrote back would show
                                                         // up in the row.
                                                         dialog.E_Anzahl->setText("9");
                                                         dialog.BtCancel->click();
                                                     }));
    EXPECT_EQ(zeile(), (QStringList{"3", "1200", "WSW 30 15", "A-1"}));
}

} // namespace
} // namespace kavozr::test
