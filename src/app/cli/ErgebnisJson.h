#pragma once

// The one writer of a run's result as JSON, for `kavozr-cli solve` and `compute --json`:
// totals and patterns of the plan in engine units, the run's bound, its improvements and
// times, and for compute the plan's figures in mm.

#include "engine/Auftrag.h"
#include "engine/Bearbeitung.h"

#include <QByteArray>

namespace kavozr::cli {

struct TLaufdauer {
    double Sekunden = 0;          // the whole run
    double SekundenZumBesten = 0; // from its start to the last new best plan
};

// plan null: the job's empty plan, which the engine builds on the job. mitKennzahlen adds
// "figures".
QByteArray ErgebnisJson(TAuftrag& job, const TBearbeitung* plan, TLaufdauer dauer,
                        bool mitKennzahlen);

} // namespace kavozr::cli
