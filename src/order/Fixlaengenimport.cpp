/*
 * Writes pieces into the order's finished-length grids; replacing everything empties groups 2 and
 * 3 first and then fills group 1 like a single import.
 */
#include "order/Fixlaengenimport.h"

#include "order/Fixlaengentabelle.h"

namespace kavozr {

void FixlaengenUebernehmen(TAuftragsdaten& daten, int gruppe,
                           const std::vector<TStueckzeile>& zeilen, bool anhaengen) {
    TTextTabelle& grid = daten.Gruppe(gruppe).Grid;
    // Emptying leaves one blank data row above the new pieces; the tidying in G_FixlExit removes
    // it.
    if (!anhaengen)
        LeereFixlTabelle(grid);
    for (const TStueckzeile& z : zeilen)
        grid.AppendRow(
            NeueFixlZeile(grid, daten.Zahlen, z.Anzahl, z.Laenge, z.Winkel2, z.Winkel1, z.ID));
    daten.G_FixlExit(gruppe);
    daten.ACHanged = true;
}

void FixlaengenErsetzen(TAuftragsdaten& daten, const std::vector<TStueckzeile>& zeilen) {
    for (const int nr : {2, 3}) {
        LeereFixlTabelle(daten.Gruppe(nr).Grid);
        daten.Gruppe(nr).Sichtbar = false;
    }
    daten.UpdateFixlGroups();
    FixlaengenUebernehmen(daten, 1, zeilen, false);
}

} // namespace kavozr
