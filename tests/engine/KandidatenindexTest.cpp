/*
 * Checks the index that tells whether a bar list already holds a pattern with the same stock
 * index, bar length, remnant and piece counts. The test looks up each new pattern, appends it to
 * the list and then calls Neu, and afterwards probes samples with equal copies and with copies
 * changed in one value.
 */
#include "engine/Kandidatenindex.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

// Patterns of 3 finished lengths on two stock lengths; enough of them to make the table grow.
TEST(Kandidatenindex, FindsExactlyTheEqualPatterns) {
    TAuftrag a;
    TStabListe liste;
    TKandidatenindex index;
    index.Leere(3);
    const auto muster = [&](int h, int32_t rest, int n1, int n2, int n3) {
        auto s = std::make_unique<TStab>(&a, h, 600000);
        s->hl_rest = rest;
        s->fl_anz[1] = n1;
        s->fl_anz[2] = n2;
        s->fl_anz[3] = n3;
        return s;
    };
    for (int n = 0; n < 3000; ++n) {
        // The digits of n keep all patterns distinct: n = 1234 gives stock 1, remnant 200 and 4, 3
        // and 12 pieces.
        auto s = muster(1 + n % 2, 100 * (n % 7), n % 10, n / 10 % 10, n / 100);
        ASSERT_FALSE(index.Enthaelt(liste, *s)) << n;
        liste.push_back(std::move(s));
        index.Neu(liste);
    }
    for (int n = 0; n < 3000; n += 37) {
        const int h = 1 + n % 2;
        const int32_t rest = 100 * (n % 7);
        auto gleich = muster(h, rest, n % 10, n / 10 % 10, n / 100);
        gleich->hl_maxanz = 5; // not compared
        EXPECT_TRUE(index.Enthaelt(liste, *gleich)) << n;
        EXPECT_FALSE(index.Enthaelt(liste, *muster(3 - h, rest, n % 10, n / 10 % 10, n / 100)));
        EXPECT_FALSE(index.Enthaelt(liste, *muster(h, rest + 1, n % 10, n / 10 % 10, n / 100)));
        // n / 100 is at most 29, so a count of 30 or more is in no stored pattern.
        EXPECT_FALSE(index.Enthaelt(liste, *muster(h, rest, n % 10, n / 10 % 10, n / 100 + 30)));
        auto laenger = muster(h, rest, n % 10, n / 10 % 10, n / 100);
        laenger->hl_laenge += 1;
        EXPECT_FALSE(index.Enthaelt(liste, *laenger));
    }
    index.Leere(3);
    EXPECT_FALSE(index.Enthaelt(liste, *liste.front()));
}

} // namespace
} // namespace kavozr
