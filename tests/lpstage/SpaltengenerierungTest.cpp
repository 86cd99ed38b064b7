#include "lpstage/Spaltengenerierung.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kavozr {
namespace {

// Many stock lengths of few bars and many finished lengths, in 1/100 mm, as a shop's remnants.
TZuschnittmodell VieleLaengen(unsigned saat) {
    std::mt19937 zufall(saat);
    const auto zahl = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    TZuschnittmodell m;
    for (int k = 1; k <= 40; ++k)
        m.sorten.push_back({k, zahl(150, 2500) * 100 + 300, zahl(1, 8)});
    for (int h = 1; h <= 60; ++h)
        m.lager.push_back({h, zahl(3000, 12000) * 100, zahl(1, 5), h % 7 == 0});
    return m;
}

// The stop, asked between the stock lengths of every pricing, ends the solve at once: once it
// says so, nothing asks again, and the solve and the bound give no result.
TEST(Spaltengenerierung, StopWithinAPricingRoundEndsTheSolveAtOnce) {
    const TZuschnittmodell m = VieleLaengen(3);
    int ganz = 0;
    {
        TSpaltengenerierung cg(m, [] { return false; }, {}, [&ganz] { return ++ganz, false; });
        ASSERT_EQ(cg.Loese(), TSpaltengenerierung::Ausgang::Optimal);
    }
    // The whole solve asks over a hundred times; each stop point in turn.
    ASSERT_GT(ganz, 100);
    for (const int nach : {1, 7, 59, 60, 61, ganz / 2, ganz - 1}) {
        int gefragt = 0, geloest = 0;
        TSpaltengenerierung cg(
            m, [&geloest] { return ++geloest, false; }, {},
            [&gefragt, nach] { return ++gefragt >= nach; });
        EXPECT_EQ(cg.Loese(), TSpaltengenerierung::Ausgang::Abgebrochen) << nach;
        EXPECT_EQ(gefragt, nach);
        EXPECT_FALSE(cg.BewieseneSchranke()) << nach;
        EXPECT_EQ(gefragt, nach + 1);
        EXPECT_GE(geloest, 1);
    }
}

// The stop asked before each LP solve: a count of solves ends the column generation there.
TEST(Spaltengenerierung, StopBeforeTheNthSolveEndsAfterNMinusOneSolves) {
    const TZuschnittmodell m = VieleLaengen(4);
    for (const int n : {1, 2, 5}) {
        int geloest = 0;
        TSpaltengenerierung cg(m, [&geloest, n] { return ++geloest >= n; });
        EXPECT_EQ(cg.Loese(), TSpaltengenerierung::Ausgang::Abgebrochen) << n;
        EXPECT_EQ(geloest, n);
    }
}

// The first-fit plan on the bars on hand: every piece (each fits every bar here, and the
// stock has room for all), no stock length beyond its bars, no bar beyond its length, and
// every priority bar opened before any other.
TEST(Spaltengenerierung, FirstFitOnTheBarsOnHandTakesPriorityStockFirst) {
    for (const unsigned saat : {1u, 2u, 3u}) {
        const TZuschnittmodell m = VieleLaengen(saat);
        std::vector<int32_t> stueck(m.sorten.size(), 0), staebe(m.lager.size(), 0);
        bool andereBenutzt = false;
        for (const TMuster& muster : ErstePassungAufVorrat(m)) {
            EXPECT_TRUE(m.Passt(muster.lager, muster.anzahl)) << saat;
            ++staebe[muster.lager];
            for (size_t k = 0; k < stueck.size(); ++k)
                stueck[k] += muster.anzahl[k];
            andereBenutzt = andereBenutzt || !m.lager[muster.lager].prio;
        }
        for (size_t k = 0; k < stueck.size(); ++k)
            EXPECT_EQ(stueck[k], m.sorten[k].bedarf) << saat << ", length " << k;
        for (size_t l = 0; l < staebe.size(); ++l) {
            EXPECT_LE(staebe[l], m.lager[l].vorrat) << saat;
            // Normal stock is opened only once every priority bar is.
            if (andereBenutzt && m.lager[l].prio) {
                EXPECT_EQ(staebe[l], m.lager[l].vorrat) << saat << ", stock " << l;
            }
        }
    }
}

} // namespace
} // namespace kavozr
