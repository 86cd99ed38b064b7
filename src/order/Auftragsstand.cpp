/*
 * Captures, compares and restores the state of an order, working on whole TAuftragsdaten values.
 */
#include "order/Auftragsstand.h"

#include "order/Auftragsdatei.h"

#include <tuple>

namespace kavozr {

QStringList Auftragstext(const TAuftragsdaten& daten) {
    // The tidying runs on a copy, so the caller's order stays as it is.
    TAuftragsdaten aufgeraeumt = daten;
    aufgeraeumt.BereinigeLagerlaengen(true);
    for (int gruppe = 1; gruppe <= 3; ++gruppe)
        aufgeraeumt.G_FixlExit(gruppe);
    QStringList zeilen;
    AuftragToStrings(aufgeraeumt, zeilen);
    return zeilen;
}

bool GleicherAuftrag(const TAuftragsdaten& a, const TAuftragsdaten& b) {
    const auto inhalt = [](const TAuftragsdaten& d) {
        return std::tie(d.E_ABez, d.E_ASL, d.EToleranz, d.E_WastToStock, d.cb_gehrung,
                        d.cb_profil, d.cb_anordnung, d.Abm, d.I_Profil, d.g_hsl, d.Fixl);
    };
    return inhalt(a) == inhalt(b);
}

void SetzeAuftrag(TAuftragsdaten& daten, const TAuftragsdaten& stand) {
    daten = stand;
    // Set after the assignment, which would otherwise leave the flag as the earlier state had it.
    daten.ACHanged = true;
}

} // namespace kavozr
