#pragma once

// A complete plan in a fraction of a second, so that a run has a plan before any search: bars
// filled longest piece first through the bar layout, priority stock before the other stock,
// each bar cut from the stock length it leaves the least remnant of.

#include "engine/Bearbeitung.h"

#include <memory>

namespace kavozr {

// basis's patterns followed by patterns for the demand it leaves open (basis has its totals).
// Every pattern is laid out by TStab and keeps the rules of the combination search's candidates
// (lengths per bar and full bars by "Kürzen bis", output trays); the plan is incomplete where no
// stock left holds a missing piece under them. Does not poll the stop flag or the clock: it is
// the plan a stopped run still ends with.
std::unique_ptr<TBearbeitung> Schnellplan(const TBearbeitung& basis);

} // namespace kavozr
