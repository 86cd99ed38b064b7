#include "lpstage/LPStufe.h"

#include "engine/Auftragsvorbereitung.h"
#include "engine/Berechnungslauf.h"
#include "engine/Optimierung.h"
#include "lpstage/Untergrenze.h"
#include "lpstage/Zuschnittmodell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kavozr {
namespace {

using Laengen = std::vector<std::pair<long double, int>>; // mm, count

// A prepared job on a saw cutting -90 to 90 degrees: kerf 3, trim 5, clamp 30 mm; no limit of
// lengths per bar, one tray per finished length.
struct Auftrag {
    TAuftrag job;

    explicit Auftrag(const Laengen& lager, const Laengen& stuecke,
                     const std::vector<std::pair<long double, long double>>& winkel = {}) {
        job.ber_asl = 5;
        job.ber_rsl = 30;
        job.ber_skb = 3;
        job.profil_nr = Profilart::Vierkantrohr;
        job.ber_defaultanordnung = Anordnungscode::Liegend;
        job.abm[1] = 100;
        job.abm[2] = 100;
        job.masch_minwinkel = -90;
        job.masch_maxwinkel = 90;
        job.ber_usegehrung = !winkel.empty();
        for (const auto& [laenge, anzahl] : lager) {
            TLagerLaenge l;
            l.laenge = laenge;
            l.anzahl = anzahl;
            job.source_hsl.push_back(l);
        }
        for (size_t k = 0; k < stuecke.size(); ++k) {
            Tfixlaenge f;
            f.laenge = stuecke[k].first;
            f.anzahl = stuecke[k].second;
            if (!winkel.empty())
                std::tie(f.winkel1, f.winkel2) = winkel[k % winkel.size()];
            job.source_fixl[1].push_back(f);
        }
        job.ber_singlecutmatbreite = 100;
        FillArrays(job, true);
        job.ber_kbisitemindex = job.anzfixl - 1;
        job.ber_ablageplaetze = job.anzfixl - 1;
    }

    // Adds bars of priority stock and prepares the job again.
    void prioritaet(long double laenge, int anzahl) {
        TLagerLaenge l;
        l.laenge = laenge;
        l.anzahl = anzahl;
        l.prio = true;
        job.source_hsl.push_back(l);
        FillArrays(job, true);
    }

    TStufenergebnis stufe() {
        TBearbeitung basis(&job);
        basis.FillSummen();
        job.StartedAt = TAuftrag::Uhr::now();
        return TLPStufe().Berechne(job, basis);
    }

    // A whole run with or without the stage.
    void lauf(bool mitStufe) {
        job.bakt = std::make_unique<TBearbeitung>(&job);
        job.b_istneustart = true;
        TLPStufe stufe;
        TBerechnungslauf(job, 2000, {}, mitStufe ? &stufe : nullptr).Execute();
    }
};

// 10 bars of 6000 mm; 7 x 1500, 5 x 1200, 9 x 800, 12 x 350 mm.
const Laengen BeispielLager = {{6000, 10}};
const Laengen BeispielStuecke = {{1500, 7}, {1200, 5}, {800, 9}, {350, 12}};

// Whether the classic layout accepts anzahl pieces per entry of the model's finished lengths
// on a bar of stock entry l.
bool LayoutNimmt(TAuftrag& job, const TZuschnittmodell& m, size_t l,
                 const std::vector<int32_t>& anzahl) {
    TStab stab(&job, m.lager[l].h, m.lager[l].laenge);
    for (size_t s = 0; s < m.sorten.size(); ++s)
        stab.fl_anz[m.sorten[s].k] = anzahl[s];
    stab.BerechneOptimalRest();
    return stab.hl_rest >= 0;
}

// Random patterns around the bar's length: counts up to what fits one length alone.
template <typename Pruefe>
void ZufallsMuster(TAuftrag& job, const TZuschnittmodell& m, Pruefe pruefe) {
    std::mt19937 zufall(11);
    int passt = 0, passtNicht = 0;
    for (int fall = 0; fall < 2000; ++fall) {
        const size_t l = std::uniform_int_distribution<size_t>(0, m.lager.size() - 1)(zufall);
        std::vector<int32_t> anzahl(m.sorten.size(), 0);
        int64_t laenge = 0;
        while (laenge < m.lager[l].laenge) {
            const size_t s = std::uniform_int_distribution<size_t>(0, m.sorten.size() - 1)(zufall);
            ++anzahl[s];
            laenge += m.sorten[s].fussabdruck;
        }
        // Full, one piece over, or a random piece less.
        const int wahl = std::uniform_int_distribution<int>(0, 2)(zufall);
        if (wahl > 0)
            for (size_t s = 0; s < anzahl.size(); ++s)
                if (anzahl[s] > 0) {
                    --anzahl[s];
                    if (wahl == 1)
                        break;
                }
        const bool pricing = m.Passt(l, anzahl);
        pruefe(pricing, LayoutNimmt(job, m, l, anzahl));
        (pricing ? passt : passtNicht) += 1;
    }
    // Both answers occur, so the comparison means something.
    EXPECT_GT(passt, 100);
    EXPECT_GT(passtNicht, 100);
}

TEST(LPStufe, PricingAcceptsExactlyThePatternsTheLayoutAcceptsOnSquareCutBars) {
    Auftrag a({{6000, 10}, {7500, 5}, {4321.5, 3}},
              {{1517.25, 4}, {1200, 5}, {997, 9}, {350.5, 12}, {2999, 2}, {61, 20}});
    a.job.ber_toleranz = 2;
    FillArrays(a.job, true);
    TBearbeitung basis(&a.job);
    basis.FillSummen();
    const auto m = BaueZuschnittmodell(a.job, basis);
    ASSERT_TRUE(m);
    ZufallsMuster(a.job, *m, [](bool pricing, bool layout) { EXPECT_EQ(pricing, layout); });
}

// Ends at 45/0, 45/45, 30/-30 and 0/0 degrees on 100 mm of material.
const std::vector<std::pair<long double, long double>> Gehrungen = {
    {45, 0}, {45, 45}, {30, -30}, {0, 0}};
const Laengen GehrungStuecke = {{1500, 7}, {1200, 5}, {800, 9}, {350, 12}, {640, 6}};

TEST(LPStufe, WithMiterEveryPatternPricingAcceptsIsLaidOut) {
    Auftrag a(BeispielLager, GehrungStuecke, Gehrungen);
    TBearbeitung basis(&a.job);
    basis.FillSummen();
    const auto m = BaueZuschnittmodell(a.job, basis);
    ASSERT_TRUE(m);
    ZufallsMuster(a.job, *m, [](bool pricing, bool layout) { EXPECT_TRUE(!pricing || layout); });
}

TEST(LPStufe, MiterJobGetsAPlanTheLayoutAccepts) {
    Auftrag a({{6000, 20}}, GehrungStuecke, Gehrungen);
    const TStufenergebnis e = a.stufe();
    ASSERT_NE(e.plan, nullptr);
    EXPECT_TRUE(e.plan->tot_komplett);
    for (const auto& stab : e.plan->Staebe) {
        EXPECT_GE(stab->hl_rest, 0);
        EXPECT_FALSE(stab->fl_saworder.empty());
    }
    for (int k = 1; k <= a.job.anzfixl; ++k)
        EXPECT_EQ(e.plan->fl_rest[k], 0) << k;
    ASSERT_TRUE(e.untergrenze);
    EXPECT_LE(*e.untergrenze, e.plan->tot_hlmm);
}

TEST(LPStufe, ExampleOrderGetsFiveBarsAndTheirProof) {
    Auftrag a(BeispielLager, BeispielStuecke);
    const TStufenergebnis e = a.stufe();
    ASSERT_NE(e.plan, nullptr);
    EXPECT_EQ(e.plan->tot_hl, 5);
    EXPECT_EQ(e.plan->tot_hlmm, 5 * a.job.prodlaenge[1]);
    ASSERT_TRUE(e.untergrenze);
    EXPECT_EQ(*e.untergrenze, 5 * a.job.prodlaenge[1]);
}

// Bars that only exact triplets fill: every bar of the optimum holds three pieces that take
// its usable length exactly (1000 mm: 1038 less trim with its kerf and clamp; each piece
// takes its length plus a kerf), in the manner of the classic triplet benchmarks.
Laengen Tripel(int tripel, unsigned saat) {
    std::mt19937 zufall(saat);
    constexpr int Nutzlaenge = 1000, Schnitt = 3;
    Laengen stuecke;
    for (int t = 0; t < tripel; ++t) {
        const int a = std::uniform_int_distribution<int>(380, 490)(zufall);
        const int b = std::uniform_int_distribution<int>(250, Nutzlaenge - a - 250)(zufall);
        for (const int fussabdruck : {a, b, Nutzlaenge - a - b})
            stuecke.push_back({fussabdruck - Schnitt, 1});
    }
    return stuecke;
}

// Pieces longer than half a bar: the material bound (6 x 3103 mm of 5962 mm bars) is 4 bars,
// the LP's 6, one piece per bar, which the plan needs.
TEST(LPStufe, BoundBeatsTheMaterialBoundWherePiecesCannotShareABar) {
    Auftrag a(BeispielLager, {{3100, 6}});
    const TStufenergebnis e = a.stufe();
    ASSERT_NE(e.plan, nullptr);
    EXPECT_EQ(e.plan->tot_hl, 6);
    ASSERT_TRUE(e.untergrenze);
    EXPECT_EQ(*e.untergrenze, 6 * a.job.prodlaenge[1]);
}

// Four pieces of 1495 mm with their kerfs take 5992 mm: a 6000 mm bar less the trim cut and
// its kerf holds them without clamping remnant, three with 30 mm. The bound follows the
// usable length exactly either way.
TEST(LPStufe, ClampingRemnantDecidesWhatABarHoldsAndTheBound) {
    for (const auto& [klemme, staebe] : {std::pair{0, 2}, std::pair{30, 3}}) {
        Auftrag a(BeispielLager, {{1495, 8}});
        a.job.ber_rsl = klemme;
        FillArrays(a.job, true);
        const TStufenergebnis e = a.stufe();
        ASSERT_NE(e.plan, nullptr) << klemme;
        EXPECT_TRUE(e.plan->tot_komplett) << klemme;
        EXPECT_EQ(e.plan->tot_hl, staebe) << klemme;
        ASSERT_TRUE(e.untergrenze) << klemme;
        EXPECT_EQ(*e.untergrenze, staebe * a.job.prodlaenge[1]) << klemme;
    }
}

TEST(LPStufe, ExactTripletsAreFoundAndProven) {
    for (const unsigned saat : {1u, 2u, 3u}) {
        Auftrag a({{1038, 120}}, Tripel(40, saat));
        const TStufenergebnis e = a.stufe();
        ASSERT_NE(e.plan, nullptr);
        EXPECT_EQ(e.plan->tot_hl, 40) << saat;
        ASSERT_TRUE(e.untergrenze);
        EXPECT_EQ(*e.untergrenze, 40 * a.job.prodlaenge[1]) << saat;
    }
}

TEST(LPStufe, BothModesGiveTheExampleFiveBars) {
    for (const bool mitStufe : {false, true}) {
        Auftrag a(BeispielLager, BeispielStuecke);
        a.lauf(mitStufe);
        ASSERT_NE(a.job.bopt, nullptr);
        EXPECT_EQ(a.job.bopt->tot_hl, 5);
        EXPECT_EQ(a.job.bopt->tot_hlmm, 2981000);
        EXPECT_EQ(ErreichtUntergrenze(a.job, *a.job.bopt), mitStufe);
        EXPECT_NE(a.job.herkunft_bopt, Planherkunft::Keine);
    }
}

// A run that meets the bound ends after the quick pass, so the classic full pass may still
// have found smaller remnants; in consumption the combined run is never behind.
TEST(LPStufe, CombinedRunNeverConsumesMoreThanTheClassicOne) {
    const std::vector<std::pair<Laengen, Laengen>> auftraege = {
        {BeispielLager, BeispielStuecke},
        {{{1003, 40}}, {{495, 6}, {310, 6}, {190, 6}, {420, 6}, {380, 6}, {195, 6}}},
        {{{6000, 30}, {7500, 10}}, {{3021, 13}, {2869, 3}, {2668, 10}, {2483, 12}, {917, 9}}},
    };
    for (const auto& [lager, stuecke] : auftraege) {
        Auftrag klassisch(lager, stuecke), kombiniert(lager, stuecke);
        klassisch.lauf(false);
        kombiniert.lauf(true);
        ASSERT_NE(kombiniert.job.bopt, nullptr);
        ASSERT_NE(klassisch.job.bopt, nullptr);
        EXPECT_TRUE(kombiniert.job.bopt->tot_komplett);
        EXPECT_LE(kombiniert.job.bopt->tot_hlmm, klassisch.job.bopt->tot_hlmm);
    }
}

// With miter cuts the classic search runs as it does alone and the stage's plan competes at
// the end: the combined run ends with the better of the two by the comparison rules, remnants
// included. The orders give both outcomes, so a run that drops the stage's plan or takes it
// unchecked fails here.
TEST(LPStufe, CombinedRunOnMiterOrdersIsNeverBehindTheClassicOne) {
    const std::vector<std::pair<Laengen, Laengen>> auftraege = {
        {BeispielLager, BeispielStuecke},
        {{{6000, 12}}, {{1450, 6}, {1185, 8}, {930, 10}, {610, 12}, {395, 9}}},
        {{{6000, 10}, {4500, 6}}, {{2210, 5}, {1730, 7}, {1240, 6}, {870, 8}}},
        {{{6000, 30}, {4500, 10}}, {{2475, 2}, {2488, 4}, {1978, 5}, {1668, 5}}},
    };
    int stufeBesser = 0, klassischBesser = 0;
    for (size_t i = 0; i < auftraege.size(); ++i) {
        const auto& [lager, stuecke] = auftraege[i];
        Auftrag klassisch(lager, stuecke, Gehrungen), kombiniert(lager, stuecke, Gehrungen),
            allein(lager, stuecke, Gehrungen);
        klassisch.lauf(false);
        kombiniert.lauf(true);
        const TStufenergebnis e = allein.stufe();
        ASSERT_NE(klassisch.job.bopt, nullptr) << i;
        ASSERT_NE(kombiniert.job.bopt, nullptr) << i;
        ASSERT_NE(e.plan, nullptr) << i;
        const TBearbeitung& ende = *kombiniert.job.bopt;
        EXPECT_FALSE(IstBessererPlan(*klassisch.job.bopt, &ende))
            << i << ": classic " << static_cast<double>(klassisch.job.bopt->tot_realrest)
            << ", combined " << static_cast<double>(ende.tot_realrest);
        EXPECT_FALSE(IstBessererPlan(*e.plan, &ende)) << i;
        stufeBesser += IstBessererPlan(*e.plan, klassisch.job.bopt.get());
        klassischBesser += IstBessererPlan(*klassisch.job.bopt, e.plan.get());
        EXPECT_GE(kombiniert.job.untergrenze, 0) << i;
    }
    EXPECT_GT(stufeBesser, 0);
    EXPECT_GT(klassischBesser, 0);
}

// A base plan that wastes a whole bar on one 350 mm piece: the stage completes it with five
// more bars, but the bound is the order's, five bars, which a plan of its own reaches.
TEST(LPStufe, BoundHoldsForTheWholeOrderWhateverTheBasePlanDecided) {
    Auftrag a(BeispielLager, BeispielStuecke);
    TBearbeitung basis(&a.job);
    auto stab = std::make_unique<TStab>(&a.job, 1, a.job.prodlaenge[1]);
    stab->fl_anz[4] = 1;
    stab->hl_maxanz = 1;
    basis.Staebe.push_back(std::move(stab));
    basis.FillSummen();
    a.job.StartedAt = TAuftrag::Uhr::now();
    const TStufenergebnis e = TLPStufe().Berechne(a.job, basis);
    ASSERT_NE(e.plan, nullptr);
    EXPECT_EQ(e.plan->tot_hl, 6);
    ASSERT_TRUE(e.untergrenze);
    EXPECT_EQ(*e.untergrenze, 5 * a.job.prodlaenge[1]);
}

TEST(LPStufe, StopFlagEndsTheStageWithoutPlanOrBound) {
    Auftrag a(BeispielLager, BeispielStuecke);
    a.job.b_Terminated = true;
    const TStufenergebnis e = a.stufe();
    EXPECT_EQ(e.plan, nullptr);
    EXPECT_FALSE(e.untergrenze);
}

// Half of a run's time limit used up: the stage leaves the rest to the classic search.
TEST(LPStufe, StageStopsAtHalfTheTimeLimit) {
    Auftrag a(BeispielLager, BeispielStuecke);
    a.job.ber_maxopttime = 2;
    TBearbeitung basis(&a.job);
    basis.FillSummen();
    for (const auto& [vorher, mitPlan] : {std::pair{0.0, true}, std::pair{1.2, false}}) {
        a.job.StartedAt = TAuftrag::Uhr::now() - std::chrono::duration_cast<TAuftrag::Uhr::duration>(
                                                     std::chrono::duration<double>(vorher));
        const TStufenergebnis e = TLPStufe().Berechne(a.job, basis);
        EXPECT_EQ(e.plan != nullptr, mitPlan) << vorher;
        EXPECT_EQ(e.untergrenze.has_value(), mitPlan) << vorher;
    }
}

// The quick plan comes before the stage and does not stop: it is what a stopped run ends with.
TEST(LPStufe, StopAtTheRunsStartLeavesTheQuickPlanWithoutBound) {
    Auftrag a(BeispielLager, BeispielStuecke);
    a.job.bakt = std::make_unique<TBearbeitung>(&a.job);
    a.job.b_istneustart = true;
    TLPStufe stufe;
    TLaufRueckmeldungen r;
    r.Started = [&] { a.job.b_Terminated = true; };
    TBerechnungslauf(a.job, 2000, r, &stufe).Execute();
    ASSERT_NE(a.job.bopt, nullptr);
    EXPECT_TRUE(a.job.bopt->tot_komplett);
    EXPECT_EQ(a.job.herkunft_bopt, Planherkunft::Schnellplan);
    EXPECT_LT(a.job.untergrenze, 0);
}

TEST(LPStufe, LengthsPerBarLimitIsKeptByEveryPattern) {
    Auftrag a({{6000, 40}}, {{1500, 7}, {1200, 5}, {800, 9}, {350, 12}, {640, 6}, {410, 8}});
    for (const int kbis : {0, 1, 2}) {
        a.job.ber_kbisitemindex = kbis;
        const TStufenergebnis e = a.stufe();
        ASSERT_NE(e.plan, nullptr) << kbis;
        EXPECT_TRUE(e.plan->tot_komplett);
        for (const auto& stab : e.plan->Staebe) {
            int laengen = 0;
            for (int k = 1; k <= a.job.anzfixl; ++k)
                laengen += stab->fl_anz[k] > 0;
            EXPECT_LE(laengen, kbis + 1) << kbis;
        }
    }
}

TEST(LPStufe, StandsAsideWhenTheTraysLimitTheOrderOfLengths) {
    Auftrag a(BeispielLager, BeispielStuecke);
    a.job.ber_ablageplaetze = 1;
    const TStufenergebnis e = a.stufe();
    EXPECT_EQ(e.plan, nullptr);
    EXPECT_FALSE(e.untergrenze);

    // The run then is the classic search's alone.
    Auftrag klassisch(BeispielLager, BeispielStuecke);
    klassisch.job.ber_ablageplaetze = 1;
    klassisch.lauf(false);
    a.lauf(true);
    ASSERT_NE(a.job.bopt, nullptr);
    EXPECT_EQ(a.job.herkunft_bopt, Planherkunft::Klassisch);
    EXPECT_EQ(a.job.bopt->tot_hlmm, klassisch.job.bopt->tot_hlmm);
    EXPECT_EQ(a.job.bopt->tot_realrest, klassisch.job.bopt->tot_realrest);
    EXPECT_EQ(a.job.bopt->Staebe.size(), klassisch.job.bopt->Staebe.size());
}

// Two priority bars of 4000 mm beside 12 of 6000 mm. The priority rule makes a plan take
// both (or half of the others): 2 x 4000 + 4 x 6000 mm at least, where 5 x 6000 mm would do.
// The bound holds for every plan, so it stays at those 5 bars and no plan is said optimal.
TEST(LPStufe, PriorityStockOfAnotherLengthKeepsTheBoundBelowEveryPlan) {
    Auftrag a({{6000, 12}}, BeispielStuecke);
    a.prioritaet(4000, 2);
    a.lauf(true);
    ASSERT_NE(a.job.bopt, nullptr);
    const TBearbeitung& plan = *a.job.bopt;
    EXPECT_TRUE(plan.tot_komplett);
    EXPECT_TRUE(plan.CheckHLPrio());
    EXPECT_EQ(plan.hl_rest[2], 0);
    EXPECT_EQ(a.job.untergrenze, 5 * a.job.prodlaenge[1]);
    EXPECT_EQ(UntergrenzeLagerlaenge(a.job), 5 * a.job.prodOrglaenge[1]);
    EXPECT_GT(plan.tot_hlmm, a.job.untergrenze);
    EXPECT_FALSE(IstBewiesenOptimal(a.job, plan, UntergrenzeLagerlaenge(a.job)));
}

TEST(LPStufe, PriorityStockIsUsedFirst) {
    Auftrag a(BeispielLager, BeispielStuecke);
    a.prioritaet(6000, 2);
    const TStufenergebnis e = a.stufe();
    ASSERT_NE(e.plan, nullptr);
    EXPECT_TRUE(e.plan->CheckHLPrio());
    EXPECT_EQ(e.plan->hl_rest[2], 0);
    EXPECT_EQ(e.plan->tot_hl, 5);
}

// Rows of the same stock length are one entry of the stage's model with their bars summed:
// the stage plans them as the order with one row of all those bars, and its plan uses no
// more bars than the rows hold.
TEST(LPStufe, RepeatedStockRowsAreOneLengthWithTheirBarsSummed) {
    Auftrag geteilt({{6000, 2}, {4000, 2}, {6000, 1}, {6000, 1}}, BeispielStuecke);
    Auftrag ganz({{6000, 4}, {4000, 2}}, BeispielStuecke);
    TBearbeitung basis(&geteilt.job);
    basis.FillSummen();
    const auto m = BaueZuschnittmodell(geteilt.job, basis);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->lager.size(), 2u);
    EXPECT_EQ(m->lager[0].vorrat, 4);
    const TStufenergebnis e = geteilt.stufe(), f = ganz.stufe();
    ASSERT_NE(e.plan, nullptr);
    ASSERT_NE(f.plan, nullptr);
    EXPECT_EQ(e.plan->tot_hlmm, f.plan->tot_hlmm);
    EXPECT_EQ(e.untergrenze, f.untergrenze);
    EXPECT_TRUE(e.plan->tot_komplett);
    for (int h = 1; h <= geteilt.job.anzprodl; ++h)
        EXPECT_GE(e.plan->hl_rest[h], 0) << h;
}

// An order of many stock lengths (a shop's remnants) and many finished lengths.
Auftrag VieleLaengen(int anzLager = 24, int anzStuecke = 12) {
    std::mt19937 zufall(5);
    const auto zahl = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    Laengen lager, stuecke;
    for (int h = 0; h < anzLager; ++h)
        lager.push_back({zahl(3000, 12000), zahl(1, 5)});
    for (int k = 0; k < anzStuecke; ++k)
        stuecke.push_back({zahl(150, 2500), zahl(1, 6)});
    return Auftrag(lager, stuecke);
}

// Priced over one table for all its stock lengths, such an order gets a complete plan and a
// bound below it.
TEST(LPStufe, ManyStockLengthsGetAPlanAndABoundBelowIt) {
    Auftrag a = VieleLaengen();
    const TStufenergebnis e = a.stufe();
    ASSERT_NE(e.plan, nullptr);
    EXPECT_TRUE(e.plan->tot_komplett);
    for (int h = 1; h <= a.job.anzprodl; ++h)
        EXPECT_GE(e.plan->hl_rest[h], 0) << h;
    ASSERT_TRUE(e.untergrenze);
    EXPECT_LE(*e.untergrenze, e.plan->tot_hlmm);
    EXPECT_EQ(e.verzicht, Stufenverzicht::Keiner);
}

// A stage whose root LP gets a fraction of a second on a large order still bounds by the
// material the pieces take: every piece with its kerf on the usable length of the bars.
TEST(LPStufe, StageCutShortBoundsAtLeastByThePiecesMaterial) {
    Auftrag a = VieleLaengen(400, 400);
    a.job.ber_maxopttime = 2;
    TBearbeitung basis(&a.job);
    basis.FillSummen();
    a.job.StartedAt = TAuftrag::Uhr::now() - std::chrono::milliseconds(600);
    const TStufenergebnis e = TLPStufe().Berechne(a.job, basis);
    long double material = 0;
    for (int k = 1; k <= a.job.anzfixl; ++k)
        material += static_cast<long double>(a.job.fixORGanzahlen[k]) * a.job.fixlaengen[k];
    ASSERT_TRUE(e.untergrenze);
    EXPECT_GE(*e.untergrenze, material);
    if (e.plan) {
        EXPECT_LE(*e.untergrenze, e.plan->tot_hlmm);
    }
}

// The stage's half of the time limit is over before it starts: it hands back at once, says
// the time was too short, and leaves no plan or bound. The user's stop is no reason to give.
TEST(LPStufe, StageWithoutTimeSaysSoAndTheUsersStopDoesNot) {
    for (const bool gestoppt : {false, true}) {
        Auftrag a = VieleLaengen();
        a.job.ber_maxopttime = 2;
        a.job.b_Terminated = gestoppt;
        TBearbeitung basis(&a.job);
        basis.FillSummen();
        a.job.StartedAt = TAuftrag::Uhr::now() - std::chrono::seconds(1);
        const TStufenergebnis e = TLPStufe().Berechne(a.job, basis);
        EXPECT_EQ(e.plan, nullptr);
        EXPECT_FALSE(e.untergrenze);
        EXPECT_EQ(e.verzicht, gestoppt ? Stufenverzicht::Keiner : Stufenverzicht::Zeit);
    }
}

} // namespace
} // namespace kavozr
