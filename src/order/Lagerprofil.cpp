/*
 * Carries profile and stock data between the order panel, the store and the job. ProfilDesAuftrags
 * does the reading and checking, and LagerprofilDesAuftrags merely turns its nullopt into a
 * refusal.
 */
#include "order/Lagerprofil.h"

#include "base/Texte.h"
#include "order/Eingabefehler.h"
#include "order/Profilliste.h"

namespace kavozr {

std::optional<TLagerprofil> ProfilDesAuftrags(const TAuftragsdaten& daten) {
    if (daten.cb_profil < 0)
        return std::nullopt;
    TLagerprofil p;
    p.Profil = static_cast<int32_t>(ProfilListe()[daten.cb_profil].Nr);
    // The first dimension is read even if its edit is hidden. Unreadable text becomes 0, which the
    // next loop refuses when the dimension is mandatory.
    for (int i = 0; i < 4; ++i)
        if (i == 0 || daten.Abm[i].Sichtbar)
            p.Abm[i] = daten.Zahlen.ZahlOder(daten.Abm[i].nnAbm, 0);
    // Here i counts from 1 like the edit names: Vierkantrohr needs three dimensions, so an empty
    // third one is reported at nnAbm3.
    for (int i = 1; i <= PflichtAbmessungen(static_cast<Profilart>(p.Profil)); ++i)
        if (p.Abm[i - 1] == 0)
            throw EEingabefehler(EMeldung(N_("Es sind nicht alle Abmessungen zum Profil angegeben.")),
                                 {QStringLiteral("nnAbm%1").arg(i)});
    return p;
}

TLagerprofil LagerprofilDesAuftrags(const TAuftragsdaten& daten) {
    if (auto p = ProfilDesAuftrags(daten))
        return *p;
    throw EEingabefehler(EMeldung(N_("Die Angabe zum Profil fehlt!")), {QStringLiteral("cb_profil")});
}

TLagerprofil LagerprofilDesJobs(const TAuftrag& a) {
    // The job keeps its dimensions at indices 1 to 4, TLagerprofil at 0 to 3.
    return {static_cast<int32_t>(a.profil_nr), {a.abm[1], a.abm[2], a.abm[3], a.abm[4]}};
}

void UebernimmLagerbestand(TAuftragsdaten& daten, const std::vector<TLagerbestand>& bestand,
                           bool anhaengen) {
    if (!anhaengen)
        daten.g_hsl.SetRowCount(0);
    for (const TLagerbestand& b : bestand) {
        const int zeile = daten.LagerzeileHinzufuegen();
        daten.g_hsl.SetCell(NxC_Anzahl, zeile, QString::number(b.Anzahl));
        daten.g_hsl.SetCell(NxC_Laenge, zeile, daten.Zahlen.Kurz(InMillimeter(b.Laenge)));
        daten.g_hsl.SetCell(NxC_Prio, zeile, PrioText(b.Rest));
    }
    daten.ACHanged = true;
}

} // namespace kavozr
