#pragma once

// The standard saw plan workbook of the displayed result: sheet "Optimierung", a copy of the
// result grids with identifiers and cutting instructions, and sheet "Sägeplan", the bars with
// the assignment of their pieces to the output trays.

#include "results/Ergebnisanzeige.h"
#include "results/ExcelMappe.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kavozr {

// A bar row of G_V: its stock length and the number of bars cut with it.
struct TStabzeile {
    int hl;
    int32_t anzahl;
};

// Read from the last stock-length cell of the row that is not "X"; none for a row without a
// positive bar count there (candidates, a count of 0).
std::optional<TStabzeile> Stabzeile(const TErgebnisanzeige& anzeige, int zeile);

// Builds the workbook for anzeige's job. When the trays do not suffice for a bar pattern, the
// sheet ends with the message, which is also returned in meldung (empty otherwise).
TExcelMappe ExcelMappeStandard(const TErgebnisanzeige& anzeige, QString& meldung);

} // namespace kavozr
