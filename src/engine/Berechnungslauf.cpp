#include "engine/Berechnungslauf.h"

#include "engine/Bearbeitung.h"
#include "engine/Optimierung.h"
#include "base/Texte.h"

#include <exception>
#include <string>
#include <utility>

namespace kavozr {

namespace {

void rufe(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

TBerechnungslauf::TBerechnungslauf(TAuftrag& auftrag, int maxtiefe,
                                   TLaufRueckmeldungen rueckmeldungen, TPlanstufe* vorstufe)
    : fAuftrag(auftrag), maxtiefe(maxtiefe), fSync(std::move(rueckmeldungen)),
      fVorstufe(vorstufe) {}

std::unique_ptr<TBearbeitung> TBerechnungslauf::FuehreVorstufeAus(TBearbeitung& basis) {
    if (!fVorstufe || IstLaufZuEnde(fAuftrag))
        return nullptr;
    basis.FillSummen();
    TStufenergebnis ergebnis;
    try {
        ergebnis = fVorstufe->Berechne(fAuftrag, basis);
    } catch (const std::exception&) {
        // The stage is an addition: when it fails, the classic search still gives a plan.
        return nullptr;
    }
    if (ergebnis.untergrenze)
        fAuftrag.untergrenze = *ergebnis.untergrenze;
    return std::move(ergebnis.plan);
}

void TBerechnungslauf::Execute() {
    TAuftrag& job = fAuftrag;
    const TAuftrag::Uhr::time_point start = TAuftrag::Uhr::now();
    job.StartedAt = start;
    DauerZumBesten = {};
    const auto meldeBesten = [&] {
        DauerZumBesten = TAuftrag::Uhr::now() - start;
        rufe(fSync.DisplayBewertung);
    };
    rufe(fSync.Started);

    const auto meldeFehler = [&](const std::exception& e) {
        job.Fehler = EMeldung(N_("Es ist ein Fehler bei der Berechnung aufgetreten:"), {},
                              std::string("\r\n\r\n") + e.what());
        rufe(fSync.DisplayFehler);
    };

    job.untergrenze = -1;
    job.herkunft_bopt = Planherkunft::Keine;
    TBearbeitung* plan = job.bakt.get();
    std::unique_ptr<TBearbeitung> stufenplan = plan ? FuehreVorstufeAus(*plan) : nullptr;
    if (plan && job.b_istneustart) {
        try {
            plan->FillSummen();
            plan->Kandidaten(maxtiefe, KandidatenNeustart);
        } catch (const std::exception& e) {
            meldeFehler(e);
            job.bakt.reset();
            plan = nullptr;
        }
    }

    if (plan) {
        job.bopt.reset();
        job.bopt_prioverletzt.reset();
        TBearbeitung* opt = nullptr; // owned by job.bopt, kept across both passes
        const auto nimmStufenplan = [&](std::unique_ptr<TBearbeitung> stufenbester) {
            job.bopt = std::move(stufenbester);
            job.herkunft_bopt = Planherkunft::LP;
            meldeBesten();
            job.tot_optiter += 1;
        };
        // With miter cuts the stage counts no shared cuts: its plans leave more remnant than
        // the classic search's of the same consumption, and as the classic search's bound they
        // cut off the plans that share cuts (its estimate of what is left open is a whole bar).
        // There the classic search runs as it does alone, and the stage's plan comes last.
        std::unique_ptr<TBearbeitung> stufenplanZuletzt;
        if (stufenplan) {
            if (!stufenplan->CheckHLPrio()) {
                // Kept to tell at the end whether a classic plan replaced it.
                job.bopt_prioverletzt = TBearbeitung::CreateCopy(*stufenplan, true, false);
            } else if (job.ber_usegehrung) {
                stufenplanZuletzt = std::move(stufenplan);
            } else {
                nimmStufenplan(std::move(stufenplan));
                opt = job.bopt.get();
            }
        }
        const std::function<void()> neueBesteLoesung = [&] {
            job.herkunft_bopt = Planherkunft::Klassisch;
            meldeBesten();
        };
        try {
            for (const bool quick : {true, false}) {
                // A plan at the bound cannot be beaten in consumption.
                if (!quick && !job.ber_usegehrung && job.bopt &&
                    ErreichtUntergrenze(job, *job.bopt))
                    break;
                plan->Optimiere(neueBesteLoesung, quick, 4, maxtiefe, opt);
                if (job.bopt)
                    rufe(fSync.DisplayBewertung);
            }
        } catch (const std::exception& e) {
            meldeFehler(e);
        }
        if (stufenplanZuletzt && IstBessererPlan(*stufenplanZuletzt, job.bopt.get()))
            nimmStufenplan(std::move(stufenplanZuletzt));
        // The priority rule refused every plan: the best plan that failed only that rule
        // is better than none.
        if (!job.bopt && job.bopt_prioverletzt) {
            job.bopt = std::move(job.bopt_prioverletzt);
            // The classic search replaces it only by a better plan.
            job.herkunft_bopt = stufenplan && !IstBessererPlan(*job.bopt, stufenplan.get())
                                    ? Planherkunft::LP
                                    : Planherkunft::Klassisch;
            meldeBesten();
        }
        job.bopt_prioverletzt.reset();
    }

    job.bakt.reset();
    ClearStabPool();
    job.StartedAt = {};
    Dauer = TAuftrag::Uhr::now() - start;
    rufe(fSync.Stopped);
}

} // namespace kavozr
