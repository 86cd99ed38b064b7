/*
 * Turns a job into the two lists the pattern LP works on, finished lengths in demand and stock
 * lengths with bars. Both builders run the same filter and differ in what they feed it: the open
 * rest of a plan with the piece length Fussabdruck, or the whole order with KleinsterFussabdruck.
 */
#include "lpstage/Zuschnittmodell.h"

#include "engine/Stab.h"

namespace kavozr {

namespace {

// The finished lengths with pieces missing and the stock lengths with bars left and room,
// each piece taking fussabdruck(job, k); none when either list is empty.
std::optional<TZuschnittmodell> Modell(const TAuftrag& job, const aInt_MaxIt& fehlend,
                                       const aInt_MaxIt& vorrat,
                                       Hundertstel (*fussabdruck)(const TAuftrag&, int)) {
    TZuschnittmodell modell;
    for (int k = 1; k <= job.anzfixl; ++k)
        if (fehlend[k] > 0)
            modell.sorten.push_back({k, fussabdruck(job, k), fehlend[k]});
    for (int h = 1; h <= job.anzprodl; ++h)
        if (vorrat[h] > 0 && job.prodlaenge[h] > 0)
            modell.lager.push_back({h, job.prodlaenge[h], vorrat[h], job.prodprioritaeten[h]});
    if (modell.sorten.empty() || modell.lager.empty())
        return std::nullopt;
    return modell;
}

} // namespace

// anzahl needs an entry for each of sorten. The sum is taken in 64 bits, so a large count times a
// length does not overflow.
bool TZuschnittmodell::Passt(size_t l, const std::vector<int32_t>& anzahl) const {
    int64_t summe = 0;
    int verschiedene = 0;
    for (size_t s = 0; s < sorten.size(); ++s) {
        summe += static_cast<int64_t>(anzahl[s]) * sorten[s].fussabdruck;
        verschiedene += anzahl[s] > 0 ? 1 : 0;
    }
    return summe <= lager[l].laenge && (maxSorten == 0 || verschiedene <= maxSorten);
}

std::optional<TZuschnittmodell> BaueZuschnittmodell(const TAuftrag& job,
                                                    const TBearbeitung& basis) {
    // With 5 finished lengths, ber_ablageplaetze must be at least 4, otherwise there is no model.
    if (job.ber_ablageplaetze + 1 < job.anzfixl)
        return std::nullopt;
    auto modell = Modell(job, basis.fl_rest, basis.hl_rest, Fussabdruck);
    // The limit is set only where it can bind: of 5 finished lengths, ber_kbisitemindex 2 allows 3
    // per bar, while 4 leaves maxSorten at 0.
    if (modell && job.ber_kbisitemindex + 1 < job.anzfixl)
        modell->maxSorten = job.ber_kbisitemindex + 1;
    return modell;
}

std::optional<TZuschnittmodell> BaueSchrankenmodell(const TAuftrag& job) {
    return Modell(job, job.fixORGanzahlen, job.prodORGanzahlen, KleinsterFussabdruck);
}

} // namespace kavozr
