/*
 * Takes an order from its data to a displayed plan and runs the optimiser over it, on the caller's
 * thread or on a worker thread. Initberechnung fills the job, UebernimmAuftrag hands it to lauf,
 * and the start actions fetch it from there. Both kinds of run use the same callbacks, which show
 * each new best plan and end the running state. FLaeuft is the gate: it is set before a run
 * begins, and while it is set no start action begins another. The CSV, the workbook and the
 * booking are made from the displayed plan.
 */
#include "results/Auftragsberechnung.h"

#include "engine/Bearbeitung.h"
#include "order/Auftragsdatei.h"
#include "order/Initberechnung.h"
#include "results/Berechnungsthread.h"
#include "results/ExcelExport.h"
#include "results/MaschinenCSV.h"
#include "results/Planbuchung.h"
#include "masterdata/Programmordner.h"

#include <QDate>

namespace kavozr {

TAuftragsberechnung::TAuftragsberechnung(const QLocale& locale, const QString& programmordner)
    : daten(TZahlenformat(locale), programmordner), anzeige(lauf, locale) {
    // The empty page of a fresh start; expert mode is off until a front end restores it.
    anzeige.init_grid_texts();
    anzeige.Summieren();
}

// The thread must have ended before the members go, since it works on the job and its callbacks
// use the display.
TAuftragsberechnung::~TAuftragsberechnung() {
    BeendeThread();
}

void TAuftragsberechnung::LadeDatei(const QString& pfad) {
    AuftragLaden(daten, pfad);
}

void TAuftragsberechnung::Berechnung(const TMaschinendatensatz& maschine, int32_t maxTime,
                                     int32_t maxIter) {
    Initberechnung(maschine, maxTime, maxIter);
    UebernimmAuftrag();
}

void TAuftragsberechnung::Initberechnung(const TMaschinendatensatz& maschine, int32_t maxTime,
                                         int32_t maxIter) {
    TLaufoptionen optionen;
    optionen.MaxZeit = maxTime;
    optionen.MaxVerbesserungen = maxIter;
    // The qualifier is needed: inside the class the plain name finds the member function. The job
    // is passed as its owning pointer, so that it can be created here.
    kavozr::Initberechnung(daten, maschine, optionen, a);
    anzeige.UpdateDisplayBewertung(a.get());
}

void TAuftragsberechnung::UebernimmAuftrag() {
    lauf.InitData(a.get(), true);
    lauf.FillKBisBox(false);
    // Rebuilt from the new job's empty plan: nothing of the last job's rows and sums stays.
    anzeige.UpdateDisplayBewertung(a.get());
    // Comes last on purpose: when InitData throws, a changed order stays marked and
    // BrauchtNeuenAuftrag keeps asking for a new job.
    daten.ACHanged = false;
}

bool TAuftragsberechnung::BrauchtNeuenAuftrag() const {
    return (daten.ACHanged || !a) && !Laeuft();
}

void TAuftragsberechnung::StarteBerechnung(int depthIndex,
                                           const std::function<void()>& neuerBesterPlan) {
    SetzeRechentiefe(depthIndex);
    TAuftrag* job = lauf.GetAuftrag();
    if (Laeuft() || !job)
        return;
    BereiteOptimierungVor(*job);
    job->b_istneustart = false;
    job->Fehler.reset();
    QMetaObject::Connection melder;
    // Bound for this run only; the disconnect after Execute keeps later runs from calling a
    // function that belonged to this call.
    if (neuerBesterPlan)
        melder = connect(this, &TAuftragsberechnung::NeuerBesterPlan, this, neuerBesterPlan);
    // Not reset in this method: the Stopped callback handed to the run does that.
    FLaeuft = true;
    emit Startet();
    // Owned here and only lent to the run, so it is declared first and outlives it.
    const std::unique_ptr<TPlanstufe> vorstufe = Vorstufe(Art());
    TBerechnungslauf berechnung(*job, lauf.GetRechentiefe(), Rueckmeldungen(*job), vorstufe.get());
    berechnung.Execute();
    disconnect(melder);
    Sekunden = berechnung.Dauer.count();
    SekundenZumBesten = berechnung.DauerZumBesten.count();
    // Thrown after the times are stored, so a failed run has them too. The throw copies the error;
    // the job keeps its own for GetFehlerText.
    if (job->Fehler)
        throw *job->Fehler;
}

void TAuftragsberechnung::Optimiere() {
    TAuftrag* job = lauf.GetAuftrag();
    if (Laeuft() || !job)
        return;
    BereiteOptimierungVor(*job);
    StarteThread(*job, false);
}

void TAuftragsberechnung::BereiteOptimierungVor(TAuftrag& job) {
    lauf.FillKBisBox(true);
    // An item index, not a number of trays: the tray assignment works with ber_ablageplaetze + 1,
    // so index 3 means 4 trays.
    job.ber_ablageplaetze = lauf.cb_ablageplaetze.ItemIndex;
    job.ber_kbisitemindex = lauf.CB_KBIS.ItemIndex;
    job.bakt = std::make_unique<TBearbeitung>(&job);
    anzeige.LadeBewertung(*job.bakt);
    job.bakt->FillSummen();
    // The display callback does nothing while bopt is null, so the last run's best plan cannot be
    // shown as a result of this one.
    job.bopt.reset();
    job.b_Terminated = false;
}

void TAuftragsberechnung::Neustart() {
    TAuftrag* job = lauf.GetAuftrag();
    if (Laeuft() || !job)
        return;
    anzeige.CheckRestBtn();
    job->b_Terminated = false;
    lauf.InitData(job, true);
    lauf.FillKBisBox(true);
    job->ber_ablageplaetze = lauf.cb_ablageplaetze.ItemIndex;
    if (lauf.cb_experte) {
        // The candidates of one search, for the user to choose from.
        TBearbeitung plan(job);
        // The plan lives only for this call: the search and its display are finished when
        // ZeigeKandidaten returns. FLaeuft is not set, so neither Startet nor Beendet is emitted.
        plan.FillSummen();
        ZeigeKandidaten(plan, KandidatenNeustart);
        return;
    }
    // Unlike in BereiteOptimierungVor, the grid's plan is not loaded into the new working plan.
    job->bakt = std::make_unique<TBearbeitung>(job);
    StarteThread(*job, true);
}

void TAuftragsberechnung::RestNeuRechnen() {
    TAuftrag* job = lauf.GetAuftrag();
    if (Laeuft() || !job)
        return;
    // The stop of the last run must not end this search before it starts.
    job->b_Terminated = false;
    TBearbeitung plan(job);
    anzeige.LadeBewertung(plan);
    plan.FillSummen();
    if (plan.tot_hl == 0) {
        Neustart();
        return;
    }
    ZeigeKandidaten(plan, KandidatenRest);
}

void TAuftragsberechnung::ZeigeKandidaten(TBearbeitung& plan, int anzahl) {
    plan.Kandidaten(lauf.GetRechentiefe(), anzahl);
    anzeige.ShowPlan(plan);
}

// Only sets a flag and does not wait; Laeuft stays true until the Stopped callback. A flag set
// without a run does not linger, as the start actions clear it.
void TAuftragsberechnung::StoppeBerechnung() {
    if (TAuftrag* job = lauf.GetAuftrag())
        job->b_Terminated = true;
}

Optimierungsart TAuftragsberechnung::Art() const {
    return Optimierung.value_or(LiesOptimierungsart(TProgrammordner::Standard().ProgrammIni));
}

void TAuftragsberechnung::StarteThread(TAuftrag& job, bool neustart) {
    job.b_istneustart = neustart;
    job.Fehler.reset();
    auto* thread = new TBerechnungsthread(job, lauf.GetRechentiefe(), Vorstufe(Art()));
    const TLaufRueckmeldungen r = Rueckmeldungen(job);
    thread->Verbinde(&FEmpfaenger, r.Started, r.DisplayBewertung, r.DisplayFehler, r.Stopped);
    // A run that has ended is released on this object's thread.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A QPointer: once deleteLater has destroyed the thread it turns null by itself, which the
    // checks in BeendeThread rely on.
    FThread = thread;
    // The running state begins here, so that no second start gets in before Started.
    FLaeuft = true;
    emit Startet();
    thread->start();
}

// The callbacks hold the job by reference, so it must outlive the run; resetAll and the destructor
// therefore end the thread before the job is released.
TLaufRueckmeldungen TAuftragsberechnung::Rueckmeldungen(TAuftrag& job) {
    return {[this] {
                anzeige.CheckRestBtn();
                emit Gestartet();
            },
            [this, &job] {
                if (!job.bopt)
                    return;
                anzeige.ShowPlan(*job.bopt);
                emit NeuerBesterPlan();
            },
            [this, &job] { emit Fehler(*job.Fehler); },
            [this] {
                // Cleared before the button check and the signal, so that both already see the
                // computation as ended.
                FLaeuft = false;
                anzeige.CheckRestBtn();
                emit Beendet();
            }};
}

void TAuftragsberechnung::BeendeThread() {
    if (!FThread)
        return;
    // Before its stopped notification the thread still works on the job, which is alive;
    // after it the thread touches the job no more and only ends.
    if (FLaeuft) {
        FThread->fAuftrag.b_Terminated = true;
        // Must come before the wait: the run waits for its notifications to be handled on this
        // object's thread, so blocking here with them still connected would leave each thread
        // waiting for the other.
        FThread->Trenne(&FEmpfaenger);
        FThread->wait();
        // The Stopped callback was cut off with the others, so the flag is reset by hand.
        FLaeuft = false;
    }
    delete FThread.data();
}

const TBerechnungsthread* TAuftragsberechnung::LaufenderThread() const {
    return FLaeuft ? FThread.data() : nullptr;
}

void TAuftragsberechnung::resetAll() {
    BeendeThread();
    // The run control holds a plain pointer to the job; it is cleared before the job is destroyed
    // so that it does not dangle.
    lauf.a_normal = nullptr;
    a.reset();
}

void TAuftragsberechnung::SetzeRechentiefe(int index) {
    lauf.cb_rechentiefe.ItemIndex = index;
}

void TAuftragsberechnung::SetzeExpertenmodus(bool an) {
    lauf.cb_experte = an;
    anzeige.init_grid_texts();
}

QString TAuftragsberechnung::CheckCanSaveCSVMaschine() const {
    return kavozr::CheckCanSaveCSVMaschine(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(),
                                           Laeuft());
}

void TAuftragsberechnung::SaveCSVMaschine(const QString& pfad) {
    TAuftrag* job = anzeige.GetAuftrag();
    // Decided before any writing starts, so a refused export leaves a file already at pfad as it
    // is.
    if (std::optional<EMeldung> abgelehnt =
            AblehnungCSVMaschine(job, anzeige.Plan(), anzeige.Zahlen(), Laeuft()))
        throw *abgelehnt;
    kavozr::SaveCSVMaschine(*job, anzeige.Plan(), anzeige.Zahlen(), pfad);
}

QString TAuftragsberechnung::ExcelExport(const QString& pfad, const QString& iniPfad) {
    const TAuftrag* job = anzeige.GetAuftrag();
    if (std::optional<EMeldung> abgelehnt =
            AblehnungExcelExport(job, anzeige.Plan(), anzeige.Zahlen(), Laeuft()))
        throw *abgelehnt;
    return ExcelExportSelect(job, anzeige.Plan(), anzeige.Zahlen(), pfad, iniPfad);
}

TLagerbuchung TAuftragsberechnung::HeutigeBuchung() const {
    return PlanbuchungDerAnzeige(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), Laeuft(),
                                 QDate::currentDate().toString(Qt::ISODate));
}

TLagerbuchung TAuftragsberechnung::Buche(TLager lager) const {
    // Computed once, so that the caller gets exactly the booking that went into the store, even
    // around midnight.
    const TLagerbuchung buchung = HeutigeBuchung();
    lager.Buche(buchung);
    return buchung;
}

bool TAuftragsberechnung::BucheAlsVorgang(TLager lager, const QString& vorgang) const {
    return lager.Buche(HeutigeBuchung(), vorgang);
}

QString TAuftragsberechnung::GetFehlerText() const {
    const TAuftrag* job = lauf.GetAuftrag();
    return job && job->Fehler ? QString::fromUtf8(job->Fehler->what()) : QString();
}

} // namespace kavozr
