// The window as the host of the unattended service: armed by the switch, answering dropped
// orders through its own pages, ended through the tray menu.

#include "../service/GrosserAuftrag.h"
#include "Fenster.h"
#include "views/service/Servicefenster.h"
#include "geometry/Kollisionspruefung.h"
#include "base/qt/Textdatei.h"
#include "results/Auftragsberechnung.h"

#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kavozr::test {
namespace {

// Ends in a slash so that file names can be appended directly.
const QString Daten = QStringLiteral(KAVOZR_SOURCE_DIR "/data/");

// Runs the window as a service on folders below the temporary directory. A test writes the
// settings, starts the window, drops orders into ein and waits for the answer in aus: a CSV for a
// computed order, an .err file for a refused or failed one. Both carry the base name of the order.
class Dienst : public Fenster {
protected:
    // Only the input and the staging folder are created here; aus is left out, and so is the work
    // folder.
    void SetUp() override {
        Fenster::SetUp();
        ASSERT_TRUE(QDir().mkpath(ein));
        ASSERT_TRUE(QDir().mkpath(vorrat));
        LegeMaschinenAn({Maschine{}});
        ASSERT_TRUE(QDir().mkpath(Ordner().StoreDir));
    }

    // Must run before StarteService(), since the window takes the service settings at its start.
    void SchreibeIni(const QStringList& service) const {
        SchreibeTextdatei(Ordner().ini_filename, QStringList{"[Service]"} + service);
    }

    // Passing infobereich as false stands for a desktop without a tray. A second start within one
    // test needs f.reset() first, because the new window is built before the assignment destroys
    // the old one.
    void StarteService(const QString& schalter = "-SERVICE", bool infobereich = true) {
        TStartumgebung umgebung;
        umgebung.Ordner = Ordner();
        umgebung.Argumente = {schalter};
        umgebung.Infobereich = infobereich;
        f = std::make_unique<TMainform>(std::move(umgebung));
        f->ZeigeBeimStart();
    }

    // Drops an order into the input folder as a whole, as a move on the same disk does it.
    void LegeAb(const QStringList& zeilen, const QString& name) const {
        // Writing into ein directly could let the service read a half-written order.
        // QFile::rename() does not overwrite, so a name still present in ein fails the assertion.
        SchreibeTextdatei(vorrat + "/" + name, zeilen);
        ASSERT_TRUE(QFile::rename(vorrat + "/" + name, ein + "/" + name));
    }

    // True as well before an order has been picked up, so tests combine it with the existence of
    // the answer file. The file alone is not enough either, as the service may still be busy when
    // it appears.
    bool Ruhig() const {
        return !f->Auftragsberechnung.Laeuft() && !f->Service->Servicemodus.FBerechnungRunning;
    }

    // The window object outlives its closing, so tests can still query f afterwards; the missing
    // DM is what marks it as closed.
    bool Geschlossen() const { return f->DM == nullptr; }

    // The CSV that the same order gets when computed on its own with the current machine.
    QStringList ErwarteteCSV(const QString& beispiel) const {
        // A computation object of its own keeps the window's job untouched. The machine comes from
        // f->DM, so this can only be called while the window is not closed.
        TAuftragsberechnung r;
        EXPECT_NO_THROW(r.LadeDatei(Daten + beispiel));
        r.Berechnung(f->DM->AktuelleMaschine(), 0, 0);
        r.StarteBerechnung(1);
        const QString pfad = tmp.filePath("erwartet.csv");
        r.SaveCSVMaschine(pfad);
        return LeseTextdatei(pfad);
    }

    // The texts of the service's list, without their times.
    QStringList Protokoll() const {
        // Takes everything after the first double space, which separates the time from the
        // message. Further double spaces inside a message are kept.
        const auto* liste = Kind<QListWidget>(f.get(), "Dienstprotokoll");
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte << liste->item(i)->text().section(QStringLiteral("  "), 1);
        return texte;
    }

    // Hidden files are listed too, so an empty result also rules out an order under a hidden name.
    // A folder that does not exist gives an empty list as well.
    QStringList Auftraege(const QString& ordner) const {
        return QDir(ordner).entryList({"*.kza"}, QDir::Files | QDir::Hidden);
    }

    const QString ein = tmp.filePath("ein");
    const QString aus = tmp.filePath("aus");
    const QString vorrat = tmp.filePath("vorrat");
    // Built from ein, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    const QString arbeit = ein + "/.in-Arbeit";
};

TEST_F(Dienst, SwitchInAnyCaseArmsTheServiceBehindTheTrayWithExpertModeOff) {
    SchreibeIni({"InputDir=" + ein, "OutputDir=" + aus});
    for (const QString schalter : {"-SERVICE", "-service", "-Service"}) {
        // Expert mode is switched on before each start, so that finding it off later is the work
        // of the start and not a leftover of the previous round.
        QSettings(QStringLiteral("Tarnwerk"), QStringLiteral("Kavo ZR"))
            .setValue(QStringLiteral("Options/Expertenmodus"), true);
        StarteService(schalter);
        ASSERT_TRUE((f->Service && f->Service->Servicemodus.TaskBarMode)) << schalter.toStdString();
        ASSERT_TRUE(f->Service->Servicemodus.TaskBarMode);
        ASSERT_NE(f->Service->Symbol, nullptr);
        EXPECT_EQ(f->Service->Symbol->toolTip(), "Kavo ZR Service");
        EXPECT_EQ(f->Service->Symbol->contextMenu(), &f->Service->pm);
        QStringList menue;
        for (const QAction* punkt : f->Service->pm.actions())
            menue << punkt->text();
        EXPECT_EQ(menue, (QStringList{"&Öffnen", "&Beenden"}));
        EXPECT_FALSE(f->isVisible());
        // While the window is hidden, isVisible() is false for every child. isHidden() still tells
        // which page was hidden explicitly.
        EXPECT_TRUE(Auftragspanel()->isHidden());
        EXPECT_FALSE(Seite("p_Auftragdaten_warte")->isHidden());
        EXPECT_FALSE(Aktion("a_auftragsdaten")->isVisible());
        EXPECT_FALSE(Aktion("a_berechnung")->isVisible());
        EXPECT_FALSE(Aktion("a_beenden")->isVisible());
        // Nothing but "Hilfe" stays, no separator either.
        const QList<QAction*> leiste = Kind<QToolBar>(f.get(), "AT")->actions();
        // Separators are actions of the toolbar too, so the count includes them. It does not tell
        // which action is left; the check after it does.
        EXPECT_EQ(std::count_if(leiste.begin(), leiste.end(),
                                [](const QAction* a) { return a->isVisible(); }),
                  1);
        EXPECT_TRUE(Aktion("a_Hilfe")->isVisible());
        EXPECT_TRUE(ImRahmen<QCheckBox>("cb_experte")->isHidden());
        EXPECT_FALSE(ImRahmen<QCheckBox>("cb_experte")->isChecked());
        // The window is gone before the setting is read back, so the value is what remains stored
        // after its end. It also clears the way for the next start.
        f.reset();
        EXPECT_FALSE(QSettings(QStringLiteral("Tarnwerk"), QStringLiteral("Kavo ZR"))
                         .value(QStringLiteral("Options/Expertenmodus"))
                         .toBool());
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Dienst, ClosedWindowHidesWhileTheServiceAnswersOrdersThroughIt) {
    SchreibeIni({"InputDir=" + ein, "OutputDir=" + aus});
    StarteService();
    f->Service->Oeffnen->trigger();
    EXPECT_TRUE(f->isVisible());
    // close() returns false because the close event is refused: the window only hides, and its
    // data stay open.
    EXPECT_FALSE(f->close());
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Geschlossen());

    // The blank in the name checks that the answer keeps the whole base name.
    LegeAb(LeseTextdatei(Daten + "Regal-Rundstahl.kza"), "A 17.kza");
    ASSERT_TRUE(WarteBis([&] { return QFile::exists(aus + "/A 17.csv") && Ruhig(); }));
    EXPECT_EQ(LeseTextdatei(aus + "/A 17.csv"), ErwarteteCSV("Regal-Rundstahl.kza"));
    // Back on the waiting order page without a job.
    EXPECT_EQ(Job(), nullptr);
    EXPECT_TRUE(Seite("AP_Bearbeitung")->isHidden());
    EXPECT_FALSE(Seite("AP_Auftragsdaten")->isHidden());

    // No order: no message box, the message in the service's list, then the error file.
    LegeAb({"KAVO_ADATA V6", "mm"}, "Kein Auftrag.kza");
    ASSERT_TRUE(WarteBis([&] { return QFile::exists(aus + "/Kein Auftrag.err") && Ruhig(); }));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(Protokoll(), QStringList{"Die Auftragsdaten sind ungültig."});
    // The first line is the heading of the failure, the second the message that the list shows
    // too.
    EXPECT_EQ(LeseTextdatei(aus + "/Kein Auftrag.err"),
              (QStringList{"Operation abgebrochen", "Die Auftragsdaten sind ungültig."}));
    // An answered order must be left neither in the input folder nor in the work folder.
    EXPECT_TRUE(Auftraege(ein).isEmpty());
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Dienst, ABadOrderAndTheGoodOneAfterItAreAnsweredWithoutAClick) {
    SchreibeIni({"InputDir=" + ein, "OutputDir=" + aus});
    StarteService();
    // Every message box would be recorded and answered at once; none may open.
    QStringList ohneAnschnitt = LeseTextdatei(Daten + "Regal-Rundstahl.kza");
    // Entry 13 of the order file holds the trim cut; left blank, it makes the order refused for
    // its trim length.
    ohneAnschnitt[13] = "";
    LegeAb(ohneAnschnitt, "A.kza");
    LegeAb(LeseTextdatei(Daten + "Treppe-U-Profil.kza"), "B.kza");
    // The wait looks for the answer to B only, so the checks on A rely on A having been answered
    // before it.
    ASSERT_TRUE(WarteBis([&] { return QFile::exists(aus + "/B.csv") && Ruhig(); }));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(LeseTextdatei(aus + "/A.err"),
              (QStringList{"Operation abgebrochen", "Die Anschnittlänge ist ungültig!"}));
    EXPECT_EQ(LeseTextdatei(aus + "/B.csv"), ErwarteteCSV("Treppe-U-Profil.kza"));
    EXPECT_EQ(Protokoll(), QStringList{"Die Anschnittlänge ist ungültig!"});
}

// A collision module that fails.
struct TDefekteSaege : TKollisionspruefung {
    // Throws at any call, whatever the arguments, so the computation fails as soon as it tests a
    // collision.
    bool CalcCollision(long double, long double, long double) override {
        throw std::runtime_error("CF5 fehlt");
    }
};

TEST_F(Dienst, ComputationErrorIsAnsweredWithoutABoxAndTheNextOrderFollows) {
    SchreibeIni({"InputDir=" + ein, "OutputDir=" + aus});
    StarteService();
    // The first computation meets the failing module.
    TDefekteSaege saege;
    bool erste = true;
    QObject::connect(&f->Auftragsberechnung, &TAuftragsberechnung::Startet, f.get(), [&] {
        // exchange() returns the old value and stores false, so the first start gets the failing
        // module and the second, for B, keeps its own.
        if (std::exchange(erste, false))
            f->Auftragsberechnung.Auftrag()->masch_colProcData = &saege;
    });
    LegeAb(LeseTextdatei(Daten + "Regal-Rundstahl.kza"), "A.kza");
    LegeAb(LeseTextdatei(Daten + "Treppe-U-Profil.kza"), "B.kza");
    ASSERT_TRUE(WarteBis([&] { return QFile::exists(aus + "/B.csv") && Ruhig(); }));
    // The error file holds the full message line by line, including the blank line before the
    // exception text.
    EXPECT_EQ(LeseTextdatei(aus + "/A.err"),
              (QStringList{"Es ist ein Fehler bei der Berechnung aufgetreten:", "", "CF5 fehlt"}));
    EXPECT_FALSE(QFile::exists(aus + "/A.csv"));
    EXPECT_EQ(LeseTextdatei(aus + "/B.csv"), ErwarteteCSV("Treppe-U-Profil.kza"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(Auftraege(ein).isEmpty());
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
}

// Ending the service during a computation takes two attempts here, one declined and one confirmed.
TEST_F(Dienst, BeendenStopsTheRunningOrderAndClosesTheWindow) {
    SchreibeIni({"InputDir=" + ein, "OutputDir=" + aus});
    StarteService();
    LegeAb(GrosserAuftrag(), "Gross.kza");
    // The order has to be large enough to be still computing when the menu entry is triggered,
    // otherwise no question would come.
    ASSERT_TRUE(WarteBis([&] { return f->Auftragsberechnung.Laeuft(); }));

    // The running computation is asked about first; declining keeps the service serving.
    const QString frage =
        "Achtung: Die Berechnung läuft noch. Soll der Rechenvorgang abgebrochen werden?";
    // The answers are used in this order: Cancel for the first question, Yes for the second.
    antworten = {QMessageBox::Cancel, QMessageBox::Yes};
    QSignalSpy beendet(&f->Service->Servicemodus, &TServicemodus::Beendet);
    f->Service->Beenden->trigger();
    EXPECT_EQ(meldungen, QStringList{frage});
    EXPECT_TRUE(f->Auftragsberechnung.Laeuft());
    // After a declined question the window must not remain marked for its final closing.
    EXPECT_FALSE(f->Service->SchliesstEndgueltig());
    f->Service->Beenden->trigger();
    // The trigger may return before the window has closed, hence the wait.
    ASSERT_TRUE(WarteBis([&] { return Geschlossen(); }));
    EXPECT_EQ(meldungen, (QStringList{frage, frage}));
    // Beendet comes once although the menu entry was triggered twice; the declined attempt must
    // not emit it.
    EXPECT_EQ(beendet.count(), 1);
    EXPECT_FALSE(f->Auftragsberechnung.Laeuft());
    // The order waits in the work folder for the next start, unanswered.
    EXPECT_EQ(Auftraege(arbeit), QStringList{"Gross.kza"});
    EXPECT_TRUE(QDir(aus).entryList(QDir::Files).isEmpty());
}

// Without a tray icon a hidden window could not be opened again, so it shows at the start and
// closing it ends the service instead of hiding it.
TEST_F(Dienst, WithoutTrayTheWindowShowsAndClosingItEndsTheService) {
    SchreibeIni({"InputDir=" + ein, "OutputDir=" + aus});
    StarteService("-SERVICE", false);
    ASSERT_TRUE((f->Service && f->Service->Servicemodus.TaskBarMode));
    EXPECT_EQ(f->Service->Symbol, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(Seite("p_Auftragdaten_warte")->isHidden());

    QSignalSpy beendet(&f->Service->Servicemodus, &TServicemodus::Beendet);
    f->close();
    ASSERT_TRUE(WarteBis([&] { return Geschlossen(); }));
    EXPECT_EQ(beendet.count(), 1);
}

// The orders the service loads are no work of the user's: closing asks nothing about them.
TEST_F(Dienst, ClosingAsksNothingAboutTheOrdersTheServiceLoaded) {
    SchreibeIni({"InputDir=" + ein, "OutputDir=" + aus});
    StarteService("-SERVICE", false);
    // Changes the order behind the page's back, so that it is no longer the one the window started
    // with; in normal use a changed order leads to a question on closing.
    Auftragsdaten().E_ABez = "Aus dem Eingang";
    meldungen.clear();
    f->close();
    ASSERT_TRUE(WarteBis([&] { return Geschlossen(); }));
    EXPECT_EQ(meldungen, QStringList());
}

// OutputDir is missing, so no service object is created and the usual window appears. The limits
// from the same section still apply: MaxTime=7 arrives as FMaxTime 7.
TEST_F(Dienst, SettingsWithoutAFolderStartTheWindowAsUsualWithTheirLimits) {
    SchreibeIni({"InputDir=" + ein, "MaxTime=7", "MaxIterations=3"});
    StarteService();
    EXPECT_EQ(meldungen, QStringList{"Parameter der Ini-Datei fehlen. Servicemode kann nicht "
                                     "gestartet werden."});
    EXPECT_FALSE((f->Service && f->Service->Servicemodus.TaskBarMode));
    EXPECT_EQ(f->Service, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(Auftragspanel()->isHidden());
    EXPECT_TRUE(Seite("p_Auftragdaten_warte")->isHidden());
    EXPECT_TRUE(Aktion("a_berechnung")->isVisible());
    EXPECT_EQ(f->FMaxTime, 7);
    EXPECT_EQ(f->FMaxIter, 3);
    EXPECT_TRUE(f->close());
}

// Unlike a missing setting, a folder that does not exist still creates the service object and its
// tray icon, but TaskBarMode stays off.
TEST_F(Dienst, MissingInputFolderLeavesTheWindowHiddenWithTheTimerOnly) {
    SchreibeIni({"InputDir=" + tmp.filePath("fehlt"), "OutputDir=" + aus});
    StarteService();
    // Told in the service's list, not in a box that would wait for a click.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The size is asserted first because the next line reads entry 0.
    ASSERT_EQ(Protokoll().size(), 1);
    EXPECT_TRUE(Protokoll()[0].startsWith("Invalid Directory: " + tmp.filePath("fehlt")));
    EXPECT_FALSE((f->Service && f->Service->Servicemodus.TaskBarMode));
    EXPECT_FALSE(f->Service->Servicemodus.TaskBarMode);
    EXPECT_FALSE(f->isVisible());
    EXPECT_NE(f->Service->Symbol, nullptr);

    // Opened from the tray, the window is no longer hidden by closing it: that ends the
    // service.
    f->Service->Oeffnen->trigger();
    EXPECT_TRUE(f->isVisible());
    QSignalSpy beendet(&f->Service->Servicemodus, &TServicemodus::Beendet);
    // With TaskBarMode off the close event is accepted, so close() returns true and the window is
    // closed at once, without a wait.
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(Geschlossen());
    EXPECT_EQ(beendet.count(), 1);
}

} // namespace
} // namespace kavozr::test
