#include "engine/Berechnungslauf.h"

#include "engine/Auftragsvorbereitung.h"
#include "engine/Bearbeitung.h"
#include "engine/Optimierung.h"
#include "engine/Schnellplan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kavozr {
namespace {

class TFehlendeKollisionsfunktion : public TKollisionspruefung {
public:
    bool CalcCollision(long double, long double, long double) override {
        throw std::runtime_error("CF5 fehlt");
    }
};

// A stage with a fixed answer: its bound, and a plan made from the base plan.
class TFesteStufe : public TPlanstufe {
public:
    std::optional<long double> untergrenze;
    std::function<std::unique_ptr<TBearbeitung>(const TBearbeitung&)> plan;
    int aufrufe = 0;

    TStufenergebnis Berechne(TAuftrag&, const TBearbeitung& basis) override {
        ++aufrufe;
        TStufenergebnis e;
        e.untergrenze = untergrenze;
        if (plan)
            e.plan = plan(basis);
        return e;
    }
};

// 10 bars of 6000 mm, trim 5, clamp 30, kerf 3; 7 x 1500, 5 x 1200, 9 x 800, 12 x 350 mm.
void FuelleBeispiel(TAuftrag& job) {
    job.ber_asl = 5;
    job.ber_rsl = 30;
    job.ber_skb = 3;
    job.profil_nr = Profilart::Rundstahl;
    job.ber_defaultanordnung = Anordnungscode::Liegend;
    job.abm[1] = 40;
    job.masch_minwinkel = -90;
    job.masch_maxwinkel = 90;
    TLagerLaenge lager;
    lager.laenge = 6000;
    lager.anzahl = 10;
    job.source_hsl = {lager};
    for (const auto& [laenge, anzahl] :
         std::vector<std::pair<long double, int>>{{1500, 7}, {1200, 5}, {800, 9}, {350, 12}}) {
        Tfixlaenge f;
        f.laenge = laenge;
        f.anzahl = anzahl;
        job.source_fixl[1].push_back(f);
    }
}

// The example prepared for a new run, every length allowed per bar and on its own tray.
void BereiteBeispielVor(TAuftrag& job) {
    FillArrays(job, true);
    job.ber_kbisitemindex = job.anzfixl - 1;
    job.ber_ablageplaetze = job.anzfixl - 1;
}

struct Lauf : ::testing::Test {
    TAuftrag job;
    std::vector<std::string> ablauf;
    TFehlendeKollisionsfunktion kollision;

    void SetUp() override { FuelleBeispiel(job); }

    void bereite() { BereiteBeispielVor(job); }
    // The run; each shown plan is kept in gezeigt. nachlauf: see nachlaufAmZiel.
    void starte(TPlanstufe* stufe = nullptr, int64_t nachlauf = int64_t{1} << 20) {
        ablauf.clear();
        gezeigt.clear();
        herkunft.clear();
        verbesserungen.clear();
        bereite();
        job.bakt = std::make_unique<TBearbeitung>(&job);
        job.b_istneustart = true;
        const auto notiere = [this](const char* was) {
            return [this, was] { ablauf.push_back(was); };
        };
        const auto zeige = [this] {
            ablauf.push_back("best");
            gezeigt.push_back(TBearbeitung::CreateCopy(*job.bopt, true, false));
            herkunft.push_back(job.herkunft_bopt);
            verbesserungen.push_back(job.tot_optiter);
        };
        TBerechnungslauf lauf(
            job, 2000, {notiere("started"), zeige, notiere("error"), notiere("stopped")}, stufe);
        lauf.nachlaufAmZiel = nachlauf;
        lauf.Execute();
        EXPECT_EQ(job.bakt, nullptr);
        EXPECT_EQ(job.StartedAt, TAuftrag::Uhr::time_point{});
    }
    std::vector<std::unique_ptr<TBearbeitung>> gezeigt;
    std::vector<Planherkunft> herkunft;
    std::vector<int> verbesserungen; // improvements before each plan shown
    int gemeldet() const {
        return static_cast<int>(std::count(ablauf.begin(), ablauf.end(), "best"));
    }
};

// Two services in one process compute at the same time: each run keeps its own patterns.
TEST(LaufNebenlaeufig, RunsInTwoThreadsAtOnceEachFindTheExamplesPlan) {
    std::array<std::vector<int64_t>, 2> verbrauch;
    std::vector<std::thread> faeden;
    for (auto& ergebnisse : verbrauch)
        faeden.emplace_back([&ergebnisse] {
            for (int lauf = 0; lauf < 20; ++lauf) {
                auto job = std::make_unique<TAuftrag>();
                FuelleBeispiel(*job);
                BereiteBeispielVor(*job);
                job->bakt = std::make_unique<TBearbeitung>(job.get());
                job->b_istneustart = true;
                TBerechnungslauf(*job, 20000, {}).Execute();
                ergebnisse.push_back(job->bopt ? static_cast<int64_t>(job->bopt->tot_hlmm) : -1);
            }
        });
    for (std::thread& faden : faeden)
        faden.join();
    for (const auto& ergebnisse : verbrauch)
        EXPECT_EQ(ergebnisse, std::vector<int64_t>(20, 2981000));
}

TEST_F(Lauf, ExampleOrderNeedsFiveBars) {
    starte();
    ASSERT_NE(job.bopt, nullptr);
    EXPECT_TRUE(job.bopt->tot_komplett);
    EXPECT_EQ(job.bopt->tot_hl, 5);
    EXPECT_EQ(job.bopt->tot_hlmm, 2981000);
    EXPECT_EQ(job.bopt->tot_flmm, 2790000);
    EXPECT_EQ(ablauf.front(), "started");
    EXPECT_EQ(ablauf.back(), "stopped");
    // Every improvement is shown, and the best plan again after each of the two passes.
    EXPECT_EQ(gemeldet(), job.tot_optiter + 2);
    EXPECT_GE(job.tot_optiter, 1);
}

TEST_F(Lauf, IterationLimitOneStopsAtTheFirstImprovement) {
    job.ber_maxoptiter = 1;
    starte();
    EXPECT_EQ(job.tot_optiter, 1);
    EXPECT_EQ(gemeldet(), 3);
    ASSERT_NE(job.bopt, nullptr);
}

TEST_F(Lauf, StopDuringTheInitialSearchStillEndsWithStopped) {
    job.ber_maxoptiter = 0;
    FillArrays(job, true);
    job.bakt = std::make_unique<TBearbeitung>(&job);
    job.b_istneustart = true;
    TBerechnungslauf lauf(job, 2000,
                          {[&] {
                               ablauf.push_back("started");
                               job.b_Terminated = true;
                           },
                           [&] { ablauf.push_back("best"); }, [&] { ablauf.push_back("error"); },
                           [&] { ablauf.push_back("stopped"); }});
    lauf.Execute();
    // The stopped search found nothing: the run ends with the quick plan.
    EXPECT_EQ(ablauf, (std::vector<std::string>{"started", "best", "stopped"}));
    ASSERT_NE(job.bopt, nullptr);
    EXPECT_TRUE(job.bopt->tot_komplett);
    EXPECT_TRUE(job.bopt->CheckHLPrio());
    EXPECT_EQ(job.herkunft_bopt, Planherkunft::Schnellplan);
    EXPECT_EQ(job.tot_optiter, 0);
    EXPECT_EQ(job.bakt, nullptr);
}

TEST_F(Lauf, ErrorsAreReportedBeforeStopped) {
    const std::string text = "Es ist ein Fehler bei der Berechnung aufgetreten:\r\n\r\nCF5 fehlt";
    // Without miter the first layout runs in the quick pass; the full pass is skipped.
    job.masch_colProcData = &kollision;
    starte();
    EXPECT_EQ(ablauf, (std::vector<std::string>{"started", "error", "stopped"}));
    ASSERT_TRUE(job.Fehler);
    EXPECT_EQ(job.Fehler->what(), text);

    // With miter every tentative piece is laid out, so the initial search fails.
    ablauf.clear();
    job.Fehler.reset();
    job.ber_usegehrung = true;
    starte();
    EXPECT_EQ(ablauf, (std::vector<std::string>{"started", "error", "stopped"}));
    ASSERT_TRUE(job.Fehler);
    EXPECT_EQ(job.Fehler->what(), text);
    EXPECT_EQ(job.bopt, nullptr);
}

// Priority stock of 1000 mm that no piece fits: every plan breaks the priority rule.
TEST_F(Lauf, PlanBreakingOnlyThePriorityRuleIsReportedAtTheEnd) {
    TLagerLaenge prio;
    prio.laenge = 1000;
    prio.anzahl = 3;
    prio.prio = true;
    job.source_hsl.push_back(prio);
    job.source_fixl[1].resize(2);
    starte();
    ASSERT_NE(job.bopt, nullptr);
    EXPECT_TRUE(job.bopt->tot_komplett);
    EXPECT_FALSE(job.bopt->CheckHLPrio());
    EXPECT_EQ(job.tot_optiter, 0);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"started", "best", "stopped"}));
    EXPECT_EQ(job.bopt_prioverletzt, nullptr);
}

// 22376 mm of pieces and 11 kerfs: 4 bars (5965 mm usable each) at least, and the classic
// search finds more plans of 4 bars with smaller remnants after its first, in its quick pass
// (the quick plan needs 5). With the bound of 4 bars the run ends with that first.
TEST_F(Lauf, RunEndsInTheQuickPassWithThePlanThatMeetsTheBound) {
    job.source_fixl[1].clear();
    for (const auto& [laenge, anzahl] :
         std::vector<std::pair<long double, int>>{{2420, 4}, {2163, 4}, {1348, 3}}) {
        Tfixlaenge f;
        f.laenge = laenge;
        f.anzahl = anzahl;
        job.source_fixl[1].push_back(f);
    }
    job.source_hsl[0].anzahl = 40;
    starte();
    const long double vierStaebe = 4 * job.prodlaenge[1];
    std::vector<int> klassisch; // improvements before each plan of 4 bars shown
    for (size_t k = 0; k < gezeigt.size(); ++k)
        if (gezeigt[k]->tot_hlmm == vierStaebe)
            klassisch.push_back(verbesserungen[k]);
    ASSERT_GE(klassisch.size(), 2u);
    ASSERT_LT(klassisch.front(), klassisch.back());

    TFesteStufe stufe;
    stufe.untergrenze = vierStaebe;
    job.tot_optiter = 0;
    starte(&stufe, 0);
    ASSERT_NE(job.bopt, nullptr);
    EXPECT_TRUE(ErreichtUntergrenze(job, *job.bopt));
    EXPECT_EQ(job.herkunft_bopt, Planherkunft::Klassisch);
    EXPECT_EQ(job.tot_optiter, klassisch.front() + 1);
}

// The quick plan is shown first; a stage whose bound it meets ends the run before the
// classic search.
TEST_F(Lauf, QuickPlanAtTheStageBoundEndsTheRun) {
    for (const bool gehrung : {false, true}) {
        SCOPED_TRACE(gehrung ? "miter" : "square");
        job.ber_usegehrung = gehrung;
        bereite();
        TBearbeitung basis(&job);
        basis.FillSummen();
        TFesteStufe stufe;
        stufe.untergrenze = Schnellplan(basis)->tot_hlmm;
        starte(&stufe, 0);
        EXPECT_EQ(stufe.aufrufe, 1);
        // The quick plan, then again with the stage's bound.
        EXPECT_EQ(ablauf, (std::vector<std::string>{"started", "best", "best", "stopped"}));
        ASSERT_NE(job.bopt, nullptr);
        EXPECT_TRUE(ErreichtUntergrenze(job, *job.bopt));
        EXPECT_EQ(job.herkunft_bopt, Planherkunft::Schnellplan);
        EXPECT_EQ(job.tot_optiter, 0);
    }
}

// A stage plan worse than the quick plan is not shown; every plan shown is at least as good as
// the one before, square and miter (where the classic search runs as it does alone).
TEST_F(Lauf, PlansShownNeverGetWorse) {
    for (const bool gehrung : {false, true}) {
        SCOPED_TRACE(gehrung ? "miter" : "square");
        job.ber_usegehrung = gehrung;
        TFesteStufe stufe;
        // The quick plan and one bar more.
        stufe.plan = [](const TBearbeitung& basis) {
            auto p = Schnellplan(basis);
            auto stab = std::make_unique<TStab>(basis.a, 1, basis.a->prodlaenge[1]);
            stab->hl_maxanz = 1;
            p->Staebe.push_back(std::move(stab));
            p->FillSummen();
            return p;
        };
        starte(&stufe);
        ASSERT_FALSE(gezeigt.empty());
        EXPECT_EQ(herkunft.front(), Planherkunft::Schnellplan);
        for (size_t k = 1; k < gezeigt.size(); ++k)
            EXPECT_FALSE(IstBessererPlan(*gezeigt[k - 1], gezeigt[k].get())) << k;
        EXPECT_EQ(std::count(herkunft.begin(), herkunft.end(), Planherkunft::LP), 0);
        ASSERT_NE(job.bopt, nullptr);
        EXPECT_TRUE(job.bopt->tot_komplett);
        EXPECT_EQ(job.bopt->tot_hl, 5);
    }
}

} // namespace
} // namespace kavozr
