#include "lpstage/Rucksack.h"

#include "lpstage/Rucksackskalierung.h"

#include <algorithm>
#include <stdexcept>

namespace kavozr {

namespace {

constexpr int64_t MaxTabellenaufwand = 400'000'000;
constexpr int64_t MaxTabellenzellen = 50'000'000;
// Below this the table is quicker than the branch and bound, whatever the pieces.
constexpr int64_t KleineTabelle = 2'000'000;
constexpr int64_t MaxKnoten = 20'000'000;
// Nodes the branch and bound gets before the table takes over, where the table can.
constexpr int64_t KurzeVerzweigung = 200'000;
// Nodes of the quick search for some improving pattern, before the exact pricing.
constexpr int64_t SuchendeVerzweigung = 5'000;

class TVerzweigung {
public:
    TVerzweigung(const TRucksackAufgabe& a, const TSkaliert& s, int64_t maxKnoten)
        : a(a), s(s), maxKnoten(maxKnoten) {
        for (size_t j = 0; j < s.sorte.size(); ++j)
            reihe.push_back(j);
        std::sort(reihe.begin(), reihe.end(), [&](size_t x, size_t y) {
            return wert(x) * static_cast<double>(s.groesse[y]) >
                   wert(y) * static_cast<double>(s.groesse[x]);
        });
        anzahl.assign(s.sorte.size(), 0);
        beste = anzahl;
    }

    // The best pattern found; not exact when the search ran out of nodes first.
    TRucksackLoesung Loese() {
        suche(0, s.kapazitaet, 0, 0);
        TRucksackLoesung l;
        l.exakt = knoten <= maxKnoten;
        l.anzahl.assign(a.groesse.size(), 0);
        l.wert = besterWert;
        for (size_t j = 0; j < s.sorte.size(); ++j)
            l.anzahl[s.sorte[j]] = beste[j];
        return l;
    }

private:
    double wert(size_t j) const { return a.wert[s.sorte[j]]; }

    // What the lengths from position i on can add at most, pieces cut into fractions.
    double schranke(size_t i, int64_t frei) const {
        double w = 0;
        for (; i < reihe.size() && frei > 0; ++i) {
            const size_t j = reihe[i];
            const int64_t n = std::min<int64_t>(s.hoechstens[j], frei / s.groesse[j]);
            w += static_cast<double>(n) * wert(j);
            frei -= n * s.groesse[j];
            if (n < s.hoechstens[j])
                return w + wert(j) * static_cast<double>(frei) / static_cast<double>(s.groesse[j]);
        }
        return w;
    }

    void suche(size_t i, int64_t frei, double w, int sorten) {
        if (++knoten > maxKnoten)
            return;
        if (w > besterWert + 1e-12) {
            besterWert = w;
            beste = anzahl;
        }
        if (i == reihe.size() || w + schranke(i, frei) <= besterWert + 1e-12)
            return;
        const size_t j = reihe[i];
        const bool neueSorte = s.ebenen == 1 || sorten + 1 < s.ebenen;
        for (int64_t n = neueSorte ? std::min<int64_t>(s.hoechstens[j], frei / s.groesse[j]) : 0;
             n > 0 && knoten <= maxKnoten; --n) {
            anzahl[j] = static_cast<int32_t>(n);
            suche(i + 1, frei - n * s.groesse[j], w + static_cast<double>(n) * wert(j),
                  sorten + 1);
        }
        anzahl[j] = 0;
        suche(i + 1, frei, w, sorten);
    }

    const TRucksackAufgabe& a;
    const TSkaliert& s;
    std::vector<size_t> reihe; // positions in s, best ratio first
    std::vector<int32_t> anzahl, beste;
    double besterWert = 0;
    const int64_t maxKnoten;
    int64_t knoten = 0;
};

bool istBillig(const TSkaliert& s) {
    return aufwand(s) <= KleineTabelle;
}

} // namespace

TRucksackLoesung LoeseRucksack(const TRucksackAufgabe& aufgabe) {
    const TSkaliert s = skaliere(aufgabe);
    if (istBillig(s))
        return LoeseRucksackTabelle(aufgabe);
    // Few reachable sizes: the Pareto list, at a fraction of the table's cells.
    if (auto loesung = LoeseRucksackPareto(aufgabe, static_cast<size_t>(s.kapazitaet / 16)))
        return *loesung;
    // Values close to proportional to the sizes make the bound weak; the table then decides.
    TRucksackLoesung loesung = TVerzweigung(aufgabe, s, KurzeVerzweigung).Loese();
    return loesung.exakt ? loesung : LoeseRucksackTabelle(aufgabe);
}

bool IstRucksackBillig(const TRucksackAufgabe& aufgabe) {
    return istBillig(skaliere(aufgabe));
}

TRucksackLoesung LoeseRucksackVorlaeufig(const TRucksackAufgabe& aufgabe) {
    const TSkaliert s = skaliere(aufgabe);
    if (istBillig(s))
        return LoeseRucksackTabelle(aufgabe);
    return TVerzweigung(aufgabe, s, SuchendeVerzweigung).Loese();
}

TRucksackLoesung LoeseRucksackVerzweigt(const TRucksackAufgabe& aufgabe) {
    const TSkaliert s = skaliere(aufgabe);
    TRucksackLoesung loesung = TVerzweigung(aufgabe, s, MaxKnoten).Loese();
    if (!loesung.exakt)
        throw std::length_error("pricing too long");
    return loesung;
}

namespace {

bool tabelleZuGross(const TSkaliert& s) {
    return aufwand(s) > MaxTabellenaufwand ||
           (s.kapazitaet + 1) * s.ebenen * static_cast<int64_t>(s.sorte.size()) > MaxTabellenzellen;
}

// The dynamic programme over the capacities up to the largest, s.kapazitaet: the best value
// within each smaller one is read from the same table, so one table answers every capacity
// (in the task's unit) of kapazitaeten.
std::vector<TRucksackLoesung> tabelle(const TRucksackAufgabe& aufgabe, const TSkaliert& s,
                                      const std::vector<int64_t>& kapazitaeten) {
    std::vector<TRucksackLoesung> loesungen(kapazitaeten.size());
    for (TRucksackLoesung& l : loesungen)
        l.anzahl.assign(aufgabe.groesse.size(), 0);
    if (s.sorte.empty())
        return loesungen;
    if (tabelleZuGross(s))
        throw std::length_error("pricing table too large");
    const int64_t zellen = s.kapazitaet + 1;
    const int ebenen = s.ebenen;
    const bool begrenzt = ebenen > 1;
    // bester[e * zellen + c]: best value within capacity c, with at most e different lengths
    // when the count is limited (a single layer otherwise).
    thread_local std::vector<double> besterPuffer;
    besterPuffer.assign(static_cast<size_t>(ebenen * zellen), 0.0);
    std::vector<double>& bester = besterPuffer;
    // wahl: pieces of each length taken in the best value of each cell, for the way back. Kept
    // from call to call, as pricing asks again and again, and not cleared: each length's loop
    // writes every cell it can fill; only the cells below its size are zeroed.
    thread_local std::vector<uint16_t> wahlPuffer;
    const size_t schicht = static_cast<size_t>(ebenen * zellen);
    wahlPuffer.resize(std::max(wahlPuffer.size(), s.sorte.size() * schicht));
    uint16_t* const wahl = wahlPuffer.data();
    for (size_t j = 0; j < s.sorte.size(); ++j) {
        const int64_t g = s.groesse[j];
        const double w = aufgabe.wert[s.sorte[j]];
        uint16_t* w_j = &wahl[j * schicht];
        if (begrenzt)
            std::fill_n(w_j, zellen, uint16_t{0});
        for (int e = begrenzt ? 1 : 0; e < ebenen; ++e)
            std::fill_n(w_j + e * zellen, std::min(g, zellen), uint16_t{0});
        // Layers and cells downwards, so every read sees the values without length j.
        for (int e = ebenen - 1; e >= (begrenzt ? 1 : 0); --e) {
            double* ziel = &bester[static_cast<size_t>(e * zellen)];
            const double* quelle = &bester[static_cast<size_t>((begrenzt ? e - 1 : e) * zellen)];
            uint16_t* const w_je = w_j + e * zellen;
            if (s.hoechstens[j] == 1) {
                // The common case of one piece at most, without branches: a read at c - g
                // never sees a cell this loop has written, so the cells may go in parallel.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC ivdep
#endif
                for (int64_t c = s.kapazitaet; c >= g; --c) {
                    const double v = quelle[c - g] + w;
                    const bool besser = v > ziel[c];
                    ziel[c] = besser ? v : ziel[c];
                    w_je[c] = besser;
                }
                continue;
            }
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
                w_je[c] = t_b;
            }
        }
    }
    // The way back from each capacity's cell: every cell's choices hold for its own capacity.
    for (size_t i = 0; i < kapazitaeten.size(); ++i) {
        TRucksackLoesung& loesung = loesungen[i];
        int e = ebenen - 1;
        int64_t c = std::min(s.kapazitaet, kapazitaeten[i] / s.teiler);
        loesung.wert = bester[static_cast<size_t>(e * zellen + c)];
        for (size_t j = s.sorte.size(); j-- > 0;) {
            const uint16_t t = wahl[j * schicht + static_cast<size_t>(e * zellen + c)];
            if (t == 0)
                continue;
            loesung.anzahl[s.sorte[j]] = t;
            c -= t * s.groesse[j];
            if (begrenzt)
                --e;
        }
    }
    return loesungen;
}

} // namespace

TRucksackLoesung LoeseRucksackTabelle(const TRucksackAufgabe& aufgabe) {
    const TSkaliert s = skaliere(aufgabe);
    return tabelle(aufgabe, s, {aufgabe.kapazitaet}).front();
}

std::optional<std::vector<TRucksackLoesung>>
LoeseRucksackGemeinsam(const TRucksackAufgabe& aufgabe, const std::vector<int64_t>& kapazitaeten) {
    TRucksackAufgabe groesste = aufgabe;
    groesste.kapazitaet = 0;
    for (const int64_t k : kapazitaeten)
        groesste.kapazitaet = std::max(groesste.kapazitaet, k);
    const TSkaliert s = skaliere(groesste);
    // Worth it where it costs no more than a cheap table for each capacity.
    const auto anzahl = std::count_if(kapazitaeten.begin(), kapazitaeten.end(),
                                      [](int64_t k) { return k > 0; });
    if (tabelleZuGross(s) || aufwand(s) > KleineTabelle * anzahl)
        return std::nullopt;
    return tabelle(groesste, s, kapazitaeten);
}

} // namespace kavozr
