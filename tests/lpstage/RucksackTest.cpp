#include "lpstage/Rucksack.h"

#include <gtest/gtest.h>

#include <random>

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

// The value is the best and belongs to the pattern, which keeps every limit.
void pruefe(const TRucksackAufgabe& a, const TRucksackLoesung& l, double bester, int fall) {
    EXPECT_NEAR(l.wert, bester, 1e-9) << "case " << fall;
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
        for (const auto loese : {LoeseRucksackTabelle, LoeseRucksackVerzweigt, LoeseRucksack})
            pruefe(a, loese(a), bester, fall);
        // The Pareto list answers every task without a limit of lengths per bar.
        const auto pareto = LoeseRucksackPareto(a, 1'000'000);
        if (a.maxSorten == 0) {
            ASSERT_TRUE(pareto) << fall;
        }
        if (pareto)
            pruefe(a, *pareto, bester, fall);
    }
}

// Pricing's quick answer on bars too long for the table's quick path: a pattern that keeps
// every limit, never worth more than the best, and the best where it says it is exact.
TEST(Rucksack, QuickAnswerIsAValidPatternAndExactWhereItSaysSo) {
    std::mt19937 zufall(5);
    int vorlaeufig = 0;
    for (int fall = 0; fall < 12; ++fall) {
        TRucksackAufgabe a;
        a.kapazitaet = 100000;
        for (int k = 0; k < 60; ++k) {
            a.groesse.push_back(std::uniform_int_distribution<int64_t>(20000, 35000)(zufall));
            // Values nearly proportional to the sizes, as late in column generation.
            a.wert.push_back(a.groesse.back() * std::uniform_real_distribution<double>(
                                                    0.99, 1.01)(zufall) / 100000);
            a.hoechstens.push_back(std::uniform_int_distribution<int32_t>(1, 2)(zufall));
        }
        a.maxSorten = fall % 2 == 0 ? 0 : 3;
        const TRucksackLoesung beste = LoeseRucksackTabelle(a);
        const TRucksackLoesung schnell = LoeseRucksackVorlaeufig(a);
        pruefe(a, schnell, schnell.wert, fall);
        EXPECT_LE(schnell.wert, beste.wert + 1e-12) << fall;
        if (schnell.exakt) {
            EXPECT_NEAR(schnell.wert, beste.wert, 1e-9) << fall;
        }
        vorlaeufig += schnell.exakt ? 0 : 1;
    }
    // The quick search gives up on some of these, so both paths are checked.
    EXPECT_GT(vorlaeufig, 0);
}

} // namespace
} // namespace kavozr
