/*
 * Drops the lengths no pattern can use and shrinks the numbers of the rest, from which aufwand
 * estimates the table's cost.
 */
#include "lpstage/Rucksackskalierung.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kavozr {

TSkaliert skaliere(const TRucksackAufgabe& a) {
    TSkaliert s;
    int64_t teiler = 0;
    for (size_t k = 0; k < a.groesse.size(); ++k) {
        if (a.wert[k] <= 0 || a.hoechstens[k] <= 0 || a.groesse[k] <= 0 ||
            a.groesse[k] > a.kapazitaet)
            continue;
        s.sorte.push_back(k);
        teiler = std::gcd(teiler, a.groesse[k]);
    }
    // teiler is still 0 here, and the divisions below would fail.
    if (s.sorte.empty())
        return s;
    s.teiler = teiler;
    // Rounding down loses nothing, as every pattern's size is a multiple of teiler: 600 and 900 in
    // 2000 become 2 and 3 in 6.
    s.kapazitaet = a.kapazitaet / teiler;
    for (const size_t k : s.sorte) {
        s.groesse.push_back(a.groesse[k] / teiler);
        // The table stores its counts as uint16_t.
        s.hoechstens.push_back(
            static_cast<int32_t>(std::min<int64_t>({a.hoechstens[k], s.kapazitaet / s.groesse.back(),
                                                    std::numeric_limits<uint16_t>::max()})));
    }
    const int sorten = static_cast<int>(s.sorte.size());
    // One layer more than the limit, for zero lengths; a limit of sorten or more cannot bind.
    s.ebenen = a.maxSorten > 0 && a.maxSorten < sorten ? a.maxSorten + 1 : 1;
    return s;
}

int64_t aufwand(const TSkaliert& s) {
    int64_t stuecke = 0;
    for (const int32_t h : s.hoechstens)
        stuecke += h;
    return (s.kapazitaet + 1) * s.ebenen * std::max<int64_t>(stuecke, 1);
}

} // namespace kavozr
