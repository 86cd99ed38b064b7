#pragma once

// The LP stage of a run: column generation over the open demand gives a lower bound of the
// consumption and, by a rounding dive, a plan of whole bars, laid out and summed like every
// classic plan.

#include "engine/Planstufe.h"

namespace kavozr {

class TLPStufe : public TPlanstufe {
public:
    TStufenergebnis Berechne(TAuftrag& job, const TBearbeitung& basis) override;
};

} // namespace kavozr
