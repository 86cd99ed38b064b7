#include "lpstage/Untergrenze.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

TEST(Untergrenze, RoundsUpToTheNextSumOfWholeBars) {
    struct Fall {
        std::vector<std::pair<int64_t, int32_t>> staebe;
        int64_t ziel, erwartet;
    };
    const std::vector<Fall> faelle = {
        {{{6000, 10}}, 12001, 18000},
        {{{6000, 10}}, 12000, 12000},
        {{{6000, 30}, {7500, 10}, {12000, 8}}, 12001, 13500},   // 6000 + 7500
        {{{6000, 30}, {7500, 10}, {12000, 8}}, 25600, 27000}, // 2 x 7500 + 12000
        {{{6000, 1}, {7500, 1}}, 7000, 7500},
        {{{6000, 1}, {7500, 1}}, 7600, 13500},                  // the bars on hand limit it
        {{{6000, 2}, {6000, 1}}, 15000, 18000},                 // equal lengths add up
        {{{6000, 3}}, 0, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KleinsteStabsumme(f.staebe, f.ziel), f.erwartet) << f.ziel;
}

// Usable and physical length of bars differ by what each bar loses; the least physical length
// whose usable length holds the bound, against a search of every choice of bars.
TEST(Untergrenze, LeastPhysicalLengthOfBarsThatHoldTheBound) {
    struct Fall {
        std::vector<TStabvorrat> staebe;
        int64_t ziel, erwartet;
    };
    const std::vector<Fall> faelle = {
        {{{5962, 6000, 10}}, 11925, 6000 * 3},
        {{{5962, 6000, 10}}, 11924, 6000 * 2},
        // Bars that lose different lengths: two short ones beat a long and a short one.
        {{{5000, 6000, 5}, {4900, 5000, 5}}, 9800, 10000},
        {{{5000, 6000, 5}, {4900, 5000, 5}}, 9801, 11000},
        // The bars on hand limit the choice.
        {{{5000, 6000, 1}, {4900, 5000, 1}}, 9800, 11000},
        {{{3962, 4000, 2}, {5962, 6000, 12}}, 27999, 30000},
        // Equal bars add up; bars without usable length hold nothing.
        {{{3000, 3100, 1}, {3000, 3100, 1}, {-50, 50, 9}}, 6000, 6200},
        {{{5962, 6000, 3}}, 0, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KleinsterVerbrauch(f.staebe, f.ziel), f.erwartet) << f.ziel;
}

// Too little stock for any plan: all of it is as good a bound as any, and never more.
TEST(Untergrenze, WithTooLittleStockAllOfItIsTheBound) {
    EXPECT_EQ(KleinsterVerbrauch({{5962, 6000, 2}, {3962, 4000, 1}}, 20000), 16000);
}

} // namespace
} // namespace kavozr
