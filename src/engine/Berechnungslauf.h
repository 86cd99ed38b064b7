#pragma once

// One computation run over a job: the initial combination search, then the improvement in
// quick and in full mode. It runs in the caller's thread; the caller decides which thread
// that is. The four notifications are plain calls made from that thread, and the run waits
// while each of them runs, so the receiver may read the job's best plan without a lock.

#include "engine/Auftrag.h"

#include <chrono>
#include <functional>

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
    TBerechnungslauf(TAuftrag& auftrag, int maxtiefe, TLaufRueckmeldungen rueckmeldungen);

    // Works on the job's bakt (destroyed at the end); starts with a fresh combination search
    // when b_istneustart. Stops early when b_Terminated is set.
    void Execute();

    TAuftrag& fAuftrag;
    const int maxtiefe;
    TLaufRueckmeldungen fSync;
    // Measured by Execute: the whole run, and from its start to the last new best plan.
    std::chrono::duration<double> Dauer{}, DauerZumBesten{};
};

} // namespace kavozr
