#pragma once

// Reading a finished-length grid of the order panel into one group of the job.

#include "engine/Auftrag.h"
#include "order/Auftragswerte.h"
#include "order/TextTabelle.h"
#include "base/qt/Zahlenformat.h"

namespace kavozr {

// Fills `gruppe` (emptied first) from the grid's data rows: equal rows merged, angles
// checked against the saw's angle range (four-column grids only), cut schemas worked out with
// the profile and its material width. Throws EEingabefehler with the row and
// cell at fault (the grid's control name left to the caller): a count, length, ID or details
// text the gate refuses names its row and field, an angle the machine cannot cut or a schema
// that leaves no piece has its own message, every other fault the one message; the group
// then holds the rows read before.
void LeseFixlaengen(AFixLaengen& gruppe, const TTextTabelle& grid, const TSchnittvorgaben& vorgaben,
                    const TZahlenformat& zahlen);

// Index of the first entry equal to the row's working values in length, ID, both angles,
// schema and the five schema dimensions; -1 when there is none.
int FindeFixlaenge(const AFixLaengen& gruppe, const Tfixlaenge& werte);

} // namespace kavozr
