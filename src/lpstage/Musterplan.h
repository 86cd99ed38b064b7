#pragma once

// Patterns of whole bars turned into a plan: laid out by the classic layout and summed like
// every classic plan.

#include "lpstage/Spaltengenerierung.h"

#include <map>
#include <memory>

namespace kavozr {

using TFestgelegt = std::map<TMuster, int32_t>; // pattern -> bars

// Each pattern one bar.
TFestgelegt Festgelegt(const std::vector<TMuster>& muster);

// The base plan's patterns, then the given ones without the pieces they deliver beyond the
// demand; null when the layout refuses a pattern or the plan is not complete.
std::unique_ptr<TBearbeitung> Musterplan(TAuftrag& job, const TBearbeitung& basis,
                                         const TZuschnittmodell& modell,
                                         const TFestgelegt& festgelegt);

} // namespace kavozr
