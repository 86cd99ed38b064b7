#include "bilder/Schemaumriss.h"

#include "geometry/Schemaberechnung.h"
#include "geometry/Schnittschema.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kavozr::bilder {
namespace {

constexpr double W = 80;
constexpr double L = 1000;
constexpr double Genau = 1e-4; // the calculation rounds to 5 decimals

// The drawn piece must be the one the calculation computes: the cut length along the bottom
// edge, the other edge, the points' heights, and L between the outermost points.
TEST(Schemaumriss, EveryCatalogueDrawingHasTheCalculatedLengths) {
    const std::array<std::array<double, 4>, 2> winkelsaetze{{{45, 30, 45, 30}, {20, 35, 50, 25}}};
    for (const auto& w : winkelsaetze) {
        for (int i = 1; i <= AnzahlSchnittschemata; ++i) {
            const TSchnittschema& s = Schnittschemata()[i];
            SCOPED_TRACE(s.SchemaNr + " with A = " + std::to_string(w[0]));
            TKomplexschema k;
            BerechneKomplexschema(s, k, L, w[0], w[1], w[2], w[3], W);
            const TSchemaumriss u = BaueSchemaumriss(s.CalcVariant, W, L, w);
            const bool spitz = s.CalcVariant >= 7 && s.CalcVariant <= 10;
            EXPECT_NEAR(u.unten, double(k.l[1]), Genau);
            EXPECT_NEAR(u.oben, double(spitz ? k.l[3] : k.l[2]), Genau);
            EXPECT_NEAR(u.massBis.x() - u.massVon.x(), L, Genau);
            if (s.CalcVariant == 7) {
                EXPECT_NEAR(u.spitzeRechts, double(k.l[2]), Genau);
            }
            if (s.CalcVariant == 8) {
                EXPECT_NEAR(u.spitzeLinks, double(k.k1), Genau);
                EXPECT_NEAR(u.spitzeRechts, double(k.l[2]), Genau);
            }
            EXPECT_EQ(int(u.winkel.size()), s.AnzAbm - 1);
        }
    }
}

// Free angles: the length runs along the bottom edge, the top edge is
// length + W tan(Winkel 2) - W tan(Winkel 1), as the finished-length reader computes it.
TEST(Schemaumriss, FreeAnglesMeasureTheLengthAlongTheBottomEdge) {
    using Art = TSchnittende::Art;
    const TSchnittende links{Art::Schraeg, 30, 0, true, "Winkel 2", {}};
    const TSchnittende rechts{Art::Schraeg, 45, 0, false, "Winkel 1", {}};
    const TSchemaumriss u = BaueUmriss(links, rechts, W, L);
    const auto tan = [](double grad) { return std::tan(grad * std::numbers::pi / 180); };
    EXPECT_EQ(u.massVon, QPointF(0, 0));
    EXPECT_EQ(u.massBis, QPointF(L, 0));
    EXPECT_NEAR(u.oben, L + W * tan(30) - W * tan(45), Genau);
    ASSERT_EQ(u.winkel.size(), 2u);
    EXPECT_EQ(u.winkel[0].text, "Winkel 1");
    EXPECT_EQ(u.winkel[1].text, "Winkel 2");
}

TEST(Schemaumriss, UnknownVariantIsRefused) {
    for (int v : {0, 13, -1})
        EXPECT_THROW(BaueSchemaumriss(v, W, L, {45, 30, 45, 30}), std::invalid_argument) << v;
}

} // namespace
} // namespace kavozr::bilder
