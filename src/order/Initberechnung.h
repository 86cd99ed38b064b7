#pragma once

// Order assembly: the order panel validated field by field and written into the job.

#include "engine/Auftrag.h"
#include "masterdata/Maschinendatensatz.h"
#include "order/Auftragsdaten.h"
#include "order/Laufoptionen.h"

#include <memory>

namespace kavozr {

// Tidies the grids, validates the order against the machine row (NR 0: no machine), reads it
// into typed order values and builds the job from them and the run options (BaueAuftrag),
// creating the job when there is none. The first fault throws EMeldung with its one message
// (EEingabefehler where an entry is at fault); the job is then left as it was.
//
// Here the order side ends: the caller hands the job to the result frame, which shows its
// evaluation and prepares the engine arrays (InitData, FillArrays), and clears ACHanged once
// all of that has succeeded.
void Initberechnung(TAuftragsdaten& daten, const TMaschinendatensatz& maschine,
                    const TLaufoptionen& optionen, std::unique_ptr<TAuftrag>& a);

} // namespace kavozr
