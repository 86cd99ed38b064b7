#pragma once

// The rows of a piece list taken into a finished-length group of the order.

#include "order/Auftragsdaten.h"
#include "order/Stueckliste.h"

#include <vector>

namespace kavozr {

// Replaces the group's rows by the pieces, or appends them, in the grid's layout and the
// user's number format; then the grid is tidied and sorted as after a paste.
void FixlaengenUebernehmen(TAuftragsdaten& daten, int gruppe,
                           const std::vector<TStueckzeile>& zeilen, bool anhaengen);

// The pieces become all finished lengths of the order: group 1 holds them, groups 2 and 3
// are emptied and hidden.
void FixlaengenErsetzen(TAuftragsdaten& daten, const std::vector<TStueckzeile>& zeilen);

} // namespace kavozr
