#include "engine/Schnellplan.h"

#include "engine/Auftragsvorbereitung.h"
#include "TestAuftraege.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace kavozr {
namespace {

using test::Fixlaenge;
using test::FuegeHinzu;
using test::Lagerlaenge;
using test::NeuerAuftrag;

std::unique_ptr<TBearbeitung> SchnellplanFuer(TAuftrag& job) {
    TBearbeitung basis(&job);
    basis.FillSummen();
    return Schnellplan(basis);
}

// Finished lengths that need an output tray after a bar of pattern anz, as the combination
// search counts them: begun and not finished after the bar, or begun by it.
int Ablagen(const TAuftrag& job, const aInt_MaxIt& rest, const aInt_MaxIt& anz) {
    int n = 0;
    for (int i = 1; i <= job.anzfixl; ++i) {
        const int32_t r = rest[i] - anz[i];
        n += (r > 0 && job.fixORGanzahlen[i] > r) ||
             (rest[i] == job.fixORGanzahlen[i] && anz[i] > 0);
    }
    return n;
}

// What every plan of the run must keep: each bar laid out by the layout, no more bars or
// pieces than on hand and ordered, the lengths per bar, full bars where asked, the trays,
// priority stock first; and a plan left incomplete has no bar left that the layout lets hold a
// missing piece (where bars need not be full).
void PruefePlan(const TAuftrag& job, const TBearbeitung& plan, const std::string& fall) {
    aInt_MaxIt rest = job.fixORGanzahlen;
    bool andereBegonnen = false;
    // "Kürzen bis" at its last entry: only bars with no room for a missing piece.
    const bool nurVolle = job.anzfixl <= job.ber_kbisitemindex + 1;
    for (const auto& stab : plan.Staebe) {
        ASSERT_GE(stab->hl_maxanz, 1) << fall;
        TStab neu(const_cast<TAuftrag*>(&job), stab->hl_idx, job.prodlaenge[stab->hl_idx]);
        neu.fl_anz = stab->fl_anz;
        neu.BerechneOptimalRest(false);
        ASSERT_GE(neu.hl_rest, 0) << fall;
        const int laengen = static_cast<int>(std::count_if(
            stab->fl_anz.begin() + 1, stab->fl_anz.end(), [](int32_t n) { return n > 0; }));
        if (!nurVolle) {
            EXPECT_LE(laengen, job.ber_kbisitemindex + 1) << fall;
        }
        EXPECT_LE(Ablagen(job, rest, stab->fl_anz), job.ber_ablageplaetze + 1) << fall;
        for (int i = 1; nurVolle && i <= job.anzfixl; ++i) {
            if (stab->fl_anz[i] < rest[i]) {
                EXPECT_FALSE(neu.CheckFixlFit(i)) << fall << ": room for piece " << i;
            }
        }
        for (int i = 1; i <= job.anzfixl; ++i)
            rest[i] -= stab->hl_maxanz * stab->fl_anz[i];
        if (!job.prodprioritaeten[stab->hl_idx])
            andereBegonnen = true;
        else
            EXPECT_FALSE(andereBegonnen) << fall << ": priority stock after other stock";
    }
    for (int h = 1; h <= job.anzprodl; ++h)
        ASSERT_GE(plan.hl_rest[h], 0) << fall;
    for (int i = 1; i <= job.anzfixl; ++i) {
        ASSERT_GE(plan.fl_rest[i], 0) << fall;
        ASSERT_EQ(plan.fl_rest[i], rest[i]) << fall;
    }
    EXPECT_EQ(plan.tot_komplett, std::all_of(rest.begin() + 1, rest.begin() + 1 + job.anzfixl,
                                             [](int32_t r) { return r == 0; }))
        << fall;
    if (plan.tot_komplett || nurVolle)
        return;
    const bool neueErlaubt = Ablagen(job, rest, {}) < job.ber_ablageplaetze + 1;
    for (int h = 1; h <= job.anzprodl; ++h)
        for (int i = 1; i <= job.anzfixl; ++i) {
            if (plan.hl_rest[h] == 0 || rest[i] == 0 ||
                (rest[i] == job.fixORGanzahlen[i] && !neueErlaubt))
                continue;
            TStab einzeln(const_cast<TAuftrag*>(&job), h, job.prodlaenge[h]);
            einzeln.fl_anz[i] = 1;
            einzeln.BerechneOptimalRest(false);
            EXPECT_LT(einzeln.hl_rest, 0) << fall << ": piece " << i << " fits stock " << h;
        }
}

// A random small order through the job preparation: 1 to 6 finished lengths of 1 to 6 pieces,
// 1 to 4 stock rows (some priority stock), kerf, trim, clamp, square or miter cuts, random
// limits of lengths per bar and of trays. ausreichend: one stock row holds every piece alone,
// and bars need not be full (with more than one length).
void ZufallsAuftrag(unsigned saat, bool ausreichend, TAuftrag& job) {
    std::mt19937 zufall(saat);
    const auto zahl = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    job.ber_Einheit = "mm";
    job.ber_skb = zahl(0, 1) * 3;
    job.ber_asl = zahl(0, 1) * 5;
    job.ber_rsl = zahl(0, 1) * 30;
    job.ber_usegehrung = zahl(0, 1) == 1;
    job.profil_nr = zahl(0, 1) ? Profilart::Vierkantrohr : Profilart::UProfil;
    job.ber_defaultanordnung = zahl(0, 1) ? Anordnungscode::Liegend : Anordnungscode::Stehend;
    job.abm[1] = zahl(20, 80);
    job.abm[2] = zahl(20, 80);
    job.masch_minwinkel = -60;
    job.masch_maxwinkel = 60;
    int stueck = 0;
    for (int j = zahl(1, 6); j > 0; --j) {
        Tfixlaenge f;
        f.laenge = zahl(200, 1800);
        f.anzahl = zahl(1, 6);
        stueck += f.anzahl;
        if (job.ber_usegehrung) {
            f.winkel1 = zahl(-3, 3) * 15;
            f.winkel2 = zahl(-3, 3) * 15;
        }
        job.source_fixl[1].push_back(f);
    }
    for (int j = zahl(1, 4); j > 0; --j) {
        TLagerLaenge l;
        l.laenge = zahl(5, 40) * 100;
        l.anzahl = zahl(1, 4);
        l.prio = zahl(0, 3) == 0;
        job.source_hsl.push_back(l);
    }
    if (ausreichend) {
        TLagerLaenge l;
        l.laenge = 2500;
        l.anzahl = stueck;
        job.source_hsl.push_back(l);
    }
    job.ber_singlecutmatbreite = job.abm[1];
    FillArrays(job, true);
    job.ber_kbisitemindex = zahl(0, std::max(0, job.anzfixl - (ausreichend ? 2 : 1)));
    job.ber_ablageplaetze = zahl(0, job.anzfixl - 1);
}

TEST(Schnellplan, KeepsEveryRuleOnRandomSmallOrders) {
    int faelle = 0, komplett = 0, unvollstaendig = 0, gehrung = 0;
    for (unsigned saat = 1; faelle < 400; ++saat) {
        for (const bool ausreichend : {false, true}) {
            TAuftrag job;
            try {
                ZufallsAuftrag(saat, ausreichend, job);
            } catch (const EMeldung&) {
                continue; // angles that leave a piece no length on one edge
            }
            ++faelle;
            gehrung += job.ber_usegehrung;
            const std::string fall =
                "order " + std::to_string(saat) + (ausreichend ? " with ample stock" : "");
            const auto plan = SchnellplanFuer(job);
            PruefePlan(job, *plan, fall);
            // With a bar for every piece a complete plan exists, and the quick plan finds it.
            if (ausreichend) {
                EXPECT_TRUE(plan->tot_komplett) << fall;
            }
            komplett += plan->tot_komplett;
            unvollstaendig += !plan->tot_komplett;
        }
    }
    EXPECT_GT(gehrung, 100);
    EXPECT_GT(unvollstaendig, 20);
    EXPECT_GT(komplett, 250);
}

// 3 x 1000 mm: a bar of 3000 holds them without remnant, one of 5000 leaves 2000 mm.
TEST(Schnellplan, TakesTheStockLengthWithTheLeastRemnant) {
    auto a = NeuerAuftrag();
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 500000, .anzahl = 5});
    const int kurz = FuegeHinzu(*a, Lagerlaenge{.nutzbar = 300000, .anzahl = 5});
    FuegeHinzu(*a, Fixlaenge{.F = 100000, .anzahl = 3});
    a->ber_kbisitemindex = 0;
    a->ber_ablageplaetze = 0;
    const auto plan = SchnellplanFuer(*a);
    ASSERT_EQ(plan->Staebe.size(), 1u);
    EXPECT_EQ(plan->Staebe[0]->hl_idx, kurz);
    EXPECT_EQ(plan->Staebe[0]->fl_anz[1], 3);
    EXPECT_EQ(plan->tot_hlmm, 300000);
}

// Priority remnants are cut first, the longest piece that fits each; the pattern is repeated
// for as many bars as the demand and the stock allow.
TEST(Schnellplan, CutsPriorityStockFirstAndRepeatsPatterns) {
    auto a = NeuerAuftrag();
    const int lang = FuegeHinzu(*a, Lagerlaenge{.nutzbar = 600000, .anzahl = 10});
    const int rest = FuegeHinzu(*a, Lagerlaenge{.nutzbar = 160000, .anzahl = 2, .prio = true});
    FuegeHinzu(*a, Fixlaenge{.F = 150000, .anzahl = 8});
    FuegeHinzu(*a, Fixlaenge{.F = 50000, .anzahl = 4});
    a->ber_kbisitemindex = 1;
    a->ber_ablageplaetze = 1;
    const auto plan = SchnellplanFuer(*a);
    PruefePlan(*a, *plan, "remnants");
    ASSERT_TRUE(plan->tot_komplett);
    EXPECT_TRUE(plan->CheckHLPrio());
    ASSERT_GE(plan->Staebe.size(), 2u);
    EXPECT_EQ(plan->Staebe[0]->hl_idx, rest);
    EXPECT_EQ(plan->Staebe[0]->hl_maxanz, 2);
    EXPECT_EQ(plan->Staebe[0]->fl_anz[1], 1);
    EXPECT_EQ(plan->Staebe[1]->hl_idx, lang);
    EXPECT_EQ(plan->tot_hl, 4); // 6 x 1500 + 4 x 500 on 2 x 1600 and 2 x 6000
}

// The bars of the base plan stay first and unchanged; only the demand they leave is planned.
TEST(Schnellplan, CompletesTheBasePlan) {
    auto a = NeuerAuftrag();
    FuegeHinzu(*a, Lagerlaenge{.nutzbar = 600000, .anzahl = 4});
    FuegeHinzu(*a, Fixlaenge{.F = 200000, .anzahl = 4});
    a->ber_ablageplaetze = 0;
    TBearbeitung basis(a.get());
    auto stab = std::make_unique<TStab>(a.get(), 1, a->prodlaenge[1]);
    stab->fl_anz[1] = 1;
    stab->hl_maxanz = 1;
    basis.Staebe.push_back(std::move(stab));
    basis.FillSummen();
    const auto plan = Schnellplan(basis);
    ASSERT_TRUE(plan->tot_komplett);
    ASSERT_EQ(plan->Staebe.size(), 2u);
    EXPECT_EQ(plan->Staebe[0]->fl_anz[1], 1);
    EXPECT_EQ(plan->Staebe[1]->fl_anz[1], 3);
    EXPECT_EQ(plan->Staebe[1]->hl_maxanz, 1);
    EXPECT_EQ(plan->tot_hl, 2);
}

} // namespace
} // namespace kavozr
