#include "engine/Bearbeitung.h"

#include "engine/Erfuellung.h"

#include "TestAuftraege.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace kavozr {
namespace {

using test::FuegeHinzu;

test::Lagerlaenge lager(int32_t nutzbar, int32_t anzahl, bool prio = false) {
    test::Lagerlaenge l;
    l.nutzbar = nutzbar;
    l.anzahl = anzahl;
    l.prio = prio;
    return l;
}

test::Fixlaenge stueck(int32_t F, int32_t anzahl) {
    test::Fixlaenge f;
    f.F = F;
    f.anzahl = anzahl;
    return f;
}

// A candidate as the search would leave it: its piece counts and remnant.
struct Kandidat {
    int hl_idx;
    std::vector<int32_t> fl_anz; // from index 1
    int32_t hl_rest;
    int32_t hl_maxanz;
    bool operator==(const Kandidat&) const = default;
};

std::vector<Kandidat> kandidaten(const TBearbeitung& b) {
    std::vector<Kandidat> liste;
    for (const auto& c : b.hl_opt) {
        Kandidat k{c->hl_idx, {}, c->hl_rest, c->hl_maxanz};
        for (int i = 1; i <= b.a->anzfixl; ++i)
            k.fl_anz.push_back(c->fl_anz[i]);
        liste.push_back(k);
    }
    return liste;
}

void PrintTo(const Kandidat& k, std::ostream* os) {
    *os << "{h" << k.hl_idx << " [";
    for (int32_t n : k.fl_anz)
        *os << n << ' ';
    *os << "] rest " << k.hl_rest << " x" << k.hl_maxanz << "}";
}

// A job with the boxes on their last entries ("nur nach optimalem Rest", all trays).
struct Suche : ::testing::Test {
    std::unique_ptr<TAuftrag> a = test::NeuerAuftrag();
    std::unique_ptr<TBearbeitung> plan;

    void bereit() {
        a->ber_kbisitemindex = a->anzfixl - 1;
        a->ber_ablageplaetze = a->anzfixl - 1;
        plan = std::make_unique<TBearbeitung>(a.get());
        plan->FillSummen();
    }
    std::vector<Kandidat> suche(int maxtiefe = 2000) {
        plan->berechnekombi(maxtiefe);
        return kandidaten(*plan);
    }
    // Bars of 1000, 3 x 400 and 7 x 300 to cut, both lengths enumerated.
    void zweiLaengen() {
        FuegeHinzu(*a, lager(1000, 10));
        FuegeHinzu(*a, stueck(400, 3));
        FuegeHinzu(*a, stueck(300, 7));
        a->cutkurz = 300;
        bereit();
    }
    // Appends a hand-made candidate of stock length h with one bar.
    TStab& neuerKandidat(int h, std::initializer_list<int32_t> fl_anz, int32_t hl_rest) {
        auto s = std::make_unique<TStab>(a.get(), h, a->prodlaenge[h]);
        int i = 0;
        for (int32_t n : fl_anz)
            s->fl_anz[++i] = n;
        s->hl_rest = hl_rest;
        s->hl_maxanz = 1;
        plan->hl_opt.push_back(std::move(s));
        return *plan->hl_opt.back();
    }
};

std::vector<int32_t> reste(const TBearbeitung& b) {
    std::vector<int32_t> r;
    for (const auto& c : b.hl_opt)
        r.push_back(c->hl_rest);
    return r;
}

TEST_F(Suche, EnumeratesEveryFullPatternWithItsRepetitionCount) {
    zweiLaengen();
    const std::vector<Kandidat> erwartet{
        {1, {2, 0}, 200, 1}, {1, {1, 2}, 0, 3}, {1, {0, 3}, 100, 2}};
    EXPECT_THAT(suche(), ::testing::UnorderedElementsAreArray(erwartet));
}

TEST_F(Suche, FillersCompleteOnceFromEachFirstFillerPerStockLength) {
    FuegeHinzu(*a, lager(1000, 5));
    FuegeHinzu(*a, lager(700, 1));
    FuegeHinzu(*a, lager(5000, 0)); // no bars left: no candidate
    FuegeHinzu(*a, stueck(300, 5));
    FuegeHinzu(*a, stueck(200, 5));
    a->cutkurz = 100000; // nothing is enumerated
    bereit();
    const std::vector<Kandidat> erwartet{
        {1, {3, 0}, 100, 1}, {1, {0, 5}, 0, 1}, {2, {2, 0}, 100, 1}, {2, {0, 3}, 100, 1}};
    EXPECT_EQ(suche(), erwartet);
}

TEST_F(Suche, OnlyFullPatternsUnlessTheLimitBoxAllowsFewerLengths) {
    FuegeHinzu(*a, lager(1000, 10));
    FuegeHinzu(*a, stueck(600, 2));
    FuegeHinzu(*a, stueck(300, 1));
    a->cutkurz = 300;
    bereit();
    // 600 + 300 is the only pattern with no room for a missing piece.
    EXPECT_EQ(suche(), (std::vector<Kandidat>{{1, {1, 1}, 100, 1}}));
    a->ber_kbisitemindex = 0;
    const std::vector<Kandidat> erwartet{
        {1, {1, 1}, 100, 1}, {1, {1, 0}, 400, 2}, {1, {0, 1}, 700, 1}};
    EXPECT_THAT(suche(), ::testing::UnorderedElementsAreArray(erwartet));
}

TEST_F(Suche, StopFlagEndsTheSearchWithoutRepetitionCounts) {
    FuegeHinzu(*a, lager(1000, 10));
    FuegeHinzu(*a, stueck(400, 3));
    a->cutkurz = 300;
    bereit();
    a->b_Terminated = true;
    EXPECT_TRUE(suche().empty());
}

TEST_F(Suche, APassedTimeLimitEndsTheSearchAndOneAheadChangesNothing) {
    zweiLaengen();
    const std::vector<Kandidat> ohneGrenze = suche();
    ASSERT_FALSE(ohneGrenze.empty());
    a->ber_maxopttime = 3600;
    a->StartedAt = TAuftrag::Uhr::now();
    EXPECT_EQ(suche(), ohneGrenze);
    a->StartedAt = TAuftrag::Uhr::now() - std::chrono::hours(2);
    EXPECT_TRUE(suche().empty());
}

// Without miter every cut is square: a saw whose angle range leaves out 0 degrees can cut no
// piece, so no pattern may come of it, and the order says why it is not fulfilled.
TEST_F(Suche, SquarePiecesOnASawThatCannotCutSquareGiveNoPattern) {
    FuegeHinzu(*a, lager(1000, 10));
    FuegeHinzu(*a, stueck(400, 3));
    a->cutkurz = 300;
    a->masch_minwinkel = 10;
    bereit();
    EXPECT_TRUE(suche().empty());
    const std::optional<EMeldung> grund = GrundDerNichterfuellung(*plan);
    ASSERT_TRUE(grund);
    EXPECT_STREQ(
        grund->what(),
        "Die Fixlänge 4 mm lässt sich auf dieser Maschine aus keiner Lagerlänge schneiden.");
}

TEST_F(Suche, LengthLimitAppliesFromThirtyCandidates) {
    FuegeHinzu(*a, lager(100000, 100));
    for (int i = 0; i < 3; ++i)
        FuegeHinzu(*a, stueck(100 + i, 100));
    for (const int anzahl : {29, 30}) {
        bereit();
        a->ber_kbisitemindex = 0; // "nur 1 Fixl. pro LL"
        for (int n = 0; n < anzahl; ++n)
            neuerKandidat(1, {n % 3 == 0 ? 1 : 0, 1, n % 2}, n);
        plan->KuerzeKombi();
        int mehrere = 0;
        for (const auto& c : plan->hl_opt)
            mehrere += (c->fl_anz[1] + c->fl_anz[3]) > 0;
        // Below 30 nothing goes; from 30 only n = 2, 4, 8, 10, ... with length 2 alone stay.
        EXPECT_EQ(plan->hl_opt.size(), anzahl == 29 ? 29u : 10u);
        EXPECT_EQ(mehrere, anzahl == 29 ? 19 : 0);
    }
}

TEST_F(Suche, TrayLimitCountsLengthsBegunAndLeftOpen) {
    FuegeHinzu(*a, lager(100000, 100));
    FuegeHinzu(*a, stueck(100, 4));
    FuegeHinzu(*a, stueck(100, 2));
    FuegeHinzu(*a, stueck(100, 1));
    bereit();
    a->ber_ablageplaetze = 1;       // two trays
    neuerKandidat(1, {4, 2, 1}, 1); // finishes all three: each begun by this bar
    neuerKandidat(1, {2, 2, 0}, 2); // begins two
    neuerKandidat(1, {1, 1, 1}, 3); // begins three
    plan->KuerzeKombi();
    EXPECT_EQ(reste(*plan), (std::vector<int32_t>{2}));
}

// Ten candidates with equal coverage and remnants 0..900: the factor falls from 1 to 0.5.
TEST_F(Suche, ScoreFallsWithTheRemnantAndTheBestAreKeptByScoreThenRemnant) {
    FuegeHinzu(*a, lager(100000, 100));
    FuegeHinzu(*a, lager(90000, 100, true));
    FuegeHinzu(*a, stueck(1000, 10));
    bereit();
    for (int32_t r : {500, 0, 900, 300, 100, 800, 200, 700, 400, 600})
        neuerKandidat(1, {1}, r);
    plan->Bewertekombi();
    ASSERT_EQ(reste(*plan), (std::vector<int32_t>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(static_cast<double>(plan->hl_opt[k]->bewertung), 0.2 * (1.0 - k / 18.0), 1e-15);
    plan->KuerzeBeste(3);
    EXPECT_EQ(reste(*plan), (std::vector<int32_t>{0, 100, 200, 300, 400, 500}));

    // With priority stock, up to anz priority candidates come first, the last found first.
    plan->ClearHLOpt();
    for (int32_t r : {500, 0, 900, 300, 100, 800, 200, 700, 400, 600})
        neuerKandidat(1, {1}, r);
    for (int32_t r : {950, 960, 970, 980})
        neuerKandidat(2, {1}, r);
    plan->Bewertekombi();
    plan->KuerzeBeste(3);
    EXPECT_EQ(reste(*plan), (std::vector<int32_t>{970, 960, 950, 0, 100, 200, 300, 400, 500}));
}

TEST_F(Suche, KeptCandidatesHaveNoDuplicates) {
    FuegeHinzu(*a, lager(100000, 100));
    FuegeHinzu(*a, stueck(1000, 10));
    FuegeHinzu(*a, stueck(900, 10));
    bereit();
    neuerKandidat(1, {2, 0}, 100);
    neuerKandidat(1, {2, 0}, 100).hl_maxanz = 3; // equal: the bar count is not compared
    neuerKandidat(1, {0, 2}, 100);
    neuerKandidat(1, {1, 0}, 200);
    plan->Bewertekombi();
    plan->KuerzeBeste(2);
    EXPECT_EQ(plan->hl_opt.size(), 3u);
    EXPECT_EQ(plan->hl_opt[0]->fl_anz[1], 2);
    EXPECT_EQ(plan->hl_opt[0]->hl_maxanz, 3);
    EXPECT_EQ(plan->hl_opt[1]->fl_anz[2], 2);
    EXPECT_EQ(plan->hl_opt[2]->fl_anz[1], 1);
}

// With 400 finished lengths the first weighs 2^400: the ranking must still see the difference.
TEST_F(Suche, HugeScoresRankCorrectly) {
    FuegeHinzu(*a, lager(100000, 100));
    for (int i = 0; i < MaxIt; ++i)
        FuegeHinzu(*a, stueck(100, 6));
    bereit();
    neuerKandidat(1, {2}, 10);
    neuerKandidat(1, {3}, 20);
    neuerKandidat(1, {1}, 30);
    plan->Bewertekombi();
    EXPECT_EQ(std::ilogb(plan->hl_opt[0]->bewertung), 398);
    EXPECT_EQ(reste(*plan), (std::vector<int32_t>{20, 10, 30}));
}

} // namespace
} // namespace kavozr
