#include "results/Auftragsberechnung.h"

#include "engine/Bearbeitung.h"
#include "order/Auftragsdatei.h"
#include "order/Initberechnung.h"
#include "base/qt/Textdatei.h"
#include "results/MaschinenCSV.h"

namespace kavozr {

TAuftragsberechnung::TAuftragsberechnung(const QLocale& locale)
    : daten(TZahlenformat(locale)), anzeige(lauf, locale) {}

QString TAuftragsberechnung::LadeDatei(const QString& pfad) {
    const QStringList zeilen = LeseTextdatei(pfad);
    int zeile = 0;
    const QString fehler = LadeAuftragsdaten(daten, zeilen, zeile);
    if (fehler.isEmpty())
        daten.BereinigeLagerlaengen(true);
    return fehler;
}

void TAuftragsberechnung::Berechnung(const TMaschinendatensatz& maschine, int32_t maxTime,
                                     int32_t maxIter) {
    Initberechnung(daten, maschine, maxTime, maxIter, a);
    anzeige.UpdateDisplayBewertung(a.get());
    lauf.InitData(a.get(), true);
    lauf.FillKBisBox(false);
    anzeige.init_grid_texts();
    anzeige.Summieren();
    daten.ACHanged = false;
}

void TAuftragsberechnung::StarteBerechnung(int depthIndex,
                                           const std::function<void()>& neuerBesterPlan) {
    BereiteBerechnungVor(depthIndex);
    Rechne(neuerBesterPlan);
}

void TAuftragsberechnung::BereiteBerechnungVor(int depthIndex) {
    lauf.cb_rechentiefe.ItemIndex = depthIndex;
    lauf.FillKBisBox(true);
    TAuftrag& job = *lauf.GetAuftrag();
    job.ber_ablageplaetze = lauf.cb_ablageplaetze.ItemIndex;
    job.ber_kbisitemindex = lauf.CB_KBIS.ItemIndex;
    job.bakt = std::make_unique<TBearbeitung>(&job);
    anzeige.LadeBewertung(*job.bakt);
    job.bakt->FillSummen();
    job.bopt.reset();
    job.b_Terminated = false;
    job.b_istneustart = false;
}

void TAuftragsberechnung::Rechne(const std::function<void()>& neuerBesterPlan) {
    TAuftrag& job = *lauf.GetAuftrag();
    TLaufRueckmeldungen rueckmeldungen;
    rueckmeldungen.DisplayBewertung = [&] {
        if (!job.bopt)
            return;
        anzeige.ShowPlan(*job.bopt);
        if (neuerBesterPlan)
            neuerBesterPlan();
    };
    TBerechnungslauf berechnung(job, lauf.GetRechentiefe(), rueckmeldungen);
    berechnung.Execute();
    Sekunden = berechnung.Dauer.count();
    SekundenZumBesten = berechnung.DauerZumBesten.count();
}

QString TAuftragsberechnung::CheckCanSaveCSVMaschine() const {
    return kavozr::CheckCanSaveCSVMaschine(anzeige);
}

void TAuftragsberechnung::SaveCSVMaschine(const QString& pfad) {
    kavozr::SaveCSVMaschine(anzeige, pfad);
}

QString TAuftragsberechnung::GetFehlerText() const {
    return lauf.GetFehlerText();
}

} // namespace kavozr
