#pragma once

// Order assembly: the order panel validated field by field and written into the job.

#include "engine/Auftrag.h"
#include "masterdata/Maschinendatensatz.h"
#include "order/Auftragsdaten.h"

#include <cstdint>
#include <memory>

namespace kavozr {

// Tidies the grids, validates the order against the machine row (NR 0: no machine) and
// writes settings, machine values, profile, stock and finished lengths into the job, created
// when there is none; the previous best and displayed plans are dropped. The first fault
// throws EMeldung with its one message; fields written before it keep their new values.
//
// Here the order side ends: the caller hands the job to the result frame, which shows its
// evaluation and prepares the engine arrays (InitData, FillArrays), and clears ACHanged once
// all of that has succeeded.
void Initberechnung(TAuftragsdaten& daten, const TMaschinendatensatz& maschine, int32_t FMaxTime,
                    int32_t FMaxIter, std::unique_ptr<TAuftrag>& a);

} // namespace kavozr
