#pragma once

// Why a plan does not fulfil its order: a finished length that no stock length can take, or
// stock that runs out.

#include "base/Fehler.h"
#include "engine/Bearbeitung.h"

#include <optional>

namespace kavozr {

// The reason, when the plan leaves pieces missing; nullopt when none is missing (pieces
// delivered over are no shortfall). The first finished length that fits on no stock length of
// the order on its own (too long, or angles the saw cannot cut) is named; otherwise the pieces
// and millimetres that the stock on hand does not cover.
std::optional<EMeldung> GrundDerNichterfuellung(const TBearbeitung& plan);

} // namespace kavozr
