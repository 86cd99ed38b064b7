#include "lpstage/Rucksack.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kavozr {
namespace {

// The best value by trying every count of every length.
double durchprobiert(const TRucksackAufgabe& a, size_t k = 0, int64_t frei = -1,
                     int sorten = 0) {
    if (frei < 0)
        frei = a.kapazitaet;
    if (k == a.groesse.size())
        return 0;
    double beste = durchprobiert(a, k + 1, frei, sorten);
    if (a.maxSorten > 0 && sorten >= a.maxSorten)
        return beste;
    for (int32_t t = 1; t <= a.hoechstens[k] && t * a.groesse[k] <= frei; ++t)
        beste = std::max(beste, t * a.wert[k] + durchprobiert(a, k + 1, frei - t * a.groesse[k],
                                                              sorten + 1));
    return beste;
}

// The pattern keeps every limit and the value is the pattern's.
void gueltig(const TRucksackAufgabe& a, const TRucksackLoesung& l, int fall) {
    double wert = 0;
    int64_t laenge = 0;
    int sorten = 0;
    for (size_t k = 0; k < a.groesse.size(); ++k) {
        EXPECT_GE(l.anzahl[k], 0);
        EXPECT_LE(l.anzahl[k], a.hoechstens[k]);
        wert += l.anzahl[k] * a.wert[k];
        laenge += l.anzahl[k] * a.groesse[k];
        sorten += l.anzahl[k] > 0;
    }
    EXPECT_NEAR(wert, l.wert, 1e-9) << "case " << fall;
    EXPECT_LE(laenge, a.kapazitaet);
    if (a.maxSorten > 0) {
        EXPECT_LE(sorten, a.maxSorten);
    }
}

// A valid pattern of the best value.
void pruefe(const TRucksackAufgabe& a, const TRucksackLoesung& l, double bester, int fall) {
    EXPECT_NEAR(l.wert, bester, 1e-9) << "case " << fall;
    gueltig(a, l, fall);
}

// Small bars: every method, the quick one on its table, finds the best pattern.
TEST(Rucksack, EveryMethodFindsTheBestPatternOfRandomSmallCases) {
    std::mt19937 zufall(7);
    for (int fall = 0; fall < 300; ++fall) {
        TRucksackAufgabe a;
        a.kapazitaet = std::uniform_int_distribution<int64_t>(50, 400)(zufall) * 10;
        const int n = std::uniform_int_distribution<int>(1, 5)(zufall);
        for (int k = 0; k < n; ++k) {
            a.groesse.push_back(std::uniform_int_distribution<int64_t>(3, 200)(zufall) * 10);
            a.wert.push_back(std::uniform_real_distribution<double>(-0.2, 1)(zufall));
            a.hoechstens.push_back(std::uniform_int_distribution<int32_t>(0, 4)(zufall));
        }
        a.maxSorten = std::uniform_int_distribution<int>(0, 3)(zufall);
        const double bester = durchprobiert(a);
        ASSERT_TRUE(IstRucksackBillig(a)) << fall;
        for (const auto loese :
             {LoeseRucksackTabelle, LoeseRucksackVerzweigt, LoeseRucksack, LoeseRucksackVorlaeufig})
            pruefe(a, loese(a), bester, fall);
        EXPECT_TRUE(LoeseRucksackVorlaeufig(a).exakt) << fall;
        // The Pareto list answers every task without a limit of lengths per bar.
        const auto pareto = LoeseRucksackPareto(a, 1'000'000);
        if (a.maxSorten == 0) {
            ASSERT_TRUE(pareto) << fall;
        }
        if (pareto)
            pruefe(a, *pareto, bester, fall);
    }
}

// Pricing's quick answer on bars too long for the table's quick path, checked against trying
// every pattern: a pattern that keeps every limit, never worth more than the best, and the
// best where it says it is exact. Few pieces fit a bar, so trying them all is quick; values
// nearly proportional to the sizes (as late in column generation) make the quick search end
// on some tasks and give up on others, with an answer below the best. Both must happen, or
// one path went unchecked.
TEST(Rucksack, QuickAnswerOnLongBarsIsExactWhereItSaysSo) {
    std::mt19937 zufall(6);
    int exakt = 0, schlechter = 0;
    for (int fall = 0; fall < 20; ++fall) {
        TRucksackAufgabe a;
        a.kapazitaet = std::uniform_int_distribution<int64_t>(200'000, 400'000)(zufall);
        for (int k = 0; k < 40; ++k) {
            a.groesse.push_back(std::uniform_int_distribution<int64_t>(
                a.kapazitaet / 5, a.kapazitaet * 7 / 20)(zufall));
            a.wert.push_back(static_cast<double>(a.groesse.back()) *
                             std::uniform_real_distribution<double>(0.99, 1.01)(zufall) /
                             static_cast<double>(a.kapazitaet));
            a.hoechstens.push_back(std::uniform_int_distribution<int32_t>(1, 2)(zufall));
        }
        a.maxSorten = fall % 4 == 3 ? 2 : 0;
        ASSERT_FALSE(IstRucksackBillig(a)) << fall;
        const double bester = durchprobiert(a);
        const TRucksackLoesung schnell = LoeseRucksackVorlaeufig(a);
        gueltig(a, schnell, fall);
        EXPECT_LE(schnell.wert, bester + 1e-9) << fall;
        if (schnell.exakt) {
            EXPECT_NEAR(schnell.wert, bester, 1e-9) << fall;
            ++exakt;
        }
        schlechter += schnell.wert < bester - 1e-9 ? 1 : 0;
        pruefe(a, LoeseRucksack(a), bester, fall);
    }
    EXPECT_GT(exakt, 0);
    EXPECT_GT(schlechter, 0);
}

// One table for many capacities against one pricing per capacity, as pricing over many stock
// lengths asks: the same best value for each capacity, with a pattern that fits it. Short
// bars take the table always; long bars in fine units only where it is cheaper than a table
// per capacity, so both answers occur.
TEST(Rucksack, OneTableGivesEveryCapacityTheBestValueOfItsOwnPricing) {
    std::mt19937 zufall(8);
    int gemeinsam = 0, einzeln = 0;
    const auto zahl = [&zufall](int64_t von, int64_t bis) {
        return std::uniform_int_distribution<int64_t>(von, bis)(zufall);
    };
    for (int fall = 0; fall < 120; ++fall) {
        const bool lang = fall % 4 == 3;
        TRucksackAufgabe a;
        for (int64_t k = zahl(1, lang ? 30 : 6); k > 0; --k) {
            a.groesse.push_back(lang ? zahl(20'000, 120'000) : zahl(3, 200) * 10);
            a.wert.push_back(std::uniform_real_distribution<double>(-0.2, 1)(zufall));
            a.hoechstens.push_back(static_cast<int32_t>(zahl(0, 4)));
        }
        a.maxSorten = static_cast<int>(zahl(0, 3));
        std::vector<int64_t> kapazitaeten;
        for (int64_t i = zahl(1, 16); i > 0; --i)
            kapazitaeten.push_back(i % 5 == 0 ? 0
                                   : lang     ? zahl(150'000, 300'000)
                                              : zahl(50, 400) * 10);
        const auto alle = LoeseRucksackGemeinsam(a, kapazitaeten);
        if (!lang) {
            ASSERT_TRUE(alle) << fall;
        }
        if (!alle) {
            ++einzeln;
            continue;
        }
        ++gemeinsam;
        ASSERT_EQ(alle->size(), kapazitaeten.size());
        for (size_t i = 0; i < kapazitaeten.size(); ++i) {
            TRucksackAufgabe eine = a;
            eine.kapazitaet = kapazitaeten[i];
            const TRucksackLoesung allein = LoeseRucksack(eine);
            ASSERT_TRUE(allein.exakt);
            EXPECT_TRUE((*alle)[i].exakt);
            pruefe(eine, (*alle)[i], allein.wert, fall);
            if (!lang) {
                EXPECT_NEAR((*alle)[i].wert, durchprobiert(eine), 1e-9) << fall;
            }
        }
    }
    EXPECT_GT(gemeinsam, 90);
    EXPECT_GT(einzeln, 3);
}

} // namespace
} // namespace kavozr
