#pragma once

// Rounding an LP optimum up to a consumption that whole bars can make.

#include <cstdint>
#include <utility>
#include <vector>

namespace kavozr {

// The smallest sum of whole bars (length, bars at most) that is at least ziel. Enumerates the
// bar counts while that stays small; beyond, ziel rounded up to a multiple of the lengths'
// greatest common divisor. A valid bound either way: no plan consumes a sum between ziel and
// the result.
int64_t KleinsteStabsumme(std::vector<std::pair<int64_t, int32_t>> staebe, int64_t ziel);

} // namespace kavozr
