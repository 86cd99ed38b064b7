#pragma once

// The standard saw plan workbook of the displayed result: sheet "Optimierung", a copy of the
// result grids with identifiers and cutting instructions, and sheet "Sägeplan", the bars with
// the assignment of their pieces to the output trays.

#include "results/Ablagenzuordnung.h"
#include "results/Ergebnisanzeige.h"
#include "results/ExcelMappe.h"

#include <QString>

namespace kavozr {

// Builds the workbook for anzeige's job. When the trays do not suffice for a bar pattern, the
// sheet ends with the message, which is also returned in meldung (empty otherwise).
TExcelMappe ExcelMappeStandard(const TErgebnisanzeige& anzeige, QString& meldung);

} // namespace kavozr
