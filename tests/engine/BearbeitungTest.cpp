/*
 * Checks the totals, rating, priority rule and copying of a TBearbeitung, the plan made of cutting
 * patterns for one job. Most tests build a job from stock lengths and pieces, add patterns with
 * Muster, call FillSummen and compare the totals with sums worked out by hand. The plan points to
 * the job and reads counts and lengths from it, so the job is filled before the plan is created
 * and outlives it. Lengths are in hundredths of a millimetre, and stock and piece indices count
 * from 1.
 */
#include "engine/Bearbeitung.h"

#include "TestAuftraege.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kavozr {
namespace {

using test::Fixlaenge;
using test::FuegeHinzu;
using test::Lagerlaenge;
using test::NeuerAuftrag;

// Appends a decided pattern with the given piece counts (engine order) and bar count.
TStab& Muster(TBearbeitung& b, int hl_idx, std::vector<int32_t> anz, int32_t hl_maxanz) {
    // Only appends; the totals of the plan stay as they were until the caller runs FillSummen. The
    // list anz starts at 0 and is shifted to the one-based fl_anz, with pieces not named left as
    // the constructor set them. The returned reference survives further calls, because the vector
    // holds pointers and a regrowth does not move the patterns.
    auto stab = std::make_unique<TStab>(b.a, hl_idx, b.a->prodlaenge[hl_idx]);
    for (size_t j = 0; j < anz.size(); ++j)
        stab->fl_anz[j + 1] = anz[j];
    stab->hl_maxanz = hl_maxanz;
    b.Staebe.push_back(std::move(stab));
    return *b.Staebe.back();
}

TEST(Bearbeitung, SummenEinesPlans) {
    auto a = NeuerAuftrag();
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 595000, .physisch = 600000, .anzahl = 10});
    FuegeHinzu(*a, Fixlaenge{.F = 100300, .anzahl = 20, .orglaenge = 100000, .ausFlaeche = 95000});
    FuegeHinzu(*a, Fixlaenge{.F = 50300, .anzahl = 5, .orglaenge = 50000});
    TBearbeitung b(a.get());
    // Three bars with 5 pieces of 100300 leave 595000 - 501500 = 93500 each. The two bars of the
    // second pattern hold 200600 + 301800 = 502400 and leave 92600.
    TStab& p1 = Muster(b, 1, {5, 0}, 3);
    TStab& p2 = Muster(b, 1, {2, 6}, 2);

    b.FillSummen();

    EXPECT_EQ(p1.hl_rest, 93500);
    // The saw order runs from the highest piece index down: six times piece 2, then twice piece 1.
    EXPECT_EQ(p2.fl_saworder, " 2; 2; 2; 2; 2; 2; 1; 1"); // strings are rebuilt
    EXPECT_EQ(p2.fl_sawcnt, 8);
    // The remnant counts once per pattern, not once per bar, unlike the saw cuts below, which are
    // multiplied by the bar count.
    EXPECT_EQ(b.tot_rest, 93500 + 92600);
    EXPECT_EQ(b.tot_realrest, 93500 + 92600);
    EXPECT_EQ(b.tot_sawcnt, 5 * 3 + 8 * 2);
    EXPECT_EQ(b.tot_hl, 5);
    EXPECT_EQ(b.tot_hlmm, 5 * 595000); // usable, not physical lengths
    EXPECT_EQ(b.hl_totanz[1], 5);
    EXPECT_EQ(b.hl_rest[1], 5);
    // Pieces are multiplied by the bars of their pattern: 5 * 3 + 2 * 2 = 19 and 6 * 2 = 12.
    EXPECT_EQ(b.fl_totanz[1], 19);
    EXPECT_EQ(b.fl_totanz[2], 12);
    EXPECT_EQ(b.fl_rest[1], 1);
    EXPECT_EQ(b.fl_rest[2], -7); // over-delivery
    EXPECT_FALSE(b.tot_komplett);
    EXPECT_EQ(b.tot_flmm, 19 * 100000 + 12 * 50000);
    // Piece 1 counts here with its area length of 95000, piece 2 was given none and counts with
    // its original 50000.
    EXPECT_EQ(b.tot_flFLmm, 19 * 95000 + 12 * 50000);
    EXPECT_EQ(b.tot_hlrestmm, 600000);
    EXPECT_EQ(b.tot_flrestmm, 0);
}

TEST(Bearbeitung, LeererPlan) {
    auto a = NeuerAuftrag();
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 595000, .physisch = 600000, .anzahl = 3});
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 300000, .physisch = 305000, .anzahl = 2});
    // The longest stock length has no bars, so the estimate of the remaining stock at the end must
    // pass over it.
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 700000, .physisch = 710000, .anzahl = 0});
    FuegeHinzu(*a, Fixlaenge{.F = 100300, .anzahl = 4});
    FuegeHinzu(*a, Fixlaenge{.F = 50300, .anzahl = 10});
    TBearbeitung b(a.get());
    b.FillSummen();
    EXPECT_EQ(b.tot_rest, 0);
    EXPECT_EQ(b.tot_hl, 0);
    EXPECT_EQ(b.tot_hlmm, 0);
    EXPECT_EQ(b.tot_flmm, 0);
    EXPECT_EQ(b.tot_flFLmm, 0);
    EXPECT_EQ(b.tot_realrest, 0);
    EXPECT_EQ(b.tot_sawcnt, 0);
    // Compares whole arrays, so entries beyond the two pieces and three stock lengths must agree
    // as well.
    EXPECT_EQ(b.fl_rest, a->fixORGanzahlen);
    EXPECT_EQ(b.hl_rest, a->prodORGanzahlen);
    EXPECT_EQ(b.fl_totanz, aInt_MaxIt{});
    EXPECT_EQ(b.hl_totanz, aInt_MaxIt{});
    EXPECT_FALSE(b.tot_komplett);
    EXPECT_EQ(b.tot_hlrestmm, 600000); // one bar of the longest stock length with bars
}

TEST(Bearbeitung, KomplettWennNichtsFehlt) {
    struct Fall {
        const char* name;
        int32_t bestellt;
        int32_t geplant;
        bool komplett;
    };
    // A piece ordered 0 times is no obstacle, and neither is over-delivery, where fl_rest becomes
    // 3 - 4 = -1; only a positive rest makes the plan incomplete.
    for (const Fall& fall : std::vector<Fall>{{"nichtsBestellt", 0, 0, true},
                                              {"genau", 3, 3, true},
                                              {"ueberliefert", 3, 4, true},
                                              {"fehlt", 3, 2, false}}) {
        auto a = NeuerAuftrag();
        FuegeHinzu(*a, Lagerlaenge{.nutzbar = 600000, .anzahl = 1});
        FuegeHinzu(*a, Fixlaenge{.F = 1000, .anzahl = fall.bestellt});
        TBearbeitung b(a.get());
        Muster(b, 1, {fall.geplant}, 1);
        b.FillSummen();
        EXPECT_EQ(b.tot_komplett, fall.komplett) << fall.name;
        EXPECT_EQ(b.fl_rest[1], fall.bestellt - fall.geplant) << fall.name;
    }
}

TEST(Bearbeitung, RestschaetzungNimmtDenLaengstenStabMitStaeben) {
    struct Fall {
        const char* name;
        std::vector<Lagerlaenge> lager;
        long double tot_hlrestmm;
    };
    // Each entry gives usable length, physical length and count. The usable length decides, but
    // the result is the physical one: in the second case both are 500000 usable, so the first wins
    // with 501000 although the other is physically longer. With no bars at all the result is 0.
    const std::vector<Fall> faelle{
        {"laengsterMitStaeben",
         {{300000, 301000, 1}, {500000, 502000, 2}, {600000, 603000, 0}},
         502000},
        {"gleichLangNiedrigsterIndex", {{500000, 501000, 1}, {500000, 502000, 1}}, 501000},
        {"keineStaebe", {{500000, 501000, 0}}, 0},
    };
    for (const Fall& fall : faelle) {
        auto a = NeuerAuftrag();
        for (const Lagerlaenge& l : fall.lager)
            FuegeHinzu(*a, l);
        TBearbeitung b(a.get());
        b.FillSummen();
        EXPECT_EQ(b.tot_hlrestmm, fall.tot_hlrestmm) << fall.name;
    }
}

TEST(Bearbeitung, RealerRestOhneDenLetztenEinzelstab) {
    struct Fall {
        int32_t maxanz1, maxanz2;
        long double realrest;
    };
    // The patterns leave 500 and 700, together 1200. When the second has a single bar, its 700 is
    // not counted and 500 remains; a single bar in the first pattern does not change the sum.
    for (const Fall& fall : std::vector<Fall>{{1, 1, 500}, {1, 2, 1200}, {2, 1, 500}}) {
        auto a = NeuerAuftrag();
        FuegeHinzu(*a, Lagerlaenge{.nutzbar = 100800, .anzahl = 5});
        FuegeHinzu(*a, Lagerlaenge{.nutzbar = 101000, .anzahl = 5});
        FuegeHinzu(*a, Fixlaenge{.F = 100300, .anzahl = 10});
        TBearbeitung b(a.get());
        Muster(b, 1, {1}, fall.maxanz1);
        Muster(b, 2, {1}, fall.maxanz2);
        b.FillSummen();
        EXPECT_EQ(b.tot_rest, 1200);
        EXPECT_EQ(b.tot_realrest, fall.realrest) << fall.maxanz1 << " " << fall.maxanz2;
    }
}

TEST(Bearbeitung, Berechnebewert) {
    auto a = NeuerAuftrag();
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 600000, .anzahl = 5});
    TBearbeitung ohneFixlaengen(a.get());
    TStab kandidat(a.get(), 1, 600000);
    kandidat.hl_maxanz = 2;
    EXPECT_EQ(ohneFixlaengen.Berechnebewert(kandidat), 0);

    FuegeHinzu(*a, Fixlaenge{.F = 100300, .anzahl = 4});
    FuegeHinzu(*a, Fixlaenge{.F = 50300, .anzahl = 10});
    TBearbeitung b(a.get());
    b.FillSummen();
    kandidat.fl_anz[1] = 1;
    kandidat.fl_anz[2] = 5;
    // Two bars give 2 of the 4 pieces of the first kind and all 10 of the second. The weight of
    // the last piece is 2 and doubles with each piece before it, so the first weighs 4 here.
    EXPECT_EQ(b.Berechnebewert(kandidat), 4); // 2/4 * 4 + 10/10 * 2
}

TEST(Bearbeitung, BewertungsgewichteSindExakteZweierpotenzen) {
    auto a = NeuerAuftrag();
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 600000, .anzahl = 5});
    for (int i = 1; i <= MaxIt; ++i)
        FuegeHinzu(*a, Fixlaenge{.F = 1000, .anzahl = 1});
    TBearbeitung b(a.get());
    b.FillSummen();
    TStab kandidat(a.get(), 1, 600000);
    kandidat.hl_maxanz = 1;
    kandidat.fl_anz[MaxIt] = 1;
    EXPECT_EQ(b.Berechnebewert(kandidat), 2);
    kandidat.fl_anz[1] = 1;
    kandidat.fl_anz[MaxIt] = 0;
    // The first piece of a full list carries the greatest weight. A power of two has an exact
    // binary form, so the comparison needs no tolerance.
    EXPECT_EQ(b.Berechnebewert(kandidat), std::ldexp(1.0L, 400));
}

TEST(Bearbeitung, CheckHLPrio) {
    struct Fall {
        const char* name;
        int32_t prioStaebe, prioGenutzt;
        int32_t andereStaebe, andereGenutzt;
        bool ergebnis;
    };
    // The rule is broken in the first case: two priority bars are left while one of three other
    // bars is used. It holds once the only priority bar is used up or as long as the other stock
    // is untouched.
    const std::vector<Fall> faelle{
        {"andereAngebrochenPrioUebrig", 2, 0, 3, 1, false},
        {"andereGanzGenutzt", 2, 0, 4, 2, true},
        {"prioAufgebraucht", 1, 1, 3, 1, true},
        {"andereUnberuehrt", 2, 1, 3, 0, true},
    };
    for (const Fall& fall : faelle) {
        auto a = NeuerAuftrag();
        FuegeHinzu(*a, Lagerlaenge{.nutzbar = 600000, .anzahl = fall.prioStaebe, .prio = true});
        FuegeHinzu(*a, Lagerlaenge{.nutzbar = 500000, .anzahl = fall.andereStaebe});
        TBearbeitung b(a.get());
        // The patterns carry no pieces, since only the bar counts matter here. A count of 0 adds
        // no pattern at all.
        if (fall.prioGenutzt > 0)
            Muster(b, 1, {}, fall.prioGenutzt);
        if (fall.andereGenutzt > 0)
            Muster(b, 2, {}, fall.andereGenutzt);
        b.FillSummen();
        EXPECT_EQ(b.CheckHLPrio(), fall.ergebnis) << fall.name;
    }
}

TEST(Bearbeitung, CreateCopyDupliziertDieGewaehltenListen) {
    auto a = NeuerAuftrag();
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 600000, .anzahl = 9});
    FuegeHinzu(*a, Fixlaenge{.F = 100300, .anzahl = 20});
    TBearbeitung b(a.get());
    Muster(b, 1, {5}, 3);
    Muster(b, 1, {4}, 2);
    b.hl_opt.push_back(std::make_unique<TStab>(a.get(), 1, 600000));
    b.hl_opt.back()->fl_anz[1] = 2;
    b.hl_opt.back()->bewertung = 0.75;
    // This flag and the value below are set to something other than their defaults so that the
    // checks on the copy can tell a copied field from a fresh one.
    b.fixtakeit[1] = true;
    b.tot_flrestmm = 5;

    for (const bool copystaebe : {false, true}) {
        for (const bool copyhlopt : {false, true}) {
            const auto kopie = TBearbeitung::CreateCopy(b, copystaebe, copyhlopt);
            EXPECT_EQ(kopie->a, a.get());
            ASSERT_EQ(kopie->Staebe.size(), copystaebe ? 2u : 0u);
            ASSERT_EQ(kopie->hl_opt.size(), copyhlopt ? 1u : 0u);
            for (size_t j = 0; j < kopie->Staebe.size(); ++j) {
                // The copies must be objects of their own with equal content, so that changing a
                // pattern in one plan leaves the other alone. The job, in contrast, is shared.
                EXPECT_NE(kopie->Staebe[j].get(), b.Staebe[j].get());
                EXPECT_EQ(kopie->Staebe[j]->fl_anz, b.Staebe[j]->fl_anz);
                EXPECT_EQ(kopie->Staebe[j]->hl_maxanz, b.Staebe[j]->hl_maxanz);
            }
            if (copyhlopt) {
                EXPECT_NE(kopie->hl_opt[0].get(), b.hl_opt[0].get());
                EXPECT_TRUE(kopie->hl_opt[0]->Equal(*b.hl_opt[0]));
                EXPECT_EQ(kopie->hl_opt[0]->bewertung, 0.75);
            }
            // FillSummen was not called on the source, so these totals come from the copying
            // itself: 3 + 2 = 5 bars and 5 * 3 + 4 * 2 = 23 pieces. Without the patterns they are
            // those of an empty plan.
            EXPECT_EQ(kopie->tot_hl, copystaebe ? 5 : 0); // totals computed
            EXPECT_EQ(kopie->fl_rest[1], copystaebe ? 20 - 23 : 20);
            EXPECT_FALSE(kopie->fixtakeit[1]); // nothing else copied
            EXPECT_EQ(kopie->tot_flrestmm, 0);
        }
    }
}

} // namespace
} // namespace kavozr
