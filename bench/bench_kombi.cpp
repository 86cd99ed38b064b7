// The combination search on an order of 14 finished lengths, and one whole computation run of
// a small order (initial search, quick pass, full pass).

#include "BenchAuftrag.h"

#include "engine/Bearbeitung.h"
#include "engine/Berechnungslauf.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kavozr;
using bench::BereiteAuftrag;

// 14 finished lengths, all above the threshold, so every one is enumerated.
void BM_berechnekombi_14Laengen(benchmark::State& state) {
    TAuftrag job;
    // clang-format off
    BereiteAuftrag(job, {{6000, 100}, {7500, 40}},
                   {{2900, 6}, {2600, 8}, {2300, 5}, {2100, 9}, {1900, 7}, {1700, 12}, {1500, 10},
                    {1300, 8}, {1100, 14}, {950, 9}, {800, 16}, {650, 11}, {500, 20}, {400, 18}},
                   3, 8, 30);
    // clang-format on
    TBearbeitung plan(&job);
    plan.FillSummen();
    const int maxtiefe = static_cast<int>(state.range(0));
    for (auto _ : state) {
        plan.berechnekombi(maxtiefe);
        benchmark::DoNotOptimize(plan.hl_opt.data());
    }
    state.counters["candidates"] = static_cast<double>(plan.hl_opt.size());
}
BENCHMARK(BM_berechnekombi_14Laengen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// 10 bars of 6000 mm; 7 x 1500, 5 x 1200, 9 x 800, 12 x 350 mm.
void BM_Berechnungslauf_Beispiel(benchmark::State& state) {
    TAuftrag job;
    BereiteAuftrag(job, {{6000, 10}}, {{1500, 7}, {1200, 5}, {800, 9}, {350, 12}}, 3, 8, 30);
    for (auto _ : state) {
        job.bakt = std::make_unique<TBearbeitung>(&job);
        job.b_istneustart = true;
        TBerechnungslauf(job, 2000, {}).Execute();
        benchmark::DoNotOptimize(job.bopt.get());
    }
}
BENCHMARK(BM_Berechnungslauf_Beispiel)->Unit(benchmark::kMillisecond);

} // namespace
