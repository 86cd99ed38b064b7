#pragma once

// A stage that a run may ask for a plan before its classic search: it completes the demand a
// plan leaves open and says how little stock any plan can consume. Stages live above the
// engine; the run only knows this interface.

#include "engine/Bearbeitung.h"

#include <memory>
#include <optional>

namespace kavozr {

struct TStufenergebnis {
    std::unique_ptr<TBearbeitung> plan; // the base plan's patterns and the stage's; null: none
    // Lowest tot_hlmm any plan of the order can reach, whatever it decides first, 1/100 mm;
    // none: unknown.
    std::optional<long double> untergrenze;
    Stufenverzicht verzicht = Stufenverzicht::Keiner;
};

class TPlanstufe {
public:
    virtual ~TPlanstufe() = default;
    // Works on the demand basis leaves open (basis has its totals); polls the job's stop flag
    // and limits between its steps.
    virtual TStufenergebnis Berechne(TAuftrag& job, const TBearbeitung& basis) = 0;
};

// Whether plan is complete and its usable length (tot_hlmm, by which plans are compared)
// meets the job's bound: no plan consumes less of it. The program calls a plan optimal by
// the stock length it uses (IstBewiesenOptimal).
inline bool ErreichtUntergrenze(const TAuftrag& job, const TBearbeitung& plan) {
    return plan.tot_komplett && job.untergrenze >= 0 && plan.tot_hlmm <= job.untergrenze;
}

} // namespace kavozr
