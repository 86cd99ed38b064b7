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

} // namespace
} // namespace kavozr
