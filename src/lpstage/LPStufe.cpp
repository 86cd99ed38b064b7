#include "lpstage/LPStufe.h"

#include "engine/Optimierung.h"
#include "lpstage/Rucksack.h"
#include "lpstage/Spaltengenerierung.h"
#include "lpstage/Untergrenze.h"
#include "lpstage/Zuschnittmodell.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace kavozr {

namespace {

// How far an LP value may lie below a whole number and still count as it.
constexpr double Ganzzahltoleranz = 1e-6;
// What the LP optimum may lie above the true one from the solver's tolerances, in bars.
constexpr double Zieltoleranz = 1e-5;

using TFestgelegt = std::map<TMuster, int32_t>; // pattern -> bars

// The LP optimum in 1/100 mm, rounded up to what whole bars of the stock left can make.
long double Untergrenze(const TZuschnittmodell& modell, const TSpaltengenerierung& cg) {
    Hundertstel laengste = 0;
    std::vector<std::pair<int64_t, int32_t>> staebe;
    for (const TLagersorte& l : modell.lager) {
        laengste = std::max(laengste, l.laenge);
        staebe.emplace_back(l.laenge, l.vorrat);
    }
    const double ziel = std::max(0.0, cg.Zielwert() - Zieltoleranz) * laengste;
    return static_cast<long double>(
        KleinsteStabsumme(std::move(staebe), static_cast<int64_t>(std::ceil(ziel))));
}

// Whether the stage has used half of the run's time limit: the classic search keeps the other
// half, so that a stage too slow for the job never leaves the run without a plan.
bool HalbeZeitUm(const TAuftrag& job) {
    return job.ber_maxopttime > 0 && TAuftrag::Uhr::now() - job.StartedAt >
                                         std::chrono::duration<double>(job.ber_maxopttime / 2.0);
}

// How a dive chooses. restschwelle: while the LP still costs this many bars or more, the
// chosen pattern is fixed at least once; below, only when the LP uses it whole. knapp: among
// the patterns used at least half, the one with the least waste, instead of the most used.
struct TTauchregel {
    double restschwelle;
    bool knapp;
};

int64_t Verschnitt(const TZuschnittmodell& m, const TMuster& muster) {
    int64_t rest = m.lager[muster.lager].laenge;
    for (size_t k = 0; k < m.sorten.size(); ++k)
        rest -= static_cast<int64_t>(muster.anzahl[k]) * m.sorten[k].fussabdruck;
    return rest;
}

// One step of the dive: the pattern the rule chooses, as often as the LP uses it whole (see
// TTauchregel). False when it fixes nothing: the finish packs the rest.
bool Tauche(const TZuschnittmodell& m, TSpaltengenerierung& cg, TFestgelegt& festgelegt,
            const TTauchregel& regel) {
    const auto loesung = cg.Loesung();
    const auto vorn = [&](const std::pair<int, double>& x, const std::pair<int, double>& y) {
        if (regel.knapp && (x.second >= 0.5) != (y.second >= 0.5))
            return x.second >= 0.5;
        if (regel.knapp && x.second >= 0.5) {
            const int64_t vx = Verschnitt(m, cg.Muster(x.first));
            const int64_t vy = Verschnitt(m, cg.Muster(y.first));
            if (vx != vy)
                return vx < vy;
        }
        return x.second > y.second;
    };
    const auto gewaehlt = std::min_element(loesung.begin(), loesung.end(), vorn);
    if (gewaehlt == loesung.end())
        return false;
    auto anzahl = static_cast<int32_t>(std::floor(gewaehlt->second + Ganzzahltoleranz));
    if (cg.Zielwert() >= regel.restschwelle)
        anzahl = std::max(anzahl, 1);
    if (anzahl < 1)
        return false;
    festgelegt[cg.Muster(gewaehlt->first)] += anzahl;
    cg.Fixiere(gewaehlt->first, anzahl);
    return true;
}

// The finish of the small rest the dive leaves: bar by bar, the cheapest stock length that
// takes all that is left if there is one, else the bar filled best for its length. False when
// the stock runs out.
bool Packe(const TZuschnittmodell& modell, TSpaltengenerierung& cg, TFestgelegt& festgelegt) {
    while (!cg.Erfuellt()) {
        std::optional<TMuster> bester;
        double besterAnteil = -1;
        bool besterNimmtAlles = false;
        int64_t offen = 0;
        for (size_t k = 0; k < modell.sorten.size(); ++k)
            offen += static_cast<int64_t>(cg.Bedarf()[k]) * modell.sorten[k].fussabdruck;
        for (size_t l = 0; l < modell.lager.size(); ++l) {
            if (cg.Vorrat()[l] <= 0)
                continue;
            std::vector<double> laengen;
            for (const TSorte& s : modell.sorten)
                laengen.push_back(s.fussabdruck);
            TRucksackLoesung voll = LoeseRucksack(cg.Rucksack(l, std::move(laengen)));
            const bool nimmtAlles = voll.wert >= static_cast<double>(offen);
            const double anteil = voll.wert / cg.Kosten(l);
            const bool besser = nimmtAlles ? !besterNimmtAlles || cg.Kosten(l) < besterAnteil
                                           : !besterNimmtAlles && anteil > besterAnteil;
            if (voll.wert <= 0 || !besser)
                continue;
            bester = TMuster{l, std::move(voll.anzahl)};
            besterNimmtAlles = nimmtAlles;
            besterAnteil = nimmtAlles ? cg.Kosten(l) : anteil;
        }
        if (!bester)
            return false;
        festgelegt[*bester] += 1;
        cg.FixiereMuster(*bester, 1);
    }
    return true;
}

// Takes the pieces the patterns deliver beyond the demand off bars, one bar at a time.
std::vector<std::pair<TMuster, int32_t>> OhneUeberlieferung(const TZuschnittmodell& modell,
                                                           const TFestgelegt& festgelegt) {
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
            if (gekuerzt == muster) {
                ergebnis[muster] += n;
                break;
            }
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
    std::stable_sort(staebe.begin(), staebe.end(), [&](const auto& x, const auto& y) {
        const bool px = job.prodprioritaeten[x->hl_idx], py = job.prodprioritaeten[y->hl_idx];
        return px != py ? px : x->hl_rest < y->hl_rest;
    });
    auto letzter = std::max_element(staebe.begin(), staebe.end(), [](const auto& x, const auto& y) {
        return x->hl_rest < y->hl_rest;
    });
    if (letzter != staebe.end()) {
        if ((*letzter)->hl_maxanz > 1) {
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


// The dive from the LP optimum in cg and its finish; null when the stock runs out or the
// run must stop.
std::unique_ptr<TBearbeitung> Tauchgang(TAuftrag& job, const TBearbeitung& basis,
                                        const TZuschnittmodell& modell, TSpaltengenerierung& cg,
                                        const TTauchregel& regel) {
    TFestgelegt festgelegt;
    while (!cg.Erfuellt() && Tauche(modell, cg, festgelegt, regel))
        if (!cg.Erfuellt() && cg.Loese() != TSpaltengenerierung::Ausgang::Optimal)
            return nullptr;
    if (!Packe(modell, cg, festgelegt))
        return nullptr;
    return Plan(job, basis, modell, OhneUeberlieferung(modell, festgelegt));
}

} // namespace

TStufenergebnis TLPStufe::Berechne(TAuftrag& job, const TBearbeitung& basis) {
    TStufenergebnis ergebnis;
    const std::optional<TZuschnittmodell> modell = BaueZuschnittmodell(job, basis);
    if (!modell)
        return ergebnis;
    // Up to three dives, each from a fresh LP and only while no plan meets the bound: the
    // first fixes only patterns the LP uses whole and packs the rest, the second also rounds
    // the most used pattern up while a bar or more is left, the third rounds up the pattern
    // with the least waste. The best plan by the comparison rules counts.
    constexpr double Nie = std::numeric_limits<double>::infinity();
    for (const TTauchregel regel : {TTauchregel{Nie, false}, TTauchregel{1, false},
                                    TTauchregel{1, true}}) {
        TSpaltengenerierung cg(*modell, [&job] { return IstLaufZuEnde(job) || HalbeZeitUm(job); });
        if (cg.Loese() != TSpaltengenerierung::Ausgang::Optimal)
            break;
        if (!ergebnis.untergrenze)
            ergebnis.untergrenze = basis.tot_hlmm + Untergrenze(*modell, cg);
        auto plan = Tauchgang(job, basis, *modell, cg, regel);
        if (plan && IstBessererPlan(*plan, ergebnis.plan.get()))
            ergebnis.plan = std::move(plan);
        if (ergebnis.plan && ergebnis.plan->tot_hlmm <= *ergebnis.untergrenze)
            break;
    }
    return ergebnis;
}

} // namespace kavozr
