#pragma once

// Rounding an LP optimum up to a consumption that whole bars can make.

#include "engine/Auftrag.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kavozr {

// The smallest sum of whole bars (length, bars at most) that is at least ziel. Enumerates the
// bar counts while that stays small; beyond, ziel rounded up to a multiple of the lengths'
// greatest common divisor. A valid bound either way: no plan consumes a sum between ziel and
// the result.
int64_t KleinsteStabsumme(std::vector<std::pair<int64_t, int32_t>> staebe, int64_t ziel);

// The job's bound on usable length (1/100 mm) turned into whole stock length, the unit in which
// consumption is shown: every bar loses the same deductions (trim, clamping remnant, kerf,
// tolerance), a plan needs at least as many bars as the longest usable length takes to hold
// the bound, and what it consumes is a sum of whole bars on hand.
long double UntergrenzeLagerlaenge(const TAuftrag& job);

} // namespace kavozr
