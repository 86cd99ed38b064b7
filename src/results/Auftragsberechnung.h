#pragma once

// One order from end to end, the same for every front end: the order data, "Berechnung"
// (validation, job, preparation, display), the runs over the job (optimisation, restart, the
// expert searches) on the caller's thread or on the computation thread, and the machine CSV
// of the displayed result. The window, the service and the command line drive it; it owns
// the job and the computation thread and alone knows whether a computation runs.

#include "engine/Auftrag.h"
#include "engine/Berechnungslauf.h"
#include "masterdata/Lager.h"
#include "masterdata/Lagerdatensatz.h"
#include "masterdata/Maschinendatensatz.h"
#include "order/Auftragsdaten.h"
#include "results/Ergebnisanzeige.h"
#include "results/Laufsteuerung.h"
#include "results/Optimierungsart.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kavozr {

class TBearbeitung;
class TBerechnungsthread;

class TAuftragsberechnung : public QObject {
    Q_OBJECT

public:
    explicit TAuftragsberechnung(const QLocale& locale = QLocale::system(),
                                 const QString& programmordner = QString());
    // Stops a running computation without its notifications and waits for its end.
    ~TAuftragsberechnung() override;

    // Reads the order file into the model (AuftragLaden, with its exceptions).
    void LadeDatei(const QString& pfad);

    // "Berechnung": Initberechnung, then UebernimmAuftrag.
    void Berechnung(const TMaschinendatensatz& maschine, int32_t maxTime, int32_t maxIter);
    // Validates the order against the machine and writes it into the job, created when there
    // is none (EMeldung with the one message); the display shows the job's empty plan.
    void Initberechnung(const TMaschinendatensatz& maschine, int32_t maxTime, int32_t maxIter);
    // Takes the job onto the run control and prepares its engine arrays (EMeldung when the
    // preparation refuses an entry); then the order counts as unchanged.
    void UebernimmAuftrag();
    // The order changed since the job was built, or there is no job; a job under computation
    // is not rebuilt.
    bool BrauchtNeuenAuftrag() const;

    // Whether a computation runs: from its start until its stopped notification.
    bool Laeuft() const { return FLaeuft; }

    // The start actions do nothing while a computation runs or before the first job.
    // "Optimieren" on the caller's thread, which it blocks until the run has ended: the plan
    // shown in the grid is improved in the quick and the full pass. depthIndex: item of the
    // depth box (0 "S", 1 "M", 2 "L"). neuerBesterPlan is called after each new best plan
    // has been shown. The run's error is thrown at its end, after the Fehler signal.
    void StarteBerechnung(int depthIndex, const std::function<void()>& neuerBesterPlan = {});
    // "Optimieren" on the computation thread; returns at once.
    void Optimiere();
    // "Kombi. berechnen": the job prepared anew, then in expert mode the candidates of a
    // fresh search shown at once, otherwise a fresh run on the computation thread.
    void Neustart();
    // "Rest neu rechnen": candidates for the demand that the bars in the grid leave open;
    // without such bars a fresh start.
    void RestNeuRechnen();
    // Asks the running computation to stop; its end is reported as usual.
    void StoppeBerechnung();
    // Forgets the job; a computation still running is stopped without its notifications.
    void resetAll();

    void SetzeRechentiefe(int index);
    void SetzeExpertenmodus(bool an);

    // Empty when the CSV may be written, else the refusal's text.
    QString CheckCanSaveCSVMaschine() const;
    // Throws the refusal as EMeldung, EFehlschlag when the file cannot be written.
    void SaveCSVMaschine(const QString& pfad);
    // The saw plan workbook in the layout the settings file iniPfad selects. Throws the
    // refusal as EMeldung, EFehlschlag when the file cannot be written; returns the
    // message to show when the trays do not suffice (the workbook ends with it).
    QString ExcelExport(const QString& pfad, const QString& iniPfad);
    // Books the displayed plan, expert edits included, into the store, dated today, and
    // returns the booking; refusals as PlanbuchungDerAnzeige and TLager::Buche.
    TLagerbuchung Buche(TLager lager) const;
    // As Buche, as the computation vorgang of an order file (TLager::Buche): false when an
    // earlier booking of it stays.
    bool BucheAlsVorgang(TLager lager, const QString& vorgang) const;
    // Error text of the last computation, empty when it succeeded.
    QString GetFehlerText() const;

    // The job of the last "Berechnung"; null before the first and after resetAll.
    TAuftrag* Auftrag() const { return a.get(); }
    // The thread of the running computation; null when none runs on one.
    const TBerechnungsthread* LaufenderThread() const;

    // A run on the caller's thread: whole run and from its start to the last new best plan,
    // in seconds.
    double Sekunden = 0;
    double SekundenZumBesten = 0;

    // How the runs optimise; unset: as the settings file beside the program says, read at
    // every start.
    std::optional<Optimierungsart> Optimierung;

    TAuftragsdaten daten;
    TLaufsteuerung lauf;
    TErgebnisanzeige anzeige;

signals:
    // A start action has begun a computation; Laeuft from here on.
    void Startet();
    // The run's notifications, on this object's thread while the run waits for them: it has
    // begun; a new best plan is shown; it failed, with why; it has stopped, and Laeuft no
    // longer. A handler of Beendet must not wait for the thread.
    void Gestartet();
    void NeuerBesterPlan();
    void Fehler(const kavozr::EMeldung& fehler);
    void Beendet();

private:
    // The grid's plan made the job's working plan, the limits taken from the boxes.
    void BereiteOptimierungVor(TAuftrag& job);
    // The expert search on plan, shown at once on this thread.
    void ZeigeKandidaten(TBearbeitung& plan, int anzahl);
    void StarteThread(TAuftrag& job, bool neustart);
    // Stops a running computation without its notifications and waits for its end.
    void BeendeThread();
    TLaufRueckmeldungen Rueckmeldungen(TAuftrag& job);
    Optimierungsart Art() const;
    TLagerbuchung HeutigeBuchung() const;

    std::unique_ptr<TAuftrag> a;
    bool FLaeuft = false;
    QObject FEmpfaenger; // receives the thread's notifications
    QPointer<TBerechnungsthread> FThread;
};

} // namespace kavozr
