#include "lpstage/Abweichungssuche.h"

#include "engine/Optimierung.h"
#include "lpstage/Musterplan.h"

#include <algorithm>
#include <cmath>

namespace kavozr {

namespace {

// How many tries off the first choice one dive may take in all, at any level (the last
// choices of a dive decide as much as the first), and LP solves in all, so that a run without
// a time limit ends too.
constexpr int MaxAbweichungen = 3;
constexpr int MaxKnoten = 20'000;
// What the LP optimum may lie above the true one from the solver's tolerances, in bars.
constexpr double Zieltoleranz = 1e-5;

struct TKandidat {
    int spalte;
    int32_t anzahl;
    double abstand; // from the LP value to anzahl
};

class TSuche {
public:
    TSuche(TAuftrag& job, const TBearbeitung& basis, const TZuschnittmodell& modell,
           TSpaltengenerierung& cg, long double ziel, const TBearbeitung* bester)
        : job(job), basis(basis), modell(modell), cg(cg), ziel(ziel), bester(bester) {
        for (const TLagersorte& l : modell.lager)
            laengste = std::max<int64_t>(laengste, l.laenge);
    }

    std::unique_ptr<TBearbeitung> Ergebnis() {
        Knoten(MaxAbweichungen);
        return std::move(gefunden);
    }

private:
    void Knoten(int abweichungen) {
        if (cg.Erfuellt()) {
            NimmPlan();
            return;
        }
        if (++knoten > MaxKnoten) {
            ende = true;
            return;
        }
        const TSpaltengenerierung::Ausgang ausgang = cg.Loese();
        if (ausgang == TSpaltengenerierung::Ausgang::Abgebrochen)
            ende = true;
        if (ausgang != TSpaltengenerierung::Ausgang::Optimal || !KannBessern())
            return;
        const std::vector<TKandidat> kandidaten = Kandidaten();
        const size_t versuche = std::min<size_t>(kandidaten.size(), abweichungen + 1);
        const size_t tabuVorher = tabu.size();
        for (size_t i = 0; i < versuche && !ende; ++i) {
            const TKandidat& k = kandidaten[i];
            const TMuster muster = cg.Muster(k.spalte);
            const auto zustand = cg.Zustand();
            const int64_t laenge = k.anzahl * int64_t{modell.lager[muster.lager].laenge};
            festgelegt[muster] += k.anzahl;
            fest += laenge;
            cg.Fixiere(k.spalte, k.anzahl);
            Knoten(abweichungen - static_cast<int>(i));
            cg.SetzeZustand(zustand);
            fest -= laenge;
            if ((festgelegt[muster] -= k.anzahl) == 0)
                festgelegt.erase(muster);
            // The siblings' subtrees do not choose it first again.
            tabu.push_back(k.spalte);
        }
        tabu.resize(tabuVorher);
    }

    // Whether the fixed bars and the LP bound of what they leave open stay below the best plan.
    bool KannBessern() const {
        if (!bester)
            return true;
        const double rest = std::max(0.0, cg.Schranke() - Zieltoleranz) * laengste;
        const long double untere = basis.tot_hlmm + fest + std::ceil(rest);
        return untere < bester->tot_hlmm;
    }

    // The LP's patterns not tabu, each with its value rounded to whole bars (one at least),
    // nearest to a whole number first.
    std::vector<TKandidat> Kandidaten() const {
        std::vector<TKandidat> kandidaten;
        for (const auto& [spalte, wert] : cg.Loesung()) {
            if (std::find(tabu.begin(), tabu.end(), spalte) != tabu.end())
                continue;
            const auto anzahl = std::max<int32_t>(1, static_cast<int32_t>(std::lround(wert)));
            kandidaten.push_back({spalte, anzahl, std::fabs(wert - anzahl)});
        }
        std::stable_sort(kandidaten.begin(), kandidaten.end(),
                         [](const TKandidat& x, const TKandidat& y) { return x.abstand < y.abstand; });
        return kandidaten;
    }

    void NimmPlan() {
        auto plan = Musterplan(job, basis, modell, festgelegt);
        if (!plan || !IstBessererPlan(*plan, bester))
            return;
        gefunden = std::move(plan);
        bester = gefunden.get();
        ende = bester->tot_hlmm <= ziel;
    }

    TAuftrag& job;
    const TBearbeitung& basis;
    const TZuschnittmodell& modell;
    TSpaltengenerierung& cg;
    const long double ziel;
    const TBearbeitung* bester;
    int64_t laengste = 0;
    TFestgelegt festgelegt;
    int64_t fest = 0; // usable length of the fixed bars, 1/100 mm
    std::vector<int> tabu;
    std::unique_ptr<TBearbeitung> gefunden;
    int knoten = 0;
    bool ende = false;
};

} // namespace

std::unique_ptr<TBearbeitung> Abweichungssuche(TAuftrag& job, const TBearbeitung& basis,
                                               const TZuschnittmodell& modell,
                                               TSpaltengenerierung& cg, long double ziel,
                                               const TBearbeitung* bester) {
    return TSuche(job, basis, modell, cg, ziel, bester).Ergebnis();
}

} // namespace kavozr
