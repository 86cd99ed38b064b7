#pragma once

// The standard saw plan workbook of a result plan: sheet "Optimierung", the plan as the result
// grids show it with identifiers and cutting instructions, and sheet "Sägeplan", the bars with
// the assignment of their pieces to the output trays.

#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"
#include "results/ExcelMappe.h"

#include <QString>

namespace kavozr {

// Builds the workbook of job's plan, numbers in zahlen's format. When the trays do not suffice
// for a bar pattern, the sheet ends with the message, which is also returned in meldung (empty
// otherwise).
TExcelMappe ExcelMappeStandard(const TAuftrag& job, const TErgebnisplan& plan,
                               const TZahlenformat& zahlen, QString& meldung);

} // namespace kavozr
