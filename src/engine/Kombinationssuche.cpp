// The combination search: candidate bar patterns for the open demand of a plan, their
// repetition counts, the user's limits, the scores and the short ranked list.

#include "engine/Bearbeitung.h"
#include "engine/Kandidatenindex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace kavozr {

namespace {

bool ContainsStab(const TStabListe& liste, const TStab& stab) {
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        if ((*it)->Equal(stab))
            return true;
    return false;
}

void sortiereNachRest(TStabListe& liste) {
    std::sort(liste.begin(), liste.end(),
              [](const auto& x, const auto& y) { return x->hl_rest < y->hl_rest; });
}

// Scores reach 2^401, so their rounding stays in floating point. Each key is rounded once.
void sortiereNachBewertung(TStabListe& liste) {
    std::vector<std::pair<long double, std::unique_ptr<TStab>>> nachSchluessel;
    nachSchluessel.reserve(liste.size());
    for (auto& c : liste)
        nachSchluessel.emplace_back(std::rintl(c->bewertung * 1000), std::move(c));
    std::sort(nachSchluessel.begin(), nachSchluessel.end(),
              [](const auto& x, const auto& y) { return x.first > y.first; });
    for (size_t k = 0; k < liste.size(); ++k)
        liste[k] = std::move(nachSchluessel[k].second);
}

void entferneLeere(TStabListe& liste) {
    std::erase(liste, nullptr);
}

void gibFrei(TStabListe& liste) {
    for (auto& c : liste)
        ReleaseStab(std::move(c));
    liste.clear();
}

class TKombinationssuche {
public:
    TKombinationssuche(TBearbeitung& plan, int maxtiefe)
        : P(plan), a(*plan.a), maxtiefe(maxtiefe) {}

    // False when the run must end before the search is through: no candidates then.
    bool berechne() {
        // The old candidates are recycled rather than destroyed: emptying the pool here would
        // make every candidate of every node a fresh allocation. The run empties it at its end.
        gibFrei(P.hl_opt);
        index.Leere(a.anzfixl);
        waehleAufzuzaehlende();
        aufzaehlen();
        fuelleJedesLager();
        if (beendet) {
            gibFrei(P.hl_opt);
            return false;
        }
        setzeWiederholungen();
        return true;
    }

private:
    // A stop request, the steps the run allows used up, or the run's time limit passed. Each
    // call is one step of the search. The clock is read once every Uhrintervall steps, the
    // first step included: cheap, and well below a second apart even on the largest jobs. A
    // search that ends before the limit runs exactly as without it.
    bool abgebrochen() {
        if (a.b_Terminated.load(std::memory_order_relaxed) ||
            ++a.suchschritte >= a.suchschritte_ende)
            beendet = true;
        else if (schritte++ % Uhrintervall == 0 && a.CheckTimeOut())
            beendet = true;
        return beendet;
    }
    int kandidaten() const { return static_cast<int>(P.hl_opt.size()); }

    std::unique_ptr<TStab> kopie(std::unique_ptr<TStab> s2, const TStab& stab) {
        if (!s2)
            s2 = GetStab(&a, stab.hl_idx, stab.hl_laenge);
        s2->Assign(stab);
        return s2;
    }

    void waehleAufzuzaehlende() {
        minTake = -1;
        for (int i = 1; i <= a.anzfixl; ++i) {
            P.fixtakeit[i] = a.fixlaengen[i] >= a.cutkurz && P.fl_rest[i] > 0;
            if (P.fixtakeit[i] && (minTake == -1 || a.fixlaengen[i] < minTake))
                minTake = a.fixlaengen[i];
        }
        // The levels between two enumerated lengths only pass a copy on and refill it, which
        // the enumerated level below does as well; they are skipped.
        naechste[a.anzfixl + 1] = 0;
        for (int i = a.anzfixl; i >= 1; --i)
            naechste[i] = P.fixtakeit[i] ? i : naechste[i + 1];
    }

    // One enumeration per stock length with bars left, rooted at the first enumerated length.
    void aufzaehlen() {
        const int erste = naechste[1];
        for (int h = 1; h <= a.anzprodl && erste != 0 && kandidaten() < maxtiefe; ++h) {
            if (P.hl_rest[h] <= 0)
                continue;
            if (abgebrochen())
                return;
            auto s = GetStab(&a, h, a.prodlaenge[h]);
            Kombiniere(*s, erste);
            ReleaseStab(std::move(s));
        }
    }

    void fuelleJedesLager() {
        for (int h = 1; h <= a.anzprodl; ++h) {
            if (abgebrochen())
                return;
            if (P.hl_rest[h] > 0 && kandidaten() < 1.3 * maxtiefe) {
                auto s = GetStab(&a, h, a.prodlaenge[h]);
                FuelleAuf(*s);
                ReleaseStab(std::move(s));
            }
        }
    }

    // As many bars as are left and as no finished length gets more pieces than are missing,
    // at least one.
    void setzeWiederholungen() {
        for (const auto& c : P.hl_opt) {
            int32_t m = P.hl_rest[c->hl_idx];
            for (int i = 1; i <= a.anzfixl; ++i)
                if (c->fl_anz[i] > 0) {
                    const int32_t q = P.fl_rest[i] / c->fl_anz[i];
                    m = std::min(m, q == 0 ? 1 : q);
                }
            c->hl_maxanz = m;
        }
    }

    // Every count of the enumerated lengths i, i + 1, ... on top of stab.
    void Kombiniere(TStab& stab, int i) {
        if (kandidaten() > 2 * maxtiefe || abgebrochen())
            return;
        const int j = naechste[i];
        if (j != i) {
            if (j != 0) {
                auto s2 = kopie(nullptr, stab);
                Kombiniere(*s2, j);
                ReleaseStab(std::move(s2));
            }
            if (stab.hl_rest < minTake)
                FuelleAuf(stab);
            return;
        }
        std::unique_ptr<TStab> s2;
        bool filled = false;
        bool added = false;
        do {
            if (stab.hl_rest < minTake) {
                s2 = kopie(std::move(s2), stab);
                FuelleAuf(*s2);
                filled = true;
            }
            if (i < a.anzfixl) {
                s2 = kopie(std::move(s2), stab);
                Kombiniere(*s2, i + 1);
            }
            added = stab.fl_anz[i] < P.fl_rest[i] && stab.AddFixLToStab(i);
            if (added)
                filled = false;
        } while (added);
        if (!filled) {
            s2 = kopie(std::move(s2), stab);
            FuelleAuf(*s2);
        }
        if (s2)
            ReleaseStab(std::move(s2));
        if (stab.hl_rest < minTake)
            FuelleAuf(stab);
    }

    void fuelleMit(TStab& s2, int i) {
        while (s2.fl_anz[i] < P.fl_rest[i] && s2.AddFixLToStab(i)) {
        }
    }

    // Completes stab with the lengths that are not enumerated, once for each such length as
    // the first filler.
    void FuelleAuf(TStab& stab) {
        bool any = false;
        std::unique_ptr<TStab> s2;
        for (int i = 1; i <= a.anzfixl; ++i) {
            if (abgebrochen())
                return;
            if (P.fl_rest[i] <= 0 || P.fixtakeit[i])
                continue;
            s2 = kopie(std::move(s2), stab);
            fuelleMit(*s2, i);
            for (int j = i + 1; j <= a.anzfixl; ++j)
                if (P.fl_rest[j] > 0)
                    fuelleMit(*s2, j);
            if (s2->hl_rest != stab.hl_rest) {
                AddKombi(*s2);
                any = true;
            }
        }
        if (!any)
            AddKombi(stab);
        if (s2)
            ReleaseStab(std::move(s2));
    }

    // With "nur nach optimalem Rest" a candidate must have no room for a missing piece.
    bool istVoll(TStab& stab) {
        for (int i = 1; i <= a.anzfixl; ++i) {
            if (stab.fl_anz[i] >= P.fl_rest[i])
                continue;
            if (a.ber_usegehrung ? stab.CheckFixlFit(i) : a.fixlaengen[i] < stab.hl_rest)
                return false;
        }
        return true;
    }

    void AddKombi(TStab& stab) {
        if (a.anzfixl <= a.ber_kbisitemindex + 1 && !istVoll(stab))
            return;
        if (HatKombi(stab) || stab.hl_rest == stab.hl_laenge)
            return;
        P.hl_opt.push_back(GetStabCopy(stab));
        index.Neu(P.hl_opt);
    }

    bool HatKombi(const TStab& stab) const { return index.Enthaelt(P.hl_opt, stab); }

    TBearbeitung& P;
    TAuftrag& a;
    const int maxtiefe;
    static constexpr uint32_t Uhrintervall = 1024;
    uint32_t schritte = 0;
    bool beendet = false; // once set, the search only unwinds
    int32_t minTake = -1;
    TKandidatenindex index;
    // First enumerated length from index i on, 0 when none.
    std::array<int, MaxIt + 2> naechste{};
};

// Number of finished lengths i for which pred(i) holds.
template <typename Pred> int zaehle(int anzfixl, Pred pred) {
    int n = 0;
    for (int i = 1; i <= anzfixl; ++i)
        n += pred(i) ? 1 : 0;
    return n;
}

template <typename Pred> void entferneWenn(TStabListe& liste, Pred pred) {
    for (auto& c : liste)
        if (pred(*c))
            ReleaseStab(std::move(c));
    entferneLeere(liste);
}

// Moves up to anz candidates from the front of quelle into kept, destroying those equal to
// one already kept.
void uebernimm(TStabListe& quelle, TStabListe& kept, int anz) {
    int genommen = 0;
    for (auto& c : quelle) {
        if (genommen == anz)
            break;
        if (ContainsStab(kept, *c)) {
            c.reset();
            continue;
        }
        kept.push_back(std::move(c));
        ++genommen;
    }
    entferneLeere(quelle);
}

} // namespace

bool TBearbeitung::berechnekombi(int maxtiefe) {
    return TKombinationssuche(*this, maxtiefe).berechne();
}

void TBearbeitung::KuerzeKombi() {
    const int n = a->ber_kbisitemindex + 1;
    if (a->anzfixl > n && hl_opt.size() >= 30)
        entferneWenn(hl_opt, [&](const TStab& c) {
            return zaehle(a->anzfixl, [&](int i) { return c.fl_anz[i] != 0; }) > n;
        });
    // Lengths begun but not finished after one bar, or begun by it, each need a tray.
    const int m = a->ber_ablageplaetze + 1;
    entferneWenn(hl_opt, [&](const TStab& c) {
        return zaehle(a->anzfixl, [&](int i) {
                   const int32_t r = fl_rest[i] - c.fl_anz[i];
                   return (r > 0 && a->fixORGanzahlen[i] > r) ||
                          (fl_rest[i] == a->fixORGanzahlen[i] && c.fl_anz[i] > 0);
               }) > m;
    });
}

void TBearbeitung::Bewertekombi() {
    if (hl_opt.empty())
        return;
    sortiereNachRest(hl_opt);
    const long double minR = hl_opt.front()->hl_rest;
    const long double maxR = hl_opt.back()->hl_rest;
    for (const auto& c : hl_opt) {
        // From 1 for the smallest remnant down to 0.5 for the largest.
        const long double f =
            maxR == minR ? 1.0L : 1.0L - 0.5L * (c->hl_rest - minR) / (maxR - minR);
        c->bewertung = f * Berechnebewert(*c);
    }
    sortiereNachBewertung(hl_opt);
}

void TBearbeitung::KuerzeBeste(int anz) {
    TStabListe kept;
    sortiereNachBewertung(hl_opt);
    uebernimm(hl_opt, kept, anz);
    sortiereNachRest(hl_opt);
    uebernimm(hl_opt, kept, anz);
    int k = static_cast<int>(std::count_if(
        kept.begin(), kept.end(), [&](const auto& c) { return a->prodprioritaeten[c->hl_idx]; }));
    for (auto& c : hl_opt) {
        if (k >= anz)
            break;
        if (a->prodprioritaeten[c->hl_idx] && !ContainsStab(kept, *c)) {
            kept.insert(kept.begin(), std::move(c));
            ++k;
        }
    }
    for (auto& c : hl_opt)
        if (c)
            ReleaseStab(std::move(c));
    hl_opt = std::move(kept);
}

bool TBearbeitung::Kandidaten(int maxtiefe, int anzahl) {
    // A run that must end ranks no candidates: on large orders that alone takes long.
    if (!berechnekombi(maxtiefe))
        return false;
    KuerzeKombi();
    Bewertekombi();
    KuerzeBeste(anzahl);
    return true;
}

} // namespace kavozr
