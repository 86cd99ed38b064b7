#pragma once

// The result plan as the cells of a grid: the columns for a job, the text of each cell, and
// the bar pattern grid and sums grid drawn from a plan. The result view shows these grids;
// the machine file and the workbook write the same texts.

#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"
#include "results/Planzahlen.h"
#include "results/Zellraster.h"

#include <QString>

namespace kavozr {

// "Nr.", one column per stock length, "Max LL", one per finished length, "Rest/LL".
struct TPlanspalten {
    explicit TPlanspalten(const TAuftrag* job)
        : anzprodl(job ? job->anzprodl : 0), anzfixl(job ? job->anzfixl : 0) {}

    int MaxLL() const { return anzprodl + 1; }
    int Fixl(int j) const { return anzprodl + 1 + j; }
    int Rest() const { return anzprodl + anzfixl + 2; }
    int Anzahl() const { return Rest() + 1; }

    int anzprodl, anzfixl;
};

// The text of a row's cell: the pattern number, "X" under the other stock lengths, the
// counts (an empty cell for none) and the remnant.
QString Zelltext(const TAuftrag& job, const TPlanzeile& zeile, int spalte,
                 const TZahlenformat& zahlen);

// The header of a column; several finished-length groups add the group's name.
QString Kopftext(const TAuftrag* job, int spalte, const TZahlenformat& zahlen);

// Header row and one row per plan row (none without a job), at least one empty row; column
// widths stay.
void ZeichnePlan(TZellraster& G_V, const TAuftrag* job, const TErgebnisplan& plan,
                 const TZahlenformat& zahlen);

// Row "Verplant" and row "Rest": per stock length and finished length what is planned and
// what is left of the order, the remnants of all bars under "Rest/LL"; only the row names
// without a job.
void ZeichneSummen(TZellraster& G_S, const TAuftrag* job, const TPlanzahlen& summen,
                   const TZahlenformat& zahlen);

} // namespace kavozr
