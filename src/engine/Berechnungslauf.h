#pragma once

// One computation run over a job: with a stage the quick plan and the stage's plan first, then
// the initial combination search and the improvement in quick and in full mode. The run ends
// soon after its best plan meets the stage's bound. It runs in the caller's thread; the caller
// decides which thread that is. The four notifications are plain calls made from that thread,
// and the run waits while each of them runs, so the receiver may read the job's best plan
// without a lock.

#include "engine/Auftrag.h"
#include "engine/Planstufe.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace kavozr {

struct TLaufRueckmeldungen {
    std::function<void()> Started;
    std::function<void()> DisplayBewertung; // a new best plan, and the best plan after each pass
    std::function<void()> DisplayFehler;    // the job's Fehler holds the error
    std::function<void()> Stopped;
};

class TBerechnungslauf {
public:
    // maxtiefe: the computation depth of the combination search (2000, 20000 or 100000).
    // vorstufe (not owned; null: the classic search alone) runs after the quick plan. Both
    // plans are held back and compete with the classic search's only at the end, so the
    // classic search walks the same path as without them; the stage's plan keeps a tie. A plan
    // at the stage's bound ends the run. Without a stage the quick plan is taken only at the
    // end, when the classic search ended without a complete plan.
    TBerechnungslauf(TAuftrag& auftrag, int maxtiefe, TLaufRueckmeldungen rueckmeldungen,
                     TPlanstufe* vorstufe = nullptr);

    // Works on the job's bakt (destroyed at the end); starts with a fresh combination search
    // when b_istneustart. Stops early when b_Terminated is set.
    void Execute();

    // The stage's plan for basis's open demand, or null; records its bound in the job.
    std::unique_ptr<TBearbeitung> FuehreVorstufeAus(TBearbeitung& basis);

    TAuftrag& fAuftrag;
    const int maxtiefe;
    // Once a plan meets the bound, the run ends as soon as the classic search has made this
    // many steps (Kombinationssuche): on small orders its whole search, which may still find
    // smaller remnants, on large ones well under a second.
    int64_t nachlaufAmZiel = int64_t{1} << 20;
    TLaufRueckmeldungen fSync;
    TPlanstufe* const fVorstufe;
    // Measured by Execute: the whole run, and from its start to the last new best plan.
    std::chrono::duration<double> Dauer{}, DauerZumBesten{};
};

} // namespace kavozr
