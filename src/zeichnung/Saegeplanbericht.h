#pragma once

// The printable saw plan of a job's result plan: a header with the order, the machine and the
// figures of the plan, then per bar pattern its drawing, count and piece table with the output
// trays the workbook assigns; page numbers at the foot. One code path for printer and PDF.

#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"

#include <QString>

class QPagedPaintDevice;

namespace kavozr {

// What the caller knows of the computation beyond the job; the order's name and file come
// from the job.
struct TBerichtkopf {
    QString tiefe;  // search depth "S", "M" or "L"
    QString datum;
};

// Paints the report onto the device's pages, starting on its current page, numbers in zahlen's
// format; nothing without a job.
void DruckeSaegeplan(const TAuftrag* job, const TErgebnisplan& plan, const TZahlenformat& zahlen,
                     const TBerichtkopf& kopf, QPagedPaintDevice& geraet);

} // namespace kavozr
