/*
 * Drives the main window through its actions, buttons and grids and checks what follows: the
 * visible page, the messages and the state of order, job and machine table. Data, settings or
 * files a test needs are laid down before Starte(), and f.reset() closes the window where a
 * restart or the stored settings matter. ACHanged links the pages: an edit or another machine sets
 * it, a successful calculation clears it, and while it is clear Berechnung keeps the job it has.
 * The search for the manual and the service switch are tested as plain functions without a window.
 */
#include "Fenster.h"
#include "Modal.h"
#include "widgets/QtTexte.h"

#include "views/main/Hilfe.h"
#include "base/qt/Textdatei.h"
#include "order/Fixlaengentabelle.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Lageransicht.h"
#include "views/masterdata/Maschinenpanel.h"
#include "views/order/Auftragspanel.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QToolButton>
#include <QFile>
#include <QTableView>

namespace kavozr::test {
namespace {

using Hauptfenster = Fenster;

// A refused order shows its one message and leaves the window on the order page with the
// order still marked as changed.
TEST_F(Hauptfenster, InvalidOrderShowsOneMessageAndStaysOnTheOrderPage) {
    struct Fall {
        bool maschine;
        const char* beispiel;
        bool ohneLager;
        QString meldung;
    };
    // Each case meets one more demand than the one before: no machine; a machine but an empty
    // order; a full sample whose bar rows are then removed.
    const Fall faelle[] = {
        {false, nullptr, false, "Sie müssen zunächst eine Maschine anlegen!"},
        {true, nullptr, false, "Die Anschnittlänge ist ungültig!"},
        {true, "Regal-Rundstahl.kza", true, "Sie haben keine Lagerlängen angegeben!"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung.toStdString());
        // The window goes before its database file is removed. Without the removal the machine
        // laid down for one case would still be there in the next.
        f.reset();
        QFile::remove(Ordner().DataBaseDir + "/kavozr.sdb");
        if (fall.maschine)
            LegeMaschinenAn({Maschine{}});
        Starte();
        if (fall.beispiel)
            LadeBeispiel(fall.beispiel);
        if (fall.ohneLager) {
            // The rows are removed from the order data directly, so ZeigeDaten has to bring the
            // page into line before the calculation.
            Auftragsdaten().g_hsl.SetRowCount(0);
            Auftragspanel()->ZeigeDaten();
        }
        meldungen.clear();
        Berechnung();
        EXPECT_EQ(meldungen, QStringList{fall.meldung});
        EXPECT_TRUE(Seite("AP_Auftragsdaten")->isVisible());
        EXPECT_FALSE(Seite("AP_Bearbeitung")->isVisible());
        EXPECT_TRUE(Aktion("a_auftragsdaten")->isChecked());
        EXPECT_TRUE(Auftragsdaten().ACHanged);
    }
}

// "Berechnung" twice without an edit builds the job once; switching pages keeps it.
TEST_F(Hauptfenster, SecondBerechnungWithoutEditKeepsTheJob) {
    LegeMaschinenAn({Maschine{}});
    Starte();
    LadeBeispiel("Regal-Rundstahl.kza");
    Berechnung();
    ASSERT_TRUE(Seite("AP_Bearbeitung")->isVisible());
    EXPECT_FALSE(Auftragsdaten().ACHanged);
    // Marks the job. The name would be overwritten if the job were built again, as the last two
    // parts of the test show, so finding it proves that the same job is still in use.
    Job()->ber_abez = "unverändert";
    Aktion("a_auftragsdaten")->trigger();
    EXPECT_TRUE(Seite("AP_Auftragsdaten")->isVisible());
    Berechnung();
    EXPECT_EQ(Job()->ber_abez, "unverändert");

    // Saving under the order's own name is no edit either.
    Aktion("a_auftragsdaten")->trigger();
    // Answers the save dialog with the name the order already has, so the order's name does not
    // change.
    SetzeDateiantwort(
        [&](const TDateiauswahl&, bool) { return tmp.filePath("dokumente/Regal-Rundstahl.kza"); });
    Auftragspanel()->Btn_ASave->click();
    EXPECT_FALSE(Auftragsdaten().ACHanged);
    Berechnung();
    EXPECT_EQ(Job()->ber_abez, "unverändert");

    // A count still in its cell editor is an edit.
    Aktion("a_auftragsdaten")->trigger();
    // The window is activated so that the cell editor opened below gets the keyboard focus; the 7
    // is typed into whatever widget has it.
    Aktiviere();
    TEingaberaster* lager = Auftragspanel()->Lager->g_hsl;
    lager->setFocus();
    lager->GeheZu(0, NxC_Anzahl);
    lager->edit(lager->currentIndex());
    QTest::keyClicks(QApplication::focusWidget(), "7");
    // The editor is still open here, so the calculation has to take over its text before it judges
    // whether anything changed.
    Berechnung();
    EXPECT_EQ(Job()->ber_abez, "Regal-Rundstahl");
    EXPECT_EQ(Auftragsdaten().g_hsl.Cell(NxC_Anzahl, 0), "7");

    Aktion("a_auftragsdaten")->trigger();
    Maschinen()->DBGrid1->selectRow(0);
    Auftragsdaten().E_ABez = "neu";
    Auftragsdaten().ACHanged = true;
    Berechnung();
    EXPECT_EQ(Job()->ber_abez, "neu");
}

// The first start fills the documents folder with the sample orders; a later start copies
// nothing.
TEST_F(Hauptfenster, FirstStartCopiesTheSampleOrdersOnce) {
    const QString data = tmp.filePath("programm/Data");
    QDir().mkpath(data);
    for (const char* name : {"Regal-Rundstahl.kza", "Treppe-U-Profil.kza"})
        QFile::copy(QStringLiteral(KAVOZR_SOURCE_DIR "/data/") + name, data + "/" + name);
    Starte();
    EXPECT_EQ(QDir(Ordner().DataDir).entryList(QDir::Files),
              (QStringList{"Regal-Rundstahl.kza", "Treppe-U-Profil.kza"}));
    EXPECT_TRUE(QDir(Ordner().StoreDir).exists());
    EXPECT_TRUE(QFile::exists(Ordner().DataBaseDir + "/kavozr.sdb"));
    // The window is closed and one sample deleted while the other stays; the second start must not
    // bring the deleted one back.
    f.reset();
    QFile::remove(Ordner().DataDir + "/Treppe-U-Profil.kza");
    Starte();
    EXPECT_EQ(QDir(Ordner().DataDir).entryList(QDir::Files), QStringList{"Regal-Rundstahl.kza"});
}

// The stored depth selects its item, clamped to the last, "M" when none is stored; expert
// mode is restored and written back when the window goes.
TEST_F(Hauptfenster, RestoresAndStoresThePreferences) {
    struct Fall {
        QVariant gespeichert;
        int index;
    };
    // The last item has index 2, so a stored 3 and a stored 7 both give 2, while 0 is taken as it
    // is. An absent value gives 1.
    const Fall faelle[] = {{QVariant(), 1}, {0, 0}, {3, 2}, {7, 2}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.gespeichert.toString().toStdString());
        // True for the second case only, so the check box is restored in both states and flipped
        // in both directions.
        const bool experte = fall.index == 0;
        {
            QSettings s("Tarnwerk", "Kavo ZR");
            s.beginGroup("Options");
            // Needed for the first case, where no value may be present whatever the settings held
            // before.
            s.remove("Rechentiefe");
            if (fall.gespeichert.isValid())
                s.setValue("Rechentiefe", fall.gespeichert);
            s.setValue("Expertenmodus", experte);
        }
        Starte();
        EXPECT_EQ(ImRahmen<QComboBox>("cb_rechentiefe")->currentIndex(), fall.index);
        EXPECT_EQ(ImRahmen<QCheckBox>("cb_experte")->isChecked(), experte);
        EXPECT_EQ(ImRahmen("OptBtn")->isHidden(), !experte);
        // Flipped so that the value expected after closing differs from the one stored above; a
        // setting that was not written back would show.
        ImRahmen<QCheckBox>("cb_experte")->click();
        f.reset();
        EXPECT_EQ(QSettings("Tarnwerk", "Kavo ZR").value("Options/Expertenmodus").toBool(),
                  !experte);
    }
}

// The machine grid shows the table's rows; its selected row is the current machine, and a
// change of it marks the order as changed. Deleting asks first.
TEST_F(Hauptfenster, MachineGridFollowsAndDeletesTheCurrentMachine) {
    Maschine b;
    b.BEZ = "Kreissäge";
    LegeMaschinenAn({Maschine{}, b});
    Starte();
    QTableView* grid = Maschinen()->DBGrid1;
    ASSERT_EQ(grid->model()->rowCount(), 2);
    QStringList titel;
    for (int s = 0; s < grid->model()->columnCount(); ++s)
        titel << grid->model()->headerData(s, Qt::Horizontal).toString();
    EXPECT_EQ(titel, (QStringList{"Bezeichnung", "Schnittkanalbreite", "Restspannlänge",
                                  "Gehrung von °", "Gehrung bis °"}));
    EXPECT_EQ(grid->columnWidth(0), 265);
    EXPECT_EQ(Zelle(grid, 1, 0), "Kreissäge");

    Auftragsdaten().ACHanged = false;
    grid->selectRow(1);
    EXPECT_EQ(f->DM->Maschinenzeile(), 1);
    EXPECT_EQ(f->DM->AktuelleMaschine().BEZ, "Kreissäge");
    EXPECT_TRUE(Auftragsdaten().ACHanged);

    // The replies serve three clicks: the first keeps Kreissäge, the second removes Bandsäge, the
    // third Kreissäge. The fourth click finds no machine and shows a notice in place of the
    // question.
    antworten = {QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes};
    Maschinen()->Btn_MLoesche->click();
    EXPECT_EQ(grid->model()->rowCount(), 2);
    // The first row goes and the next machine takes its row number: still a change.
    grid->selectRow(0);
    Auftragsdaten().ACHanged = false;
    Maschinen()->Btn_MLoesche->click();
    EXPECT_TRUE(Auftragsdaten().ACHanged);
    EXPECT_EQ(f->DM->AktuelleMaschine().BEZ, "Kreissäge");
    Maschinen()->Btn_MLoesche->click();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    Maschinen()->Btn_MLoesche->click();
    EXPECT_EQ(meldungen, (QStringList{"Möchten Sie die Maschine \"Kreissäge\" wirklich löschen?",
                                      "Möchten Sie die Maschine \"Bandsäge\" wirklich löschen?",
                                      "Möchten Sie die Maschine \"Kreissäge\" wirklich löschen?",
                                      "Es ist keine Maschine vorhanden!"}));
}

// The delete question is a real box: Enter keeps the machine, and its buttons speak the user's
// language through the toolkit's own translations.
TEST_F(Hauptfenster, DeleteQuestionDefaultsToNoInTheUsersLanguage) {
    LegeMaschinenAn({Maschine{}});
    Starte();
    // Removes the automatic reply, so the question opens as a real QMessageBox that ImDialog can
    // work on.
    SetzeMeldungsantwort({});
    const struct {
        const char* sprache;
        QString ja, nein;
    } faelle[] = {{"de_DE", "&Ja", "&Nein"}, {"en_GB", "&Yes", "&No"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.sprache);
        const auto qtTexte = InstalliereQtTexte(QLocale(QLatin1String(fall.sprache)));
        QString ja, nein, vorgabe;
        ASSERT_TRUE(ImDialog<QMessageBox>([&] { Maschinen()->Btn_MLoesche->click(); },
                                          [&](QMessageBox& box) {
                                              ja = box.button(QMessageBox::Yes)->text();
                                              nein = box.button(QMessageBox::No)->text();
                                              vorgabe = box.defaultButton()->text();
                                              // Return presses the default button, so the machine
                                              // checked below survives only if that is No.
                                              QTest::keyClick(&box, Qt::Key_Return);
                                          }));
        EXPECT_EQ(ja, fall.ja);
        EXPECT_EQ(nein, fall.nein);
        EXPECT_EQ(vorgabe, fall.nein);
        EXPECT_EQ(f->DM->AktuelleMaschine().BEZ, "Bandsäge");
    }
}

TEST(Hilfe, FindsTheManualForTheLanguageThenEnglish) {
    QTemporaryDir ordner;
    struct Fall {
        QStringList dateien;
        QString erwartet;
    };
    // The file type outranks the language: an English .chm is taken before a German .html. The
    // order is thus .chm in the user's language, English .chm, .html in the user's language,
    // English .html; other languages are passed over and no match gives an empty result.
    const Fall faelle[] = {
        {{}, {}},
        {{"Manual (de_DE).chm", "Manual (en).chm"}, "Manual (de_DE).chm"},
        {{"Manual (en).chm", "Manual (de_DE).html"}, "Manual (en).chm"},
        {{"Manual (fr_FR).chm", "Manual (de_DE).html", "Manual (en).html"}, "Manual (de_DE).html"},
        {{"Manual (en).html"}, "Manual (en).html"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.erwartet.toStdString());
        QDir dir(ordner.path());
        // The folder serves all cases, so files of the one before are cleared.
        for (const QString& alt : dir.entryList(QDir::Files))
            dir.remove(alt);
        for (const QString& datei : fall.dateien)
            QFile(dir.filePath(datei)).open(QIODevice::WriteOnly);
        const QString gefunden = Hilfedatei(ordner.path(), "de_DE");
        EXPECT_EQ(gefunden, fall.erwartet.isEmpty() ? QString() : dir.filePath(fall.erwartet));
    }
}

TEST_F(Hauptfenster, MissingHelpFileShowsItsMessage) {
    Starte();
    Aktion("a_Hilfe")->trigger();
    EXPECT_EQ(meldungen, QStringList{"Die Hilfedatei ist nicht installiert!"});
}

// Without a viewer the manual's path goes to the clipboard and a copy where the user asks.
TEST_F(Hauptfenster, HelpWithoutAViewerOffersTheManualElsewhere) {
    const QString handbuch = tmp.filePath("programm/Manual (en).html");
    SchreibeTextdatei(handbuch, {"<html>Handbuch</html>"});
    QStringList geoeffnet;
    // Stands in for the system's opener: it notes the path and returns false to say that no
    // program took it.
    oeffner = [&](const QUrl& url) {
        geoeffnet << url.toLocalFile();
        return false;
    };
    const QString ziel = tmp.filePath("kopie.html");
    SetzeDateiantwort([&](const TDateiauswahl& auswahl, bool speichern) {
        EXPECT_TRUE(speichern);
        EXPECT_EQ(auswahl.titel, "Handbuch speichern");
        return ziel;
    });
    Starte();
    antworten = {QMessageBox::Yes};
    Aktion("a_Hilfe")->trigger();
    EXPECT_EQ(geoeffnet, QStringList{handbuch});
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Kein Programm öffnet das Handbuch."));
    EXPECT_TRUE(meldungen[0].contains(handbuch));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), handbuch);
    EXPECT_EQ(LeseTextdatei(ziel), QStringList{"<html>Handbuch</html>"});
}

// The switch counts only as the sole argument: its case is free, but the dash is needed, and a
// second argument or an empty list gives false.
TEST(Servicemodus, SwitchIsOneArgumentInAnyCase) {
    EXPECT_TRUE(IstServiceSchalter({"-SERVICE"}));
    EXPECT_TRUE(IstServiceSchalter({"-service"}));
    EXPECT_FALSE(IstServiceSchalter({"-SERVICE", "x"}));
    EXPECT_FALSE(IstServiceSchalter({"SERVICE"}));
    EXPECT_FALSE(IstServiceSchalter({}));
}

} // namespace
} // namespace kavozr::test
