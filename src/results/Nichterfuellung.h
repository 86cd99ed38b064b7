#pragma once

// A displayed plan that does not fulfil its order, told with its reason.

#include "base/Fehler.h"

#include <optional>

namespace kavozr {

class TErgebnisanzeige;

// "Auftrag nicht erfüllt!" and, on the next line, why, when the displayed plan leaves pieces
// missing; nullopt when it leaves none or no plan is displayed.
std::optional<EMeldung> AuftragNichtErfuellt(const TErgebnisanzeige& anzeige);

// The same message when the displayed plan cuts no bar at all: there is nothing to hand to the
// saw or to the workbook.
std::optional<EMeldung> LeererPlan(const TErgebnisanzeige& anzeige);

} // namespace kavozr
