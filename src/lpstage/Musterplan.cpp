/*
 * Turns a count of bars per pattern into a finished plan. Surplus pieces are taken off first, then
 * each remaining pattern becomes one laid-out entry with its count, and the ordered entries are
 * appended to a copy of the base plan and summed. A negative remnant or an incomplete sum gives
 * null, not a partial plan.
 */
#include "lpstage/Musterplan.h"

#include <algorithm>

namespace kavozr {

namespace {

// Takes the pieces the patterns deliver beyond the demand off bars, one bar at a time.
std::vector<std::pair<TMuster, int32_t>> OhneUeberlieferung(const TZuschnittmodell& modell,
                                                           const TFestgelegt& festgelegt) {
    // Starts at minus the demand, so that a positive sum is surplus: demand 10 and 4 bars of 3
    // pieces give -10 + 12 = 2. The demand must be covered, as a negative entry would add pieces
    // in the loop below.
    std::vector<int32_t> ueber(modell.sorten.size(), 0);
    for (size_t k = 0; k < modell.sorten.size(); ++k)
        ueber[k] = -modell.sorten[k].bedarf;
    for (const auto& [muster, n] : festgelegt)
        for (size_t k = 0; k < ueber.size(); ++k)
            ueber[k] += muster.anzahl[k] * n;
    TFestgelegt ergebnis;
    for (auto [muster, n] : festgelegt) {
        while (n > 0) {
            TMuster gekuerzt = muster;
            for (size_t k = 0; k < ueber.size(); ++k) {
                const int32_t weg = std::min(ueber[k], gekuerzt.anzahl[k]);
                gekuerzt.anzahl[k] -= weg;
                ueber[k] -= weg;
            }
            // Nothing was taken off, so the remaining bars are alike and go over together. In the
            // example the first bar keeps 1 piece and the other 3 stay whole: 1 + 9 = 10.
            if (gekuerzt == muster) {
                ergebnis[muster] += n;
                break;
            }
            // A bar that lost all its pieces is dropped, not kept as an empty pattern.
            if (std::any_of(gekuerzt.anzahl.begin(), gekuerzt.anzahl.end(),
                            [](int32_t a) { return a > 0; }))
                ergebnis[gekuerzt] += 1;
            --n;
        }
    }
    return {ergebnis.begin(), ergebnis.end()};
}

// The base plan's patterns, then the stage's: priority stock first, then by remnant, and a
// single bar with the largest remnant last, whose remnant is no real remnant.
std::unique_ptr<TBearbeitung> Plan(TAuftrag& job, const TBearbeitung& basis,
                                   const TZuschnittmodell& modell,
                                   const std::vector<std::pair<TMuster, int32_t>>& muster) {
    TStabListe staebe;
    for (const auto& [m, n] : muster) {
        const TLagersorte& lager = modell.lager[m.lager];
        auto stab = GetStab(&job, lager.h, lager.laenge);
        for (size_t k = 0; k < modell.sorten.size(); ++k)
            stab->fl_anz[modell.sorten[k].k] = m.anzahl[k];
        stab->hl_maxanz = n;
        stab->BerechneOptimalRest(false);
        if (stab->hl_rest < 0)
            return nullptr; // the layout refuses the pattern: the classic search decides alone
        staebe.push_back(std::move(stab));
    }
    // Stable, so entries of equal priority and remnant keep the map's order and the same patterns
    // give the same sequence.
    std::stable_sort(staebe.begin(), staebe.end(), [&](const auto& x, const auto& y) {
        const bool px = job.prodprioritaeten[x->hl_idx], py = job.prodprioritaeten[y->hl_idx];
        return px != py ? px : x->hl_rest < y->hl_rest;
    });
    auto letzter = std::max_element(staebe.begin(), staebe.end(), [](const auto& x, const auto& y) {
        return x->hl_rest < y->hl_rest;
    });
    if (letzter != staebe.end()) {
        if ((*letzter)->hl_maxanz > 1) {
            // Splitting keeps the number of bars: 5 become 4 and 1. The old entry is lowered
            // before push_back, which may invalidate letzter.
            auto einzeln = TStab::CreateCopy(**letzter);
            einzeln->hl_maxanz = 1;
            (*letzter)->hl_maxanz -= 1;
            staebe.push_back(std::move(einzeln));
        } else {
            std::rotate(letzter, letzter + 1, staebe.end());
        }
    }
    auto plan = TBearbeitung::CreateCopy(basis, true, false);
    for (auto& stab : staebe)
        plan->Staebe.push_back(std::move(stab));
    plan->FillSummen();
    return plan->tot_komplett ? std::move(plan) : nullptr;
}

} // namespace

// Repeated patterns add up: the list A, B, A gives 2 bars of A and 1 of B.
TFestgelegt Festgelegt(const std::vector<TMuster>& muster) {
    TFestgelegt festgelegt;
    for (const TMuster& m : muster)
        festgelegt[m] += 1;
    return festgelegt;
}

std::unique_ptr<TBearbeitung> Musterplan(TAuftrag& job, const TBearbeitung& basis,
                                         const TZuschnittmodell& modell,
                                         const TFestgelegt& festgelegt) {
    return Plan(job, basis, modell, OhneUeberlieferung(modell, festgelegt));
}

} // namespace kavozr
