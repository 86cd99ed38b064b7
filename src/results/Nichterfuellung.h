#pragma once

// A result plan that does not fulfil its order, told with its reason.

#include "base/Fehler.h"
#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"

#include <optional>

namespace kavozr {

// "Auftrag nicht erfüllt!" and, on the next line, why, when the job's displayed plan
// (bdisplay) leaves pieces missing; nullopt when it leaves none or no plan is displayed.
std::optional<EMeldung> AuftragNichtErfuellt(const TAuftrag& job);

// The same message when the displayed plan cuts no bar at all: there is nothing to hand to the
// saw or to the workbook.
std::optional<EMeldung> LeererPlan(const TAuftrag& job);

// The same message, when a row of plan that cuts bars (an expert's edit) holds pieces that do
// not fit its bar, with the row's number and by how much the bar is overfull, or that the
// pieces cannot be cut on the machine at all; nullopt when every such row fits. Machine file,
// workbook, print, labels and booking refuse a plan with it.
std::optional<EMeldung> StabPasstNicht(const TAuftrag& job, const TErgebnisplan& plan,
                                       const TZahlenformat& zahlen);

} // namespace kavozr
