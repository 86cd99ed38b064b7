#include "lpstage/Zuschnittmodell.h"

namespace kavozr {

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
    if (job.ber_ablageplaetze + 1 < job.anzfixl)
        return std::nullopt;
    TZuschnittmodell modell;
    for (int k = 1; k <= job.anzfixl; ++k)
        if (basis.fl_rest[k] > 0)
            modell.sorten.push_back({k, Fussabdruck(job, k), basis.fl_rest[k]});
    for (int h = 1; h <= job.anzprodl; ++h)
        if (basis.hl_rest[h] > 0 && job.prodlaenge[h] > 0)
            modell.lager.push_back(
                {h, job.prodlaenge[h], basis.hl_rest[h], job.prodprioritaeten[h]});
    if (modell.sorten.empty() || modell.lager.empty())
        return std::nullopt;
    if (job.ber_kbisitemindex + 1 < job.anzfixl)
        modell.maxSorten = job.ber_kbisitemindex + 1;
    return modell;
}

} // namespace kavozr
