#include "engine/Berechnungslauf.h"

#include "engine/Bearbeitung.h"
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
                                   TLaufRueckmeldungen rueckmeldungen)
    : fAuftrag(auftrag), maxtiefe(maxtiefe), fSync(std::move(rueckmeldungen)) {}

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

    TBearbeitung* plan = job.bakt.get();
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
        const std::function<void()> neueBesteLoesung = meldeBesten;
        try {
            for (const bool quick : {true, false}) {
                plan->Optimiere(neueBesteLoesung, quick, 4, maxtiefe, opt);
                if (job.bopt)
                    rufe(fSync.DisplayBewertung);
            }
        } catch (const std::exception& e) {
            meldeFehler(e);
        }
        // The priority rule refused every plan: the best plan that failed only that rule
        // is better than none.
        if (!job.bopt && job.bopt_prioverletzt) {
            job.bopt = std::move(job.bopt_prioverletzt);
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
