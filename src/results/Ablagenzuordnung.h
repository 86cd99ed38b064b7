#pragma once

// Which output tray ("Ablage") each finished piece goes into while the bars are cut in
// displayed order: a length keeps its tray while bars with it follow, and a tray is emptied
// once its length's ordered quantity is cut.

#include "results/Ergebnisanzeige.h"

#include <cstdint>

namespace kavozr {

// A bar row of G_V: its stock length and the number of bars cut with it.
struct TStabzeile {
    int hl;
    int32_t anzahl;
};

// Read from the last stock-length cell of the row that is not "X"; none for a row without a
// positive bar count there (candidates, a count of 0).
std::optional<TStabzeile> Stabzeile(const TErgebnisanzeige& anzeige, int zeile);

// Told of every step of the assignment.
class TAblagenfolge {
public:
    virtual ~TAblagenfolge() = default;
    // The bar row zeile is next.
    virtual void Muster(int zeile, const TStabzeile& stab) = 0;
    // The pieces of finished length j per bar go into tray t; leerbar: with them the ordered
    // quantity is cut, the tray can be emptied.
    virtual void Gelegt(int j, int t, int32_t stueck, bool leerbar) = 0;
    // A pass over the pattern's lengths is done; another follows for the lengths left.
    virtual void DurchgangFertig() = 0;
};

// Assigns the pieces of every bar row of anzeige's grid, in displayed order, to the job's
// trays (ber_ablageplaetze + 1). False when a pass places nothing: the trays do not suffice,
// and the assignment ends after that pass.
bool OrdneAblagenZu(const TErgebnisanzeige& anzeige, TAblagenfolge& folge);

} // namespace kavozr
