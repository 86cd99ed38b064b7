/*
 * Raises the job's bound on usable length by the unusable part of each of the fewest bars reaching
 * it.
 */
#include "engine/Planstufe.h"

#include <algorithm>
#include <cmath>

namespace kavozr {

long double UntergrenzeLagerlaenge(const TAuftrag& job) {
    Hundertstel laengste = 0;
    for (int i = 1; i <= job.anzprodl; ++i)
        laengste = std::max(laengste, job.prodlaenge[i]);
    if (laengste <= 0)
        return job.untergrenze;
    // Subtracting 1e-9 keeps rounding noise from adding a bar: 12000 / 6000 gives 2, 12001 / 6000
    // gives 3.
    const long double staebe = std::ceil(job.untergrenze / laengste - 1e-9L);
    return job.untergrenze + staebe * (job.prodOrglaenge[1] - job.prodlaenge[1]);
}

} // namespace kavozr
