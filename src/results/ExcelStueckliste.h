#pragma once

// The customer's saw plan workbook: one sheet "Sägeplan" with one line per piece to cut, bar
// by bar in displayed order.

#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"
#include "results/ExcelMappe.h"

namespace kavozr {

TExcelMappe ExcelMappeStueckliste(const TAuftrag& job, const TErgebnisplan& plan,
                                  const TZahlenformat& zahlen);

} // namespace kavozr
