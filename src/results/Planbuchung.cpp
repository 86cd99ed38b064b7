/*
 * Derives a store booking from a plan and words it for the user. PlanbuchungDerAnzeige first
 * refuses what must not be booked, then loads the result rows into a plan of its own and passes
 * that to Planbuchung. Planbuchung itself checks nothing about fulfilment; it only adds up bars
 * and remnants. Nothing is written to the store here: the result is a record for the caller.
 */
#include "results/Planbuchung.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "engine/Erfuellung.h"
#include "order/Lagerprofil.h"
#include "results/Kennzahlen.h"
#include "results/Nichterfuellung.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>

namespace kavozr {

TLagerbuchung Planbuchung(const TAuftrag& a, const TBearbeitung& plan, const QString& datum) {
    // The priority flag is part of the key, so bars of equal length from priority and ordinary
    // stock are booked as separate withdrawals.
    std::map<std::pair<Hundertstel, bool>, int32_t> staebe;
    std::map<Hundertstel, int32_t> reste;
    const Hundertstel rsl = HundertstelGerundet(a.ber_rsl);
    for (const auto& stab : plan.Staebe) {
        if (stab->hl_maxanz <= 0)
            continue;
        staebe[{a.prodOrglaenge[stab->hl_idx], a.prodprioritaeten[stab->hl_idx]}] +=
            stab->hl_maxanz;
        // The threshold test gets the pattern's remnant without the clamping remnant, while the
        // booked length includes it. A remnant of 50000 with 2000 for clamping is tested as 50000
        // and booked as 52000. Planzahlen splits them the same way, so both must change together.
        const Hundertstel rest = stab->hl_rest + rsl;
        if (stab->hl_rest >= 0 && rest > 0 && GehtInsLager(a, stab->hl_rest))
            reste[rest] += stab->hl_maxanz;
    }
    TLagerbuchung b{LagerprofilDesJobs(a), QString::fromStdString(a.ber_abez), datum, {}, {}};
    for (const auto& [laenge, anzahl] : staebe)
        b.Entnahmen.push_back({laenge.first, anzahl, laenge.second});
    // The map is ordered by rising length; walking it backwards lists the longest remnant first.
    for (auto it = reste.rbegin(); it != reste.rend(); ++it)
        b.Reste.push_back({it->first, it->second});
    // Priority stock first, each kind longest first, as the store lists it.
    std::ranges::sort(b.Entnahmen, [](const TLagerentnahme& x, const TLagerentnahme& y) {
        // Both parts are negated because pairs sort ascending: a priority bar of 3000 comes before
        // an ordinary one of 6000, which comes before an ordinary one of 5000.
        return std::pair(!x.Prio, -x.Laenge) < std::pair(!y.Prio, -y.Laenge);
    });
    return b;
}

TLagerbuchung PlanbuchungDerAnzeige(const TAuftrag* job, const TErgebnisplan& plan,
                                    const TZahlenformat& zahlen, bool berechnungLaeuft,
                                    const QString& datum) {
    if (job && berechnungLaeuft)
        throw EMeldung(N_("Die Berechnung läuft noch."));
    if (!job || !job->bdisplay)
        throw EMeldung(N_("Die Berechnung lieferte keine Lösung."));
    // A bar that does not fit would lose its pieces and the plan would seem short.
    if (std::optional<EMeldung> unschneidbar = StabPasstNicht(*job, plan, zahlen))
        throw *unschneidbar;
    // The plan as the saw gets it, also after an edit in expert mode.
    TBearbeitung staebe(const_cast<TAuftrag*>(job)); // reads the job only
    // Lade has to come before FillSummen, as the total tested below is summed from the loaded
    // bars.
    plan.Lade(staebe);
    staebe.FillSummen();
    // Asked before fulfilment, so an empty plan gets its own message rather than a list of what is
    // missing.
    if (staebe.tot_hl == 0)
        throw EMeldung(N_("Der Plan schneidet keinen Stab; es gibt nichts zu buchen."));
    if (const std::optional<EMeldung> grund = GrundDerNichterfuellung(staebe))
        throw EMeldung(N_("Nur ein Plan, der den Auftrag erfüllt, kann gebucht werden."), {},
                       std::string("\n") + grund->what());
    return Planbuchung(*job, staebe, datum);
}

QString Buchungstext(const TLagerbuchung& buchung, const TZahlenformat& zahlen) {
    // The format arrives untranslated, only marked with N_, and is translated here before its
    // placeholders are filled.
    const auto zeile = [&](const char* format, int32_t anzahl, Hundertstel laenge) {
        return QString::fromUtf8(ersetzePlatzhalter(
            ersetzePlatzhalter(_(format), "%d", std::to_string(anzahl)), "%s",
            zahlen.Kurz(InMillimeter(laenge)).toStdString()));
    };
    QStringList zeilen;
    for (const TLagerentnahme& e : buchung.Entnahmen)
        zeilen << zeile(e.Prio ? N_("Entnommen: %d × %s mm (Prio)") : N_("Entnommen: %d × %s mm"),
                        e.Anzahl, e.Laenge);
    for (const TLagerzugang& z : buchung.Reste)
        zeilen << zeile(N_("Rest ins Lager: %d × %s mm"), z.Anzahl, z.Laenge);
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace kavozr
