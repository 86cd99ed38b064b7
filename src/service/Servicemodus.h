#pragma once

// The unattended service: watches an input folder for order files, takes them up one at a
// time, has the host compute each within the limits of the settings and answers with the
// machine CSV or an error file in the output folder. It runs on the host's thread; the folder
// watcher and the 10-second timer wake it there.
//
// An order is moved into the hidden work folder ".in-Arbeit" of the input folder when it is
// taken up and removed only once its answer is written, so that a crash loses no order:
// whatever is left there is taken up first. Answers are written whole or not at all; an
// answer that cannot be written leaves the order in the work folder for the next tick.
// An order whose computation ended the program (TBerechnungsmarke) is not computed again: it
// is answered with an error file and moved into the hidden folder ".Absturz" of the input
// folder, so that the orders after it are served.
//
// Trouble that the next cycle meets again (a work folder that is a link, an answer that cannot
// be written) is logged once per order and state: a new reason logs again, and so does an
// order that has gone and comes back.

#include "service/Berechnungsmarke.h"
#include "service/DirectoryWatch.h"
#include "service/ServiceDateien.h"
#include "service/ServiceEinstellungen.h"
#include "service/ServiceHost.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kavozr {

class TServicemodus : public QObject {
    Q_OBJECT

public:
    static constexpr int Timerintervall = 10000; // ms
    static inline const QString Arbeitsordnername = QStringLiteral(".in-Arbeit");
    static inline const QString Absturzordnername = QStringLiteral(".Absturz");

    TServicemodus(TServiceHost& host, QString ini_filename, QObject* owner = nullptr);

    // Arms the service from section "Service" of the settings file. Throws EMeldung "Parameter
    // der Ini-Datei fehlen. ..." when InputDir or OutputDir is missing, arming nothing.
    // Otherwise the timer runs and a first look into the folders is queued; an input folder
    // that does not exist gets no watcher (its "Invalid Directory" goes to the host's
    // ZeigeMeldung) and TaskBarMode stays false, so only the timer keeps looking.
    void Starte();
    // The two halves of Starte, for a host that must be ready between them: LeseOrdner reads
    // the folders (throwing as Starte does), Beginne arms the timer and the watcher.
    void LeseOrdner();
    void Beginne();

    // Stops taking up orders and asks a running computation to stop; its order stays in the
    // work folder without an answer, for the next start. Beendet follows once nothing runs.
    void Beende();
    bool Endet() const { return fBeenden; }

    QString Arbeitsordner() const;

    const QString ini_filename;
    QString FInputDir, FOutputDir;
    int32_t FMaxTime = 0, FMaxIter = 0;
    QString FAutomachine;
    bool FBuchen = false; // the settings' Buchen
    QString FCurrentFilename;
    bool FBerechnungRunning = false;
    std::unique_ptr<TAuftragssperre> FSperre; // the claim on FCurrentFilename while it is worked on
    std::optional<TBerechnungsmarke> FMarke;  // its marks while it is computed
    bool TaskBarMode = false;

public slots:
    void ServiceNextFile();
    // The host's notifications (NotifyFinished, NotifyError).
    void ServiceFinished();
    void ServiceError();

signals:
    void Beendet();

private:
    // A slot's step; nothing it throws, not even from its own error path (memory exhausted
    // while an error file is written), escapes into the event loop: the service logs it and
    // waits again, the order staying in the work folder for a later tick.
    void Abgesichert(const std::function<void()>& schritt) noexcept;
    void naechsteDatei();
    // The order left in the work folder under marks that say its computation ended the program
    // gets its error file and is moved aside; it stays, for the next cycle, when either fails.
    void beantworteAbsturz(TBerechnungsmarke& marke);
    void fehlerBeantworten();
    // One log line for each file of the input folder the service cannot take.
    void meldeNichtUebernehmbare(const QStringList& namen);
    // Logs the text unless it was logged for the file (a path) already.
    void protokolliereEinmal(const QString& datei, const QString& text);
    QString auftragsdatei() const; // FCurrentFilename in the work folder
    void beendet();
    // Also takes over the limits and Machine, which every order reads afresh.
    TServiceEinstellungen LeseEinstellungen();
    void ServiceWriteError(const QStringList& zeilen);
    void ServiceReset();
    // Writes the answer with this extension through schreibe and removes the order from the
    // work folder. False, noted with the host, when the answer could not be written or the
    // order not removed.
    bool Beantworte(const QString& endung, const std::function<void(const QString&)>& schreibe);
    // The first half of Beantworte: the answer alone.
    bool SchreibeAntwort(const QString& endung,
                         const std::function<void(const QString&)>& schreibe);
    bool SchreibeFehlerdatei(const QStringList& zeilen);

    TServiceHost& host;
    QTimer AuftragsTimer;
    std::unique_ptr<TDirectoryWatch> FDirwatcher;
    bool fFehlerGemeldet = false; // ServiceError came for the running computation
    bool fFehlerBeantwortet = false;
    bool fBeenden = false;
    QHash<QString, QSet<QString>> fProtokolliert; // per file still there, what was logged
};

} // namespace kavozr
