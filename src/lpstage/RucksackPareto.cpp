#include "lpstage/Rucksack.h"

#include "lpstage/Rucksackskalierung.h"

#include <optional>

namespace kavozr {

namespace {

// Values closer than this count as equal, far below the pricing's tolerance.
constexpr double Wertgleich = 1e-12;

// A piece count of one length taken at once: the counts up to the limit split into 1, 2, 4,
// ... and a rest, so that every count is a choice of these.
struct TBuendel {
    size_t j;      // position in the scaled task
    int32_t stueck;
    int64_t groesse;
    double wert;
};

// A state: the best value of a partial pattern of this size, and how it came about.
struct TZustand {
    int64_t groesse;
    double wert;
    int32_t vorher; // state it extends; -1 for the empty pattern
    int32_t buendel;
};

std::vector<TBuendel> buendel(const TRucksackAufgabe& a, const TSkaliert& s) {
    std::vector<TBuendel> b;
    for (size_t j = 0; j < s.sorte.size(); ++j) {
        int32_t offen = s.hoechstens[j];
        for (int32_t teil = 1; offen > 0; teil *= 2) {
            const int32_t n = std::min(teil, offen);
            b.push_back({j, n, n * s.groesse[j], n * a.wert[s.sorte[j]]});
            offen -= n;
        }
    }
    return b;
}

// The Pareto list of sizes and values (Nemhauser-Ullmann): after each bundle, the states of
// increasing size whose value beats every smaller one. None when the list grows beyond
// maxZustaende, where the table is the better way.
std::optional<TRucksackLoesung> pareto(const TRucksackAufgabe& a, const TSkaliert& s,
                                       size_t maxZustaende) {
    const std::vector<TBuendel> b = buendel(a, s);
    std::vector<TZustand> alle = {{0, 0.0, -1, -1}};
    std::vector<int32_t> liste = {0}, neu;
    for (size_t u = 0; u < b.size(); ++u) {
        neu.clear();
        size_t i = 0, k = 0;
        double letzter = -1;
        // Merges the list with the list shifted by the bundle, both by increasing size.
        const auto nimm = [&](int64_t groesse, double wert, int32_t zustand, int32_t vorher) {
            if (wert <= letzter + Wertgleich)
                return;
            if (zustand < 0) {
                zustand = static_cast<int32_t>(alle.size());
                alle.push_back({groesse, wert, vorher, static_cast<int32_t>(u)});
            }
            if (!neu.empty() && alle[static_cast<size_t>(neu.back())].groesse == groesse)
                neu.back() = zustand;
            else
                neu.push_back(zustand);
            letzter = wert;
        };
        while (i < liste.size() || k < liste.size()) {
            const TZustand* alt = i < liste.size() ? &alle[static_cast<size_t>(liste[i])] : nullptr;
            const TZustand* basis = k < liste.size() ? &alle[static_cast<size_t>(liste[k])] : nullptr;
            const int64_t g = basis ? basis->groesse + b[u].groesse : s.kapazitaet + 1;
            if (basis && g > s.kapazitaet) {
                k = liste.size();
                continue;
            }
            if (alt && (!basis || alt->groesse <= g)) {
                nimm(alt->groesse, alt->wert, liste[i], -1);
                ++i;
            } else {
                nimm(g, basis->wert + b[u].wert, -1, liste[k]);
                ++k;
            }
        }
        liste.swap(neu);
        if (liste.size() > maxZustaende)
            return std::nullopt;
    }
    TRucksackLoesung loesung;
    loesung.anzahl.assign(a.groesse.size(), 0);
    const TZustand* z = &alle[static_cast<size_t>(liste.back())];
    loesung.wert = z->wert;
    for (; z->vorher >= 0; z = &alle[static_cast<size_t>(z->vorher)]) {
        const TBuendel& t = b[static_cast<size_t>(z->buendel)];
        loesung.anzahl[s.sorte[t.j]] += t.stueck;
    }
    return loesung;
}

} // namespace

std::optional<TRucksackLoesung> LoeseRucksackPareto(const TRucksackAufgabe& aufgabe,
                                                    size_t maxZustaende) {
    const TSkaliert s = skaliere(aufgabe);
    if (s.sorte.empty()) {
        TRucksackLoesung leer;
        leer.anzahl.assign(aufgabe.groesse.size(), 0);
        return leer;
    }
    if (s.ebenen > 1)
        return std::nullopt;
    return pareto(aufgabe, s, maxZustaende);
}

} // namespace kavozr
