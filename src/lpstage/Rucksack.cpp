#include "lpstage/Rucksack.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kavozr {

namespace {

// The lengths worth choosing, their sizes and the capacity in units of their common divisor.
struct TSkaliert {
    std::vector<size_t> sorte;
    std::vector<int64_t> groesse;
    std::vector<int32_t> hoechstens;
    int64_t kapazitaet = 0;
    int ebenen = 1;
};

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
    if (s.sorte.empty())
        return s;
    s.kapazitaet = a.kapazitaet / teiler;
    for (const size_t k : s.sorte) {
        s.groesse.push_back(a.groesse[k] / teiler);
        s.hoechstens.push_back(
            static_cast<int32_t>(std::min<int64_t>({a.hoechstens[k], s.kapazitaet / s.groesse.back(),
                                                    std::numeric_limits<uint16_t>::max()})));
    }
    const int sorten = static_cast<int>(s.sorte.size());
    s.ebenen = a.maxSorten > 0 && a.maxSorten < sorten ? a.maxSorten + 1 : 1;
    return s;
}

} // namespace

int64_t RucksackAufwand(const TRucksackAufgabe& aufgabe) {
    const TSkaliert s = skaliere(aufgabe);
    int64_t stuecke = 0;
    for (const int32_t h : s.hoechstens)
        stuecke += h;
    return (s.kapazitaet + 1) * s.ebenen * std::max<int64_t>(stuecke, 1);
}

TRucksackLoesung LoeseRucksack(const TRucksackAufgabe& aufgabe) {
    TRucksackLoesung loesung;
    loesung.anzahl.assign(aufgabe.groesse.size(), 0);
    const TSkaliert s = skaliere(aufgabe);
    if (s.sorte.empty())
        return loesung;
    const int64_t zellen = s.kapazitaet + 1;
    const int ebenen = s.ebenen;
    const bool begrenzt = ebenen > 1;
    // bester[e * zellen + c]: best value within capacity c, with at most e different lengths
    // when the count is limited (a single layer otherwise).
    std::vector<double> bester(static_cast<size_t>(ebenen * zellen), 0.0);
    // wahl: pieces of each length taken in the best value of each cell, for the way back.
    std::vector<uint16_t> wahl(s.sorte.size() * static_cast<size_t>(ebenen * zellen), 0);
    for (size_t j = 0; j < s.sorte.size(); ++j) {
        const int64_t g = s.groesse[j];
        const double w = aufgabe.wert[s.sorte[j]];
        uint16_t* w_j = &wahl[j * static_cast<size_t>(ebenen * zellen)];
        // Layers and cells downwards, so every read sees the values without length j.
        for (int e = ebenen - 1; e >= (begrenzt ? 1 : 0); --e) {
            double* ziel = &bester[static_cast<size_t>(e * zellen)];
            const double* quelle = &bester[static_cast<size_t>((begrenzt ? e - 1 : e) * zellen)];
            for (int64_t c = s.kapazitaet; c >= g; --c) {
                double b = ziel[c];
                uint16_t t_b = 0;
                for (int32_t t = 1; t <= s.hoechstens[j] && t * g <= c; ++t) {
                    const double v = quelle[c - t * g] + t * w;
                    if (v > b) {
                        b = v;
                        t_b = static_cast<uint16_t>(t);
                    }
                }
                ziel[c] = b;
                w_j[e * zellen + c] = t_b;
            }
        }
    }
    int e = ebenen - 1;
    int64_t c = s.kapazitaet;
    loesung.wert = bester[static_cast<size_t>(e * zellen + c)];
    for (size_t j = s.sorte.size(); j-- > 0;) {
        const uint16_t t = wahl[j * static_cast<size_t>(ebenen * zellen) +
                                static_cast<size_t>(e * zellen + c)];
        if (t == 0)
            continue;
        loesung.anzahl[s.sorte[j]] = t;
        c -= t * s.groesse[j];
        if (begrenzt)
            --e;
    }
    return loesung;
}

} // namespace kavozr
