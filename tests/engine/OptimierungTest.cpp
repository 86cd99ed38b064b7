/*
 * Tests how two cutting plans are ranked, when a node of the search is worth exploring, and what
 * the search leaves in the job. The comparison tests set a plan's totals by hand, without bars, so
 * those sums alone decide. The search tests build a small order with priority stock, call
 * FillSummen and Optimiere on an empty root, and then read the best plan, the fallback plan and
 * the counters.
 */
#include "engine/Optimierung.h"

#include "TestAuftraege.h"

#include <gtest/gtest.h>

#include <functional>

namespace kavozr {
namespace {

// The rows fill these totals by position, so the order of the fields matters. hlrestmm comes last
// and stays 0 in the rows that leave it out.
struct Summen {
    bool komplett;
    long double hlmm, flmm, realrest;
    int32_t rest;
    long double hlrestmm = 0;
};

std::unique_ptr<TBearbeitung> planMit(TAuftrag& a, const Summen& s) {
    auto b = std::make_unique<TBearbeitung>(&a);
    b->tot_komplett = s.komplett;
    b->tot_hlmm = s.hlmm;
    b->tot_flmm = s.flmm;
    b->tot_realrest = s.realrest;
    b->tot_rest = s.rest;
    b->tot_hlrestmm = s.hlrestmm;
    return b;
}

TEST(Planvergleich, FirstApplyingRuleDecides) {
    TAuftrag a;
    struct Fall {
        const char* name;
        Summen plan, opt;
        bool besser;
    };
    // Later figures often point the other way, to prove the order of the rules: 600 placed beats
    // 500 although it takes 900 of stock against 100, and at equal stock a real remnant of 60
    // loses to 50 although its remnant is 10 against 50.
    const Fall faelle[] = {
        {"complete beats incomplete", {true, 900, 500, 0, 0}, {false, 100, 800, 0, 0}, true},
        {"incomplete never beats complete", {false, 100, 900, 0, 0}, {true, 900, 500, 0, 0}, false},
        {"more finished length", {false, 900, 600, 50, 50}, {false, 100, 500, 0, 0}, true},
        {"less stock when complete", {true, 800, 500, 90, 90}, {true, 900, 500, 0, 0}, true},
        {"less stock but incomplete", {false, 800, 500, 0, 0}, {false, 900, 500, 0, 0}, false},
        {"more stock", {true, 1000, 500, 0, 0}, {true, 900, 500, 50, 50}, false},
        {"same stock, less placed", {true, 900, 400, 0, 0}, {true, 900, 500, 50, 50}, false},
        {"same stock, smaller real remnant",
         {true, 900, 500, 40, 90},
         {true, 900, 500, 50, 50},
         true},
        {"same stock, larger real remnant",
         {true, 900, 500, 60, 10},
         {true, 900, 500, 50, 50},
         false},
        {"equal real remnant, smaller remnant",
         {true, 900, 500, 50, 40},
         {true, 900, 500, 50, 50},
         true},
        {"all equal: the older stays", {true, 900, 500, 50, 50}, {true, 900, 500, 50, 50}, false},
    };
    for (const Fall& f : faelle) {
        const auto plan = planMit(a, f.plan);
        const auto opt = planMit(a, f.opt);
        EXPECT_EQ(IstBessererPlan(*plan, opt.get()), f.besser) << f.name;
    }
    EXPECT_TRUE(IstBessererPlan(*planMit(a, {false, 0, 0, 0, 0}), nullptr));
}

TEST(Planvergleich, BoundPrunesOnlyAgainstACompleteBest) {
    TAuftrag a;
    struct Fall {
        const char* name;
        Summen knoten, opt;
        bool erkunden;
    };
    // The node's stock plus its tot_hlrestmm is set against the stock of the best plan: 5000 +
    // 3000 = 8000 is below 9000 and is explored, 5000 + 6000 = 11000 exceeds 10000 and is not. At
    // exactly 10000 the real remnant decides, then the remnant, and a full tie is not explored.
    const Fall faelle[] = {
        {"best incomplete", {false, 5000, 0, 0, 0, 6000}, {false, 100, 0, 0, 0}, true},
        {"room left", {false, 5000, 0, 0, 0, 3000}, {true, 9000, 0, 0, 0}, true},
        {"estimate exceeds best", {false, 5000, 0, 0, 0, 6000}, {true, 10000, 0, 0, 0}, false},
        {"equal, smaller real remnant",
         {false, 5000, 0, 40, 0, 5000},
         {true, 10000, 0, 50, 0},
         true},
        {"equal, larger real remnant",
         {false, 5000, 0, 60, 0, 5000},
         {true, 10000, 0, 50, 0},
         false},
        {"equal, smaller remnant", {false, 5000, 0, 50, 30, 5000}, {true, 10000, 0, 50, 40}, true},
        {"equal throughout", {false, 5000, 0, 50, 40, 5000}, {true, 10000, 0, 50, 40}, false},
    };
    for (const Fall& f : faelle) {
        const auto knoten = planMit(a, f.knoten);
        const auto opt = planMit(a, f.opt);
        EXPECT_EQ(LohntErkundung(*knoten, opt.get()), f.erkunden) << f.name;
    }
    EXPECT_TRUE(LohntErkundung(*planMit(a, {false, 1e9L, 0, 0, 0, 1e9L}), nullptr));
}

// Stock on priority (1000, 2 bars) and other stock (2000, 3 bars); one piece of 1500 only
// fits the other stock, so every complete plan leaves priority bars and begins the other.
struct Vorrang : ::testing::Test {
    std::unique_ptr<TAuftrag> a = test::NeuerAuftrag();
    // Not owned: once a best plan exists, this points at the plan held by a->bopt.
    TBearbeitung* opt = nullptr;
    int gemeldet = 0;
    std::function<void()> melde = [this] { ++gemeldet; };

    void SetUp() override {
        test::Lagerlaenge prio;
        prio.nutzbar = 100000;
        prio.anzahl = 2;
        prio.prio = true;
        test::FuegeHinzu(*a, prio);
        test::Lagerlaenge andere;
        andere.nutzbar = 200000;
        andere.anzahl = 3;
        test::FuegeHinzu(*a, andere);
        test::Fixlaenge stueck;
        stueck.F = 150000;
        stueck.anzahl = 1;
        test::FuegeHinzu(*a, stueck);
        a->ber_kbisitemindex = 0;
        a->ber_ablageplaetze = 0;
    }
    void optimiere(TBearbeitung& wurzel) {
        wurzel.FillSummen();
        wurzel.Optimiere(melde, false, 4, 2000, opt);
    }
};

// The finished plan begins other stock while two priority bars are left, so it is neither reported
// nor counted in tot_optiter. It is stored apart, complete with its one bar.
TEST_F(Vorrang, RuleBlocksTheLeafButItIsKeptAsFallback) {
    TBearbeitung wurzel(a.get());
    optimiere(wurzel);
    EXPECT_EQ(opt, nullptr);
    EXPECT_EQ(a->bopt, nullptr);
    EXPECT_EQ(gemeldet, 0);
    EXPECT_EQ(a->tot_optiter, 0);
    ASSERT_NE(a->bopt_prioverletzt, nullptr);
    EXPECT_TRUE(a->bopt_prioverletzt->tot_komplett);
    EXPECT_EQ(a->bopt_prioverletzt->tot_hl, 1);
}

TEST_F(Vorrang, RootWithNothingMissingIsTheBestPlanWhenTheRuleAllows) {
    // Without demand the root is complete with no bar at all, so no other stock is begun before
    // the priority stock.
    a->fixORGanzahlen[1] = 0;
    TBearbeitung wurzel(a.get());
    optimiere(wurzel);
    ASSERT_NE(opt, nullptr);
    EXPECT_EQ(opt, a->bopt.get());
    EXPECT_TRUE(opt->tot_komplett);
    EXPECT_EQ(opt->tot_hl, 0);
    EXPECT_EQ(gemeldet, 1);
    EXPECT_EQ(a->tot_optiter, 1);
}

TEST_F(Vorrang, StopFlagEndsBeforeAnyLeaf) {
    a->b_Terminated = true;
    TBearbeitung wurzel(a.get());
    optimiere(wurzel);
    EXPECT_EQ(opt, nullptr);
    EXPECT_EQ(a->bopt_prioverletzt, nullptr);
    EXPECT_TRUE(wurzel.hl_opt.empty());
}

} // namespace
} // namespace kavozr
