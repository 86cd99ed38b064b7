#include "engine/Berechnungslauf.h"

#include "engine/Bearbeitung.h"
#include "engine/Optimierung.h"
#include "engine/Schnellplan.h"
#include "base/Texte.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

namespace kavozr {

namespace {

void rufe(const std::function<void()>& f) {
    if (f)
        f();
}

// The quick plan for basis's open demand; null when it fails or adds no bar. Like the stage it
// is an addition: when its layout fails, the classic search reports the error.
std::unique_ptr<TBearbeitung> SchnellplanFuer(TBearbeitung& basis) {
    try {
        basis.FillSummen();
        std::unique_ptr<TBearbeitung> plan = Schnellplan(basis);
        return plan->tot_hl > basis.tot_hl ? std::move(plan) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A plan with the stage that found it and when, from the start of the run.
struct TFund {
    std::unique_ptr<TBearbeitung> plan;
    Planherkunft herkunft = Planherkunft::Keine;
    std::chrono::duration<double> gefunden{};
};

} // namespace

TBerechnungslauf::TBerechnungslauf(TAuftrag& auftrag, int maxtiefe,
                                   TLaufRueckmeldungen rueckmeldungen, TPlanstufe* vorstufe)
    : fAuftrag(auftrag), maxtiefe(maxtiefe), fSync(std::move(rueckmeldungen)), fVorstufe(vorstufe) {
}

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
    fAuftrag.stufenverzicht = ergebnis.verzicht;
    return std::move(ergebnis.plan);
}

void TBerechnungslauf::Execute() {
    TAuftrag& job = fAuftrag;
    const TAuftrag::Uhr::time_point start = TAuftrag::Uhr::now();
    job.StartedAt = start;
    DauerZumBesten = {};
    const auto jetzt = [&] { return TAuftrag::Uhr::now() - start; };
    const TBearbeitung* gezeigt = nullptr; // the plan shown last
    const auto zeige = [&] {
        gezeigt = job.bopt.get();
        rufe(fSync.DisplayBewertung);
    };
    const auto meldeBesten = [&] {
        DauerZumBesten = jetzt();
        zeige();
    };
    rufe(fSync.Started);

    const auto meldeFehler = [&](const std::exception& e) {
        job.Fehler = EMeldung(N_("Es ist ein Fehler bei der Berechnung aufgetreten:"), {},
                              std::string("\r\n\r\n") + e.what());
        rufe(fSync.DisplayFehler);
    };

    job.untergrenze = -1;
    job.suchschritte = 0;
    job.suchschritte_ende = std::numeric_limits<int64_t>::max();
    job.herkunft_bopt = Planherkunft::Keine;
    job.stufenverzicht = Stufenverzicht::Keiner;
    TBearbeitung* plan = job.bakt.get();
    if (plan)
        job.bopt.reset();
    job.bopt_prioverletzt.reset();
    // Who found the plan kept in bopt_prioverletzt, while the run put it there.
    const TBearbeitung* prioFund = nullptr;
    Planherkunft prioHerkunft = Planherkunft::Keine;
    const auto merkePrioverletzt = [&](std::unique_ptr<TBearbeitung> p, Planherkunft herkunft) {
        if (IstBessererPlan(*p, job.bopt_prioverletzt.get())) {
            job.bopt_prioverletzt = std::move(p);
            prioFund = job.bopt_prioverletzt.get();
            prioHerkunft = herkunft;
        }
    };
    const auto nimm = [&](TFund fund) {
        job.bopt = std::move(fund.plan);
        job.herkunft_bopt = fund.herkunft;
        DauerZumBesten = fund.gefunden;
        if (job.bopt.get() != gezeigt)
            zeige();
    };

    // Plans found before the classic search that compete with its plans only at the end, the
    // better of them kept: the quick plan, and on miter orders the stage's plan. The classic
    // search runs as it would without them.
    TFund vorab;
    const auto besserVorab = [&] {
        return vorab.plan && IstBessererPlan(*vorab.plan, job.bopt.get());
    };
    // Shows the best plan so far again; while it is held back, it stands in bopt meanwhile.
    const auto zeigeBesten = [&] {
        const bool tausch = besserVorab();
        if (tausch) {
            std::swap(job.bopt, vorab.plan);
            std::swap(job.herkunft_bopt, vorab.herkunft);
        }
        zeige();
        if (tausch) {
            std::swap(job.bopt, vorab.plan);
            std::swap(job.herkunft_bopt, vorab.herkunft);
        }
    };

    // With a stage the quick plan comes first and is shown at once. Each plan is shown with
    // the step that runs next.
    if (plan && fVorstufe) {
        job.laufschritt = Laufschritt::Schnellplan;
        std::unique_ptr<TBearbeitung> schnell = SchnellplanFuer(*plan);
        job.laufschritt = Laufschritt::Stufe;
        if (schnell) {
            if (schnell->CheckHLPrio()) {
                vorab = {std::move(schnell), Planherkunft::Schnellplan, jetzt()};
                DauerZumBesten = vorab.gefunden;
                zeigeBesten();
            } else {
                merkePrioverletzt(std::move(schnell), Planherkunft::Schnellplan);
            }
        }
    }

    std::unique_ptr<TBearbeitung> stufenplan = plan ? FuehreVorstufeAus(*plan) : nullptr;
    job.laufschritt = Laufschritt::Klassisch;
    // The stage's plan is held back as well, so that the classic search walks the path it
    // walks in classic mode and the run ends with the better of both. As the classic search's
    // bound it would cut off plans of the same consumption with better remnants, and on miter
    // orders (where the stage counts no shared cuts) plans that share cuts. It wins a tie
    // with the quick plan.
    if (stufenplan && !stufenplan->CheckHLPrio()) {
        merkePrioverletzt(std::move(stufenplan), Planherkunft::LP);
    } else if (stufenplan && (!vorab.plan || !IstBessererPlan(*vorab.plan, stufenplan.get()))) {
        vorab = {std::move(stufenplan), Planherkunft::LP, jetzt()};
        DauerZumBesten = vorab.gefunden;
        job.tot_optiter += 1;
    }
    // The stage's plan held back, or its bound, to which the window shows the gap.
    if (besserVorab() && (vorab.plan.get() != gezeigt || job.untergrenze >= 0))
        zeigeBesten();

    // A plan at the bound cannot be beaten in consumption: the run ends with it once the
    // classic search has had its first steps (see nachlaufAmZiel).
    const auto pruefeZiel = [&](const TBearbeitung* p) {
        if (p && ErreichtUntergrenze(job, *p))
            job.suchschritte_ende =
                std::min(job.suchschritte_ende, std::max(job.suchschritte, nachlaufAmZiel));
    };
    const auto amZiel = [&] { return job.suchschritte >= job.suchschritte_ende; };
    pruefeZiel(job.bopt.get());
    pruefeZiel(vorab.plan.get());

    if (plan && job.b_istneustart && !amZiel()) {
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
        TBearbeitung* opt = job.bopt.get(); // owned by job.bopt, kept across both passes
        // A plan of the classic search no better than the one shown is not shown.
        const std::function<void()> neueBesteLoesung = [&] {
            job.herkunft_bopt = Planherkunft::Klassisch;
            pruefeZiel(job.bopt.get());
            if (!besserVorab())
                meldeBesten();
        };
        try {
            for (const bool quick : {true, false}) {
                if (amZiel())
                    break;
                plan->Optimiere(neueBesteLoesung, quick, 4, maxtiefe, opt);
                if (job.bopt)
                    zeigeBesten();
            }
        } catch (const std::exception& e) {
            meldeFehler(e);
        }
        // Without a stage the quick plan is only the fallback of a search that ended without a
        // complete plan (time limit, stop): the classic search runs exactly as it always did.
        if (!fVorstufe && !job.Fehler && (!job.bopt || !job.bopt->tot_komplett)) {
            job.laufschritt = Laufschritt::Schnellplan;
            if (std::unique_ptr<TBearbeitung> schnell = SchnellplanFuer(*plan)) {
                if (!schnell->CheckHLPrio())
                    merkePrioverletzt(std::move(schnell), Planherkunft::Schnellplan);
                else if (IstBessererPlan(*schnell, job.bopt.get()))
                    nimm({std::move(schnell), Planherkunft::Schnellplan, jetzt()});
            }
        }
    }
    // The stage's plan keeps a tie, as it did when it was the classic search's bound.
    if (besserVorab() || (vorab.plan && vorab.herkunft == Planherkunft::LP && job.bopt &&
                          !IstBessererPlan(*job.bopt, vorab.plan.get())))
        nimm(std::move(vorab));
    // The priority rule refused every plan: the best plan that failed only that rule is better
    // than none.
    if (plan && !job.bopt && job.bopt_prioverletzt) {
        job.bopt = std::move(job.bopt_prioverletzt);
        // The classic search replaces a plan kept by the run only by a better one.
        job.herkunft_bopt = job.bopt.get() == prioFund ? prioHerkunft : Planherkunft::Klassisch;
        meldeBesten();
    }
    job.bopt_prioverletzt.reset();

    job.laufschritt = Laufschritt::Keiner;
    job.suchschritte_ende = std::numeric_limits<int64_t>::max(); // the expert searches' steps
    job.bakt.reset();
    ClearStabPool();
    job.StartedAt = {};
    Dauer = TAuftrag::Uhr::now() - start;
    rufe(fSync.Stopped);
}

} // namespace kavozr
