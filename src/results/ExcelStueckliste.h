#pragma once

// The customer's saw plan workbook: one sheet "Sägeplan" with one line per piece to cut, bar
// by bar in displayed order.

#include "results/Ergebnisanzeige.h"
#include "results/ExcelMappe.h"

namespace kavozr {

TExcelMappe ExcelMappeStueckliste(const TErgebnisanzeige& anzeige);

} // namespace kavozr
