#include "lpstage/Spaltengenerierung.h"

#include <gtest/gtest.h>

#include <random>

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

} // namespace
} // namespace kavozr
