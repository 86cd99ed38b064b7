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

// The same message, when a bar row of the grid (an expert's edit) holds pieces that do not fit
// its bar, with the row's number and by how much the bar is overfull, or that the pieces
// cannot be cut on the machine at all; nullopt when every bar row fits. Machine file,
// workbook, print, labels and booking refuse a plan with it.
std::optional<EMeldung> StabPasstNicht(const TErgebnisanzeige& anzeige);

} // namespace kavozr
