#pragma once

// An order's profile as the store files it, and the store's bars taken into the order's
// stock grid.

#include "engine/Auftrag.h"
#include "masterdata/Lagerdatensatz.h"
#include "order/Auftragsdaten.h"

#include <optional>
#include <vector>

namespace kavozr {

// The order panel's profile and dimensions as order assembly reads them: dimensions the
// profile lacks are 0. A missing dimension is refused (EEingabefehler at its edit); nullopt
// when no profile is chosen.
std::optional<TLagerprofil> ProfilDesAuftrags(const TAuftragsdaten& daten);

// The same profile, or the refusal "Die Angabe zum Profil fehlt!" at the profile box.
TLagerprofil LagerprofilDesAuftrags(const TAuftragsdaten& daten);

// The profile of an assembled job.
TLagerprofil LagerprofilDesJobs(const TAuftrag& a);

// The store's bars as stock rows, in place of the rows there or after them: stock lengths
// plain, remnants as priority stock so that the optimiser uses them first. Marks the order
// changed.
void UebernimmLagerbestand(TAuftragsdaten& daten, const std::vector<TLagerbestand>& bestand,
                           bool anhaengen);

} // namespace kavozr
