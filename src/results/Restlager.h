#pragma once

// The rule that decides whether a bar's remnant goes back to stock or is waste.

#include "base/Hundertstel.h"
#include "engine/Auftrag.h"

namespace kavozr {

// True when the remnant per bar (in hundredths) together with the clamping remnant reaches the
// order's threshold "Reste zurück ins Lager ab".
inline bool RestInsLager(const TAuftrag& job, long double rest) {
    return rest + InHundertstel(job.ber_rsl) >= InHundertstel(job.ber_waisttostock);
}

} // namespace kavozr
