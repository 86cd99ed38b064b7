#include "engine/Berechnungslauf.h"

#include "engine/Auftragsvorbereitung.h"
#include "engine/Bearbeitung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavozr {
namespace {

class TFehlendeKollisionsfunktion : public TKollisionspruefung {
public:
    bool CalcCollision(long double, long double, long double) override {
        throw std::runtime_error("CF5 fehlt");
    }
};

// 10 bars of 6000 mm, trim 5, clamp 30, kerf 3; 7 x 1500, 5 x 1200, 9 x 800, 12 x 350 mm.
struct Lauf : ::testing::Test {
    TAuftrag job;
    std::vector<std::string> ablauf;
    TFehlendeKollisionsfunktion kollision;

    void SetUp() override {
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

    void starte() {
        FillArrays(job, true);
        job.ber_kbisitemindex = job.anzfixl - 1;
        job.ber_ablageplaetze = job.anzfixl - 1;
        job.bakt = std::make_unique<TBearbeitung>(&job);
        job.b_istneustart = true;
        const auto notiere = [this](const char* was) {
            return [this, was] { ablauf.push_back(was); };
        };
        TBerechnungslauf lauf(
            job, 2000, {notiere("started"), notiere("best"), notiere("error"), notiere("stopped")});
        lauf.Execute();
        EXPECT_EQ(job.bakt, nullptr);
        EXPECT_EQ(job.StartedAt, TAuftrag::Uhr::time_point{});
    }
    int gemeldet() const {
        return static_cast<int>(std::count(ablauf.begin(), ablauf.end(), "best"));
    }
};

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
    EXPECT_EQ(ablauf, (std::vector<std::string>{"started", "stopped"}));
    EXPECT_EQ(job.bopt, nullptr);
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

} // namespace
} // namespace kavozr
