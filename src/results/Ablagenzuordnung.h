#pragma once

// Which output tray ("Ablage") each finished piece goes into while the bars are cut in
// displayed order: a length keeps its tray while bars with it follow, and a tray is emptied
// once its length's ordered quantity is cut.

#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"

#include <cstddef>
#include <cstdint>

namespace kavozr {

// Told of every step of the assignment.
class TAblagenfolge {
public:
    virtual ~TAblagenfolge() = default;
    // Row zeile of the plan (from 0), a row that cuts bars, is next.
    virtual void Muster(std::size_t zeile, const TPlanzeile& stab) = 0;
    // The pieces of finished length j per bar go into tray t; leerbar: with them the ordered
    // quantity is cut, the tray can be emptied.
    virtual void Gelegt(int j, int t, int32_t stueck, bool leerbar) = 0;
    // A pass over the pattern's lengths is done; another follows for the lengths left.
    virtual void DurchgangFertig() = 0;
};

// Assigns the pieces of every row of plan that cuts bars, in displayed order, to the job's
// trays (ber_ablageplaetze + 1). False when a pass places nothing: the trays do not suffice,
// and the assignment ends after that pass.
bool OrdneAblagenZu(const TAuftrag& job, const TErgebnisplan& plan, TAblagenfolge& folge);

} // namespace kavozr
