#include "service/Servicemodus.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "service/ServiceDateien.h"
#include "base/qt/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <exception>
#include <utility>

namespace kavozr {

namespace {

QString text(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

TServicemodus::TServicemodus(TServiceHost& host, QString ini_filename, QObject* owner)
    : QObject(owner), ini_filename(std::move(ini_filename)), host(host) {
    AuftragsTimer.setInterval(Timerintervall);
    connect(&AuftragsTimer, &QTimer::timeout, this, &TServicemodus::ServiceNextFile);
}

void TServicemodus::Starte() {
    LeseOrdner();
    Beginne();
}

void TServicemodus::LeseOrdner() {
    const TServiceEinstellungen e = LeseEinstellungen();
    if (e.InputDir.isEmpty() || e.OutputDir.isEmpty())
        throw EMeldung(
            N_("Parameter der Ini-Datei fehlen. Servicemode kann nicht gestartet werden."));
    FInputDir = e.InputDir;
    FOutputDir = e.OutputDir;
}

void TServicemodus::Beginne() {
    AuftragsTimer.start();
    // Orders left over from the last run, or dropped while it was down, need no event.
    QTimer::singleShot(0, this, &TServicemodus::ServiceNextFile);

    auto watcher = std::make_unique<TDirectoryWatch>();
    try {
        watcher->setWatchSubDirs(false);
        watcher->setDirectory(FInputDir);
        watcher->setActive(true);
    } catch (const EMeldung& fehler) {
        host.ZeigeMeldung(text(fehler));
        return;
    }
    connect(watcher.get(), &TDirectoryWatch::OnChange, this, &TServicemodus::ServiceNextFile);
    FDirwatcher = std::move(watcher);
    TaskBarMode = true;
}

void TServicemodus::Beende() {
    fBeenden = true;
    AuftragsTimer.stop();
    FDirwatcher.reset();
    if (host.BerechnungLaeuft())
        host.StoppeBerechnung();
    else
        emit Beendet();
}

QString TServicemodus::Arbeitsordner() const {
    return QDir(FInputDir).filePath(Arbeitsordnername);
}

TServiceEinstellungen TServicemodus::LeseEinstellungen() {
    TServiceEinstellungen e = TServiceEinstellungen::Lese(ini_filename);
    FMaxTime = e.MaxTime;
    FMaxIter = e.MaxIterations;
    FAutomachine = e.Machine;
    FBuchen = e.Buchen;
    return e;
}

void TServicemodus::Abgesichert(const std::function<void()>& schritt) noexcept {
    try {
        schritt();
    } catch (...) {
        try {
            if (!host.BerechnungLaeuft())
                ServiceReset();
            protokolliereEinmal(
                auftragsdatei(),
                QString::fromUtf8(ersetzePlatzhalter(
                    _("Der Auftrag \"%s\" bleibt bis zum nächsten Versuch liegen."), "%s",
                    FCurrentFilename.toStdString())));
        } catch (...) {
            FBerechnungRunning = false;
        }
    }
}

void TServicemodus::ServiceNextFile() {
    Abgesichert([this] { naechsteDatei(); });
}

void TServicemodus::naechsteDatei() {
    if (FInputDir.isEmpty() || fBeenden || host.BerechnungLaeuft() || FBerechnungRunning)
        return;
    const QString arbeit = Arbeitsordner();
    const QStringList nichtUebernehmbar = SucheNichtUebernehmbare(FInputDir);
    const QStringList liegengeblieben = SucheAuftraege(arbeit);
    const QStringList neue = SucheAuftraege(FInputDir);
    // What was logged for a file that has gone is forgotten: it is logged again when it comes back.
    QSet<QString> da;
    for (const QString& name : nichtUebernehmbar + neue)
        da.insert(QDir(FInputDir).filePath(name));
    for (const QString& name : liegengeblieben)
        da.insert(QDir(arbeit).filePath(name));
    fProtokolliert.removeIf(
        [&da](const decltype(fProtokolliert)::iterator& e) { return !da.contains(e.key()); });
    meldeNichtUebernehmbare(nichtUebernehmbar);
    if (liegengeblieben.isEmpty() && neue.isEmpty())
        return;

    FBerechnungRunning = true;
    LeseEinstellungen();
    // Orders left over come first; one that another service works on is its own.
    QString datei;
    for (const QString& name : liegengeblieben) {
        if (!(FSperre = BeanspruchAuftrag(QDir(arbeit).filePath(name))))
            continue;
        FCurrentFilename = name;
        TBerechnungsmarke marke(arbeit, name);
        if (!marke.HatProgrammBeendet()) {
            datei = name;
            break;
        }
        beantworteAbsturz(marke);
        FSperre.reset();
    }
    const bool neu = datei.isEmpty();
    for (qsizetype i = 0; datei.isEmpty() && i < neue.size(); ++i) {
        // A file that cannot be moved does not hold up the ones after it.
        try {
            if ((FSperre = UebernimmAuftrag(QDir(FInputDir).filePath(neue[i]), arbeit)))
                datei = neue[i];
        } catch (const std::exception& e) {
            protokolliereEinmal(QDir(FInputDir).filePath(neue[i]), text(e));
        }
    }
    if (datei.isEmpty()) {
        // All busy: the next tick or change tries again.
        FBerechnungRunning = false;
        return;
    }

    FCurrentFilename = datei;
    try {
        FMarke.emplace(arbeit, datei);
        FMarke->Beginne(neu);
    } catch (const std::exception& e) {
        // Computed without its marker, an order that ends the program would end it again at
        // every start: it waits in the work folder for the next tick.
        protokolliereEinmal(auftragsdatei(), text(e));
        ServiceReset();
        return;
    }
    try {
        host.LadeAuftrag(auftragsdatei());
        host.Berechnung(FMaxTime, FMaxIter);
        fFehlerGemeldet = false;
        fFehlerBeantwortet = false;
        // Set only by the service's tests: the computation of the order of this name ends the
        // program, as a crash in it would.
        if (qEnvironmentVariable("KAVOZR_TEST_ABSTURZ_BEI") == datei)
            std::abort();
        host.StarteBerechnung();
    } catch (const EFehlschlag& e) {
        ServiceWriteError({text(e)});
    } catch (const EMeldung& e) {
        // Nobody may see the message box of an unattended run, so the error file carries the
        // message below the abort's own text.
        host.ZeigeMeldung(text(e));
        ServiceWriteError({QString::fromUtf8(EAbort().what()), text(e)});
    } catch (const std::exception& e) {
        ServiceWriteError({text(e)});
    }
}

void TServicemodus::beantworteAbsturz(TBerechnungsmarke& marke) {
    const QString ablage = QDir(FInputDir).filePath(Absturzordnername);
    const QStringList zeilen{
        QString::fromUtf8(_("Die Berechnung dieses Auftrags hat das Programm beendet.")),
        QString::fromUtf8(ersetzePlatzhalter(
            _("Der Auftrag liegt jetzt im Ordner \"%s\" und wird nicht noch einmal berechnet."),
            "%s", ablage.toStdString()))};
    // The answer first: an order moved aside without it would never get one.
    if (!SchreibeAntwort(QStringLiteral(".err"),
                         [&zeilen](const QString& pfad) { SchreibeTextdatei(pfad, zeilen); }))
        return;
    try {
        LegeBeiseite(auftragsdatei(), ablage);
    } catch (const std::exception& e) {
        protokolliereEinmal(auftragsdatei(), text(e));
        return;
    }
    marke.Entferne();
}

void TServicemodus::ServiceError() {
    Abgesichert([this] { fehlerBeantworten(); });
}

void TServicemodus::meldeNichtUebernehmbare(const QStringList& namen) {
    for (const QString& name : namen) {
        const QString datei = QDir(FInputDir).filePath(name);
        protokolliereEinmal(
            datei, QString::fromUtf8(ersetzePlatzhalter(
                       _("Die Datei \"%s\" im Eingangsordner wird nicht übernommen: sie ist keine "
                         "gewöhnliche Datei, oder ihr Name ist in der Zeichenkodierung des Systems "
                         "ungültig."),
                       "%s", datei.toStdString())));
    }
}

void TServicemodus::protokolliereEinmal(const QString& datei, const QString& text) {
    QSet<QString>& bekannt = fProtokolliert[datei];
    if (bekannt.contains(text))
        return;
    bekannt.insert(text);
    host.Protokolliere(text);
}

QString TServicemodus::auftragsdatei() const {
    return QDir(Arbeitsordner()).filePath(FCurrentFilename);
}

void TServicemodus::fehlerBeantworten() {
    const QString t = host.GetFehlerText();
    if (t.isEmpty())
        return;
    // The job stays until the run has stopped: ServiceFinished resets it.
    fFehlerGemeldet = true;
    fFehlerBeantwortet = SchreibeFehlerdatei({t});
}

void TServicemodus::ServiceFinished() {
    Abgesichert([this] { beendet(); });
}

void TServicemodus::beendet() {
    if (fBeenden) {
        ServiceReset();
        emit Beendet();
        return;
    }
    if (fFehlerGemeldet) {
        ServiceReset();
        if (fFehlerBeantwortet)
            naechsteDatei();
        return;
    }
    const QString t = host.CheckCanSaveCSVMaschine();
    if (!t.isEmpty()) {
        // A refusal with its reason below it gives a line each.
        ServiceWriteError(t.split(QLatin1Char('\n')));
        return;
    }
    // Booked before the CSV goes out: a plan the store cannot serve gets no CSV for the saw.
    // An order computed again after a crash between booking and answer is recognised by its
    // file, so that it is not booked twice.
    QString vorgang;
    if (FBuchen) {
        vorgang = Vorgangsschluessel(*FSperre, FCurrentFilename);
        try {
            if (!host.BuchePlan(vorgang))
                protokolliereEinmal(
                    auftragsdatei(),
                    QString::fromUtf8(ersetzePlatzhalter(
                        _("Der Auftrag \"%s\" war schon im Lager gebucht; die Buchung bleibt."),
                        "%s", FCurrentFilename.toStdString())));
        } catch (const EMeldung& abgelehnt) {
            ServiceWriteError(text(abgelehnt).split(QLatin1Char('\n')));
            return;
        }
    }
    const bool beantwortet = Beantworte(
        QStringLiteral(".csv"), [this](const QString& pfad) { host.SaveCSVMaschine(pfad); });
    if (beantwortet && !vorgang.isEmpty()) {
        try {
            host.VergissBuchung(vorgang);
        } catch (const std::exception& e) {
            host.Protokolliere(text(e));
        }
    }
    ServiceReset();
    // An answer that could not be written waits for the next tick instead of a busy retry.
    if (beantwortet)
        naechsteDatei();
}

void TServicemodus::ServiceWriteError(const QStringList& zeilen) {
    SchreibeFehlerdatei(zeilen);
    ServiceReset();
}

void TServicemodus::ServiceReset() {
    FBerechnungRunning = false;
    // The marks go before the claim, so that no other service takes them for a crash's.
    if (FMarke)
        FMarke->Entferne();
    FMarke.reset();
    FSperre.reset();
    host.resetAll();
}

bool TServicemodus::SchreibeFehlerdatei(const QStringList& zeilen) {
    return Beantworte(QStringLiteral(".err"),
                      [&zeilen](const QString& pfad) { SchreibeTextdatei(pfad, zeilen); });
}

bool TServicemodus::Beantworte(const QString& endung,
                               const std::function<void(const QString&)>& schreibe) {
    if (!SchreibeAntwort(endung, schreibe))
        return false;
    const QString auftrag = auftragsdatei();
    if (QFile::remove(auftrag))
        return true;
    // Going on at once would take the same order up again and again.
    protokolliereEinmal(auftrag, QString::fromStdString(ersetzePlatzhalter(
                                     _("Die Datei \"%s\" kann nicht gelöscht werden."), "%s",
                                     auftrag.toStdString())));
    return false;
}

bool TServicemodus::SchreibeAntwort(const QString& endung,
                                    const std::function<void(const QString&)>& schreibe) {
    const QString antwort = QDir(FOutputDir).filePath(Antwortname(FCurrentFilename, endung));
    try {
        QDir().mkpath(FOutputDir);
        EntferneVerknuepfung(antwort);
        schreibe(antwort);
    } catch (const std::exception& e) {
        protokolliereEinmal(auftragsdatei(), text(e));
        return false;
    }
    return true;
}

} // namespace kavozr
