// The layout runs for every tentative piece of the search and for every pattern of every plan
// total, so these figures bound the speed of the whole optimisation.

#include "base/Hundertstel.h"
#include "engine/Bearbeitung.h"
#include "engine/Stab.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace kavozr;

constexpr int AnzFixlaengen = 40;
constexpr long double Kerf = 3;     // mm
constexpr long double Breite = 100; // material width, mm

// A job of 40 finished lengths from 400 to 790 mm on 16 m bars; with miter, their end angles
// cycle through 45/0, 45/45, 30/-30 and 0/0.
std::unique_ptr<TAuftrag> Auftrag(bool gehrung) {
    auto a = std::make_unique<TAuftrag>();
    a->profil_nr = Profilart::Rundstahl;
    a->ber_defaultanordnung = Anordnungscode::Stehend;
    a->masch_minwinkel = -60;
    a->masch_maxwinkel = 60;
    a->ber_usegehrung = gehrung;
    a->ber_asl = 5;
    a->anzprodl = 1;
    a->prodlaenge[1] = 1600000;
    a->prodOrglaenge[1] = 1600500;
    a->prodORGanzahlen[1] = 100;
    const long double winkel[4][2] = {{45, 0}, {45, 45}, {30, -30}, {0, 0}};
    for (int i = 1; i <= AnzFixlaengen; ++i) {
        Tfixlaenge eintrag;
        eintrag.laenge = 800 - 10 * i;
        eintrag.anzahl = 50;
        if (gehrung) {
            eintrag.winkel1 = winkel[i % 4][0];
            eintrag.winkel2 = winkel[i % 4][1];
        }
        const auto versatz = [](long double w) {
            return HundertstelGerundet(std::tan(w * std::numbers::pi_v<long double> / 180) *
                                       Breite);
        };
        const auto kerfExtra = [](long double w) {
            return HundertstelGerundet(
                Kerf / std::cos(std::fabs(w) * std::numbers::pi_v<long double> / 180) - Kerf);
        };
        a->fixOrglaengen[i] = HundertstelGerundet(eintrag.laenge);
        a->fixLaengenAusFlaeche[i] = a->fixOrglaengen[i];
        a->fixlaengen[i] = a->fixOrglaengen[i] + HundertstelAbgeschnitten(Kerf);
        a->fixaddwinkel1[i] = versatz(eintrag.winkel1);
        a->fixaddwinkel2[i] = versatz(eintrag.winkel2);
        a->fixaddskbwinkel1[i] = kerfExtra(eintrag.winkel1);
        a->fixaddskbwinkel2[i] = kerfExtra(eintrag.winkel2);
        a->fixORGanzahlen[i] = eintrag.anzahl;
        a->fixanzahlen[i] = eintrag.anzahl;
        a->fixorigin[i] = 1;
        a->fixorigin_idx[i] = i - 1;
        a->source_fixl[1].push_back(eintrag);
    }
    a->anzfixl = AnzFixlaengen;
    return a;
}

// Pieces spread over every third finished length from erste on, so that the angle pairs mix.
TStab Muster(TAuftrag* a, int stuecke, int erste, int32_t hl_laenge) {
    TStab stab(a, 1, hl_laenge);
    for (int n = 0; n < stuecke; ++n)
        ++stab.fl_anz[1 + (erste + 3 * n) % AnzFixlaengen];
    return stab;
}

void Layout(benchmark::State& state, bool gehrung, int stuecke, int32_t hl_laenge) {
    const auto a = Auftrag(gehrung);
    TStab stab = Muster(a.get(), stuecke, 0, hl_laenge);
    const bool mitAnweisungen = state.range(0) != 0;
    for (auto _ : state) {
        stab.BerechneOptimalRest(mitAnweisungen);
        benchmark::DoNotOptimize(stab.hl_rest);
    }
    if (stab.hl_rest < 0)
        state.SkipWithError("pattern does not fit");
}

void BM_BerechneOptimalRest_Gehrung20(benchmark::State& state) {
    Layout(state, true, 20, 1600000);
}
BENCHMARK(BM_BerechneOptimalRest_Gehrung20)->ArgName("mitAnweisungen")->Arg(1)->Arg(0);

void BM_BerechneOptimalRest_Rechtwinklig60(benchmark::State& state) {
    Layout(state, false, 60, 4000000);
}
BENCHMARK(BM_BerechneOptimalRest_Rechtwinklig60)->ArgName("mitAnweisungen")->Arg(1)->Arg(0);

// The search adds pieces one at a time; each miter addition lays the pattern out anew.
void BM_AddFixLToStab_Gehrung20(benchmark::State& state) {
    const auto a = Auftrag(true);
    for (auto _ : state) {
        TStab stab(a.get(), 1, 1600000);
        for (int n = 0; n < 20; ++n)
            benchmark::DoNotOptimize(stab.AddFixLToStab(1 + (3 * n) % AnzFixlaengen));
    }
}
BENCHMARK(BM_AddFixLToStab_Gehrung20);

void BM_FillSummen_30Muster(benchmark::State& state) {
    const auto a = Auftrag(true);
    TBearbeitung b(a.get());
    for (int p = 0; p < 30; ++p) {
        auto stab = std::make_unique<TStab>(Muster(a.get(), 15, p, 1600000));
        stab->hl_maxanz = 1 + p % 3;
        b.Staebe.push_back(std::move(stab));
    }
    for (auto _ : state) {
        b.FillSummen();
        benchmark::DoNotOptimize(b.tot_rest);
    }
    if (b.tot_rest < 0)
        state.SkipWithError("a pattern does not fit");
}
BENCHMARK(BM_FillSummen_30Muster);

} // namespace
