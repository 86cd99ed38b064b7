/*
 * Drives the window through its widgets, from an empty machine table to the written machine CSV
 * and workbook. The fixture types into fields by key events and fills the modal finished-length
 * dialog, one call per piece. The steps build on each other: machine, stock, profile and pieces
 * must be in place before the order is computed, and the result page is used only after the
 * computation has ended. Message texts collect in meldungen, which is cleared after each expected
 * refusal so that the next check sees new ones only.
 */
#include "Fenster.h"
#include "Modal.h"
#include "../results/XlsxLeser.h"
#include "views/masterdata/Maschinenpanel.h"
#include "views/order/Auftrag_fixlaenge_detForm.h"
#include "views/masterdata/Maschine_DetForm.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Fixlgruppenansicht.h"
#include "views/order/Lageransicht.h"
#include "views/order/Profilblock.h"
#include "views/results/Ergebnisansicht.h"
#include "views/results/Rasteransicht.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QUrl>

#include <array>

namespace kavozr::test {
namespace {

class NeuerBenutzer : public Fenster {
protected:
    // Selecting everything first makes the first key replace the old text. Key events are used
    // instead of setText() so that validators and textEdited handlers run as for a user. An empty
    // text sends no key and leaves the old content. The method is static so that lambdas without a
    // capture can call it.
    static void Tippe(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // One piece through "Eintrag hinzufügen": on the schema page when a code is given,
    // otherwise on the angle page with the two angles.
    void Stueck(const QString& anzahl, const QString& laenge, const QString& schema,
                const QStringList& werte) {
        TFixlgruppenansicht* gruppe = Auftragspanel()->Gruppen[0];
        EXPECT_TRUE(
            ImDialog<TAuftrag_fixlaenge_detForm>([&] { gruppe->btn_flneu->click(); },
                                                 [&](TAuftrag_fixlaenge_detForm& d) {
                                                     Tippe(d.E_Anzahl, anzahl);
                                                     if (schema.isEmpty()) {
                                                         d.PC->setCurrentIndex(1);
                                                         Tippe(d.e_laenge, laenge);
                                                         // The first value goes into e_winkel2 and the second
                                                         // into E_Winkel1: {"30", "15"} must come out in the
                                                         // grid as "WSW 30 15". On this page werte needs two
                                                         // entries.
                                                         Tippe(d.e_winkel2, werte[0]);
                                                         Tippe(d.E_Winkel1, werte[1]);
                                                     } else {
                                                         d.PC->setCurrentIndex(0);
                                                         Tippe(d.E_SchemaNr, schema);
                                                         // Index 1 takes the length and the values follow
                                                         // from index 2, so {"45", "30"} fills e_schabm[2]
                                                         // and e_schabm[3].
                                                         Tippe(d.e_schabm[1], laenge);
                                                         for (int i = 0; i < werte.size(); ++i)
                                                             Tippe(d.e_schabm[i + 2], werte[i]);
                                                     }
                                                     d.BtSpeichern->click();
                                                     // A dialog that refuses the input stays at its
                                                     // initial result, Rejected.
                                                     EXPECT_EQ(d.result(), QDialog::Accepted);
                                                 }));
    }
};

// From an empty database: a machine created in its dialog, a miter order with one schema
// piece and two angle pieces entered through the finished-length dialog, computed, and the
// plan handed over as the machine CSV and the saw plan workbook.
TEST_F(NeuerBenutzer, CreatesAMachineAndComputesAMiterOrder) {
    Starte();
    // Deleting with no machine present yields a message, which also proves that the test starts
    // from an empty table.
    Maschinen()->Btn_MLoesche->click();
    EXPECT_EQ(meldungen, QStringList{"Es ist keine Maschine vorhanden!"});
    meldungen.clear();

    EXPECT_TRUE(ImDialog<TMaschine_DetForm>([this] { Maschinen()->Btn_MNeu->click(); },
                                            [](TMaschine_DetForm& d) {
                                                Tippe(d.E_MBez, "Gehrungssaege");
                                                Tippe(d.E_RSL, "40");
                                                Tippe(d.E_SKB, "4");
                                                Tippe(d.Edit1, "-45");
                                                Tippe(d.Edit2, "45");
                                                d.OKBtn->click();
                                            }));
    // Everything below needs this machine, hence an assertion that ends the test.
    ASSERT_EQ(f->DM->q_maschinen.rowCount(), 1);

    // Entering the empty stock grid gives it its first row.
    Aktiviere();
    Auftragspanel()->Lager->g_hsl->setFocus();
    for (const char* eingabe : {"6", "6000"}) {
        // The focus widget is fetched anew for every key event because Tab moves on to another
        // cell: "6" lands in the first one, "6000" in the next.
        QTest::keyClicks(QApplication::focusWidget(), eingabe);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    TProfilblock* profil = Auftragspanel()->Profil;
    profil->cb_profil->setCurrentIndex(3);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the signal is sent by hand.
    emit profil->cb_profil->activated(3);
    // The third label confirms that the chosen profile has the three dimensions which the loop
    // fills with 60, 40 and 3.
    ASSERT_EQ(profil->LAbm[2]->text(), "Wandstärke");
    for (int i = 0; i < 3; ++i)
        Tippe(profil->nnAbm[i], QString::number(std::array{60, 40, 3}[i]));
    // A click toggles the box, so this relies on miter cutting being off in a new order;
    // ber_usegehrung confirms it further down.
    profil->cb_gehrung->click();
    Stueck("4", "800", "73", {"45", "30"});
    Stueck("6", "1200", {}, {"30", "15"});
    Stueck("3", "950", {}, {"45", "0"});
    // Row 1 is the second piece entered, the first one from the angle page.
    EXPECT_EQ(Zelle(Auftragspanel()->Gruppen[0]->G_Fixl, 1, 2), "WSW 30 15");

    // The trim cut has no default: the order is refused until one is typed.
    Berechnung();
    EXPECT_EQ(meldungen, QStringList{"Die Anschnittlänge ist ungültig!"});
    meldungen.clear();
    Tippe(Auftragspanel()->E_ASL, "10");

    Berechnung();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ASSERT_EQ(Job()->masch_bez, std::string("Gehrungssaege"));
    ASSERT_TRUE(Job()->ber_usegehrung);
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_GT(ImRahmen<TRasteransicht>("G_V")->model()->rowCount(), 0);
    // The window's jobs do not offer the machine file; its handler still writes it.
    EXPECT_TRUE(ImRahmen("Btn_CSVMaschine")->isHidden());

    const QString csv = tmp.filePath("gehrung.csv");
    const QString mappe = tmp.filePath("gehrung.xlsx");
    // The dialog title decides which path is answered: the machine file gets csv, every other
    // dialog mappe.
    SetzeDateiantwort([&](const TDateiauswahl& auswahl, bool) {
        return auswahl.titel == "Maschinen-Steuerungsdatei speichern" ? csv : mappe;
    });
    // click() works on a hidden button as long as it is enabled.
    ImRahmen("Btn_CSVMaschine")->click();
    QFile datei(csv);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the line end is compared as the bytes in the
    // file.
    EXPECT_TRUE(datei.readLine().endsWith(";UNBOUND\r\n"));

    // An opener that returns false stands for a system that cannot show the workbook. The file
    // must have been written all the same, as its sheet names are read back afterwards.
    Rahmen()->Oeffner = [](const QUrl&) { return false; };
    antworten.push_back(QMessageBox::Yes);
    ImRahmen("Btn_Druck")->click();
    EXPECT_TRUE(meldungen.last().startsWith("Der Sägeplan kann nicht geöffnet werden"));
    EXPECT_EQ(XlsxLeser(mappe).Namen(), (QStringList{"Optimierung", "Sägeplan"}));
}

} // namespace
} // namespace kavozr::test
