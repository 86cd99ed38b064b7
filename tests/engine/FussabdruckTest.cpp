#include "engine/Stab.h"

#include "TestAuftraege.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

using test::Fixlaenge;
using test::FuegeHinzu;
using test::NeuerAuftrag;

// What a piece takes from a bar at least (KleinsterFussabdruck) and at most (Fussabdruck), and
// n pieces laid out on a long bar between n times the one and n times the other. The miter
// piece is 1000 mm with 45 degrees at its first end on 100 mm of material, kerf 3 mm: at least
// its centre line with the kerf (1003 - 50 mm) where it may turn over and share every cut, at
// least 1003 - 50 mm plus the extra kerf of its angled cut where it may not.
TEST(Fussabdruck, LayoutTakesBetweenTheLeastAndTheMostOfEachPiece) {
    struct Fall {
        Profilart profil;
        Fixlaenge teil;
        int32_t wenigstens, hoechstens;
    };
    const Fixlaenge gehrung45{.F = 100300, .w1 = 45, .A1 = 10000, .K1 = 124};
    const Fall faelle[] = {
        {Profilart::Vierkantrohr, {.F = 100300}, 100300, 100300},
        {Profilart::Vierkantrohr, gehrung45, 95300, 100424},
        {Profilart::Winkel, gehrung45, 95424, 100424},
    };
    for (const Fall& f : faelle) {
        auto a = NeuerAuftrag(f.profil);
        a->ber_usegehrung = f.teil.A1 != 0;
        const int k = FuegeHinzu(*a, f.teil);
        EXPECT_EQ(KleinsterFussabdruck(*a, k), f.wenigstens);
        EXPECT_EQ(Fussabdruck(*a, k), f.hoechstens);
        for (int n = 1; n <= 8; ++n) {
            TStab stab(a.get(), 1, 2'000'000);
            stab.fl_anz[k] = n;
            stab.BerechneOptimalRest(false);
            const int64_t genommen = stab.hl_laenge - stab.hl_rest;
            EXPECT_GE(genommen, int64_t{n} * f.wenigstens) << n;
            EXPECT_LE(genommen, int64_t{n} * f.hoechstens) << n;
        }
    }
}

} // namespace
} // namespace kavozr
