#pragma once

// Rounding an LP optimum up to a consumption that whole bars can make, and the bound in the
// unit consumption is shown in.

#include "engine/Bearbeitung.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kavozr {

// The smallest sum of whole bars (length, bars at most) that is at least ziel. Enumerates the
// bar counts while that stays small; beyond, ziel rounded up to a multiple of the lengths'
// greatest common divisor. A valid bound either way: no plan consumes a sum between ziel and
// the result.
int64_t KleinsteStabsumme(std::vector<std::pair<int64_t, int32_t>> staebe, int64_t ziel);

// One stock length as bars on hand: usable and physical length of a bar, bars at most.
struct TStabvorrat {
    int64_t nutzbar = 0, physisch = 0;
    int32_t anzahl = 0;
};

// The least physical length of bars on hand whose usable lengths add up to ziel or more.
// Enumerates the bar counts while that stays small; beyond, the least that fractions of bars
// could make, the best ratio of physical to usable length first. A valid bound either way.
int64_t KleinsterVerbrauch(std::vector<TStabvorrat> staebe, int64_t ziel);

// The job's bound (usable length, 1/100 mm) as physical stock length, the unit in which
// consumption is shown: no plan's bars hold the bound in less. It assumes nothing of the
// deductions (trim, clamping remnant, kerf, tolerance) a bar loses.
long double UntergrenzeLagerlaenge(const TAuftrag& job);

// Whether plan is complete and its bars' physical length meets the job's bound in stock length
// (UntergrenzeLagerlaenge, which the caller has at hand): no plan of the order consumes less
// stock.
bool IstBewiesenOptimal(const TAuftrag& job, const TBearbeitung& plan,
                        long double untergrenzeLagerlaenge);

} // namespace kavozr
