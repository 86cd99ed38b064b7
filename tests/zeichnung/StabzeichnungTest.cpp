#include "zeichnung/Stabzeichnung.h"

#include "../results/Ergebnisrahmen.h"
#include "zeichnung/Farben.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

// 0.2 px per mm: a bar of 6000 mm is 1200 px long.
constexpr double Massstab = 0.2;
const QRectF Ziel(10, 0, 1300, 80);

struct Bild {
    explicit Bild(const TStabzeichnung& z, int schritt = -1) : bild(1320, 80, QImage::Format_RGB32) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        z.Male(p, schritt);
    }
    QColor Farbe(double x, double y) const { return bild.pixelColor(qRound(x), qRound(y)); }
    // Some pixel of the row within one pixel of x is dark: a line of the drawing.
    bool Linie(double x, double y) const {
        for (int dx = -1; dx <= 1; ++dx)
            if (Farbe(x + dx, y).lightness() < 110)
                return true;
        return false;
    }
    QImage bild;
};

double X(double mm) {
    return Ziel.left() + mm * Massstab;
}

// The picture of a pattern with its instruction strings, as every plan builds them.
TStabbild Zeichne(Ergebnisrahmen& r, std::unique_ptr<TStab> stab) {
    stab->BerechneOptimalRest();
    return Stabbild(*r.a, *stab);
}

// Trim cut 5 mm and its kerf of 3 mm, then the pieces in the cutting order, each followed by
// its kerf; the remnant up to the clamping remnant of 4.5 mm.
TEST(Stabzeichnung, SquareCutBarAtTheLengthsOfThePlan) {
    Ergebnisrahmen r(Auftrag({{6000, 5}}, {{1500, 6, "A1"}, {800, 2, "A2"}}));
    const TStabbild bild = Zeichne(r, Stab(*r.a, 1, 2, {{1, 3}, {2, 1}}));
    const TStabzeichnung z(bild, Ziel, Massstab, QFont(), TZahlenformat(QLocale::German));
    const Bild b(z);
    const double unten = z.Stab().bottom() - 2;

    ASSERT_EQ(bild.teile.size(), 4u);
    const double laengen[] = {800, 1500, 1500, 1500}; // the shorter length is cut first
    double mm = 5 + 3;
    for (std::size_t t = 0; t < 4; ++t) {
        const double von = mm, bis = mm + laengen[t];
        EXPECT_TRUE(b.Linie(X(von), unten)) << t;
        EXPECT_TRUE(b.Linie(X(bis), unten)) << t;
        EXPECT_EQ(b.Farbe((X(von) + X(bis)) / 2, unten), Fixlaengenfarbe(bild.teile[t].k)) << t;
        mm = bis + 3;
    }
    EXPECT_NEAR(z.X(bild.restVon), X(mm), 1);
    EXPECT_NEAR(z.X(bild.restBis), X(6000 - 4.5), 1);
    EXPECT_NEAR(z.Stab().right(), X(6000), 1);
    EXPECT_EQ(bild.rest, 67550);
    EXPECT_EQ(z.Beschriftungen().back().text, "Lagerrest 675,5");
}

// Two pieces of 497 mm and their kerfs fill a bar of 1000 mm without trim cut or clamping
// remnant: the second piece is cut off at the bar's end like the first, its kerf drawn there.
TEST(Stabzeichnung, APieceThatFillsTheBarWithItsKerfEndsWithItsCut) {
    auto a = Auftrag({{1000, 1}}, {{497, 2, "A"}});
    a->ber_asl = 0;
    a->ber_rsl = 0;
    Ergebnisrahmen r(std::move(a));
    const TStabbild bild = Zeichne(r, Stab(*r.a, 1, 1, {{1, 2}}));
    ASSERT_EQ(bild.teile.size(), 2u);
    EXPECT_EQ(bild.teile[1].bis, 99700);
    ASSERT_FALSE(bild.schritte.empty());
    const TSchrittbild& ende = bild.schritte.back();
    EXPECT_TRUE(ende.schnitt);
    EXPECT_EQ(ende.von, 99700);
    EXPECT_EQ(ende.bis, 100000);
    EXPECT_EQ(bild.rest, 0);
}

// One finished length of 1000 mm at 45 and 0 degrees, twice from a bar of a 40 mm round: the
// first piece turned to start square, the second sharing its slanted end cut.
TEST(Stabzeichnung, MiterBarSharesTheSlantedCut) {
    auto a = Auftrag({{5000, 1}}, {{1000, 2, "G1", 45, 0}}, true);
    a->ber_singlecutmatbreite = 40;
    Ergebnisrahmen r(std::move(a));
    const TStabbild bild = Zeichne(r, Stab(*r.a, 1, 1, {{1, 2}}));
    const TStabzeichnung z(bild, Ziel, Massstab, QFont(), TZahlenformat(QLocale::German));
    const Bild b(z);
    const QRectF s = z.Stab();

    // The shared cut runs at 45 degrees: on the opposite edge it lies one drawn height back.
    const double schnitt = 5 + 3 + 1000;
    for (const double anteil : {0.1, 0.5, 0.9}) {
        const double y = s.bottom() - anteil * s.height();
        EXPECT_TRUE(b.Linie(X(schnitt) - anteil * s.height(), y)) << anteil;
        EXPECT_FALSE(b.Linie(X(schnitt) + 6, y)) << anteil;
    }
    // The second piece, 1000 mm on the opposite edge, starts behind the kerf widened by the
    // angle (3 / cos 45 mm) and ends square.
    const double zweiterAnfang = schnitt + 3 + 1.24;
    const double zweitesEnde = zweiterAnfang + 1000 - 40;
    ASSERT_EQ(bild.teile.size(), 2u);
    EXPECT_NEAR(z.X(bild.teile[1].von), X(zweiterAnfang), 1);
    EXPECT_TRUE(b.Linie(X(zweitesEnde), s.bottom() - 2));
    EXPECT_TRUE(b.Linie(X(zweitesEnde), s.top() + 2));
    EXPECT_NEAR(z.X(bild.restVon), X(zweitesEnde + 3), 1);
}

// A box narrower than its text gets it above or below the bar, inside the drawing and clear of
// the other texts; wide boxes keep theirs inside.
TEST(Stabzeichnung, NarrowPieceLabelMovesOut) {
    Ergebnisrahmen r(Auftrag({{6000, 5}}, {{2000, 2, "LANG"}, {30, 3, "K"}}));
    const TStabbild bild = Zeichne(r, Stab(*r.a, 1, 1, {{1, 2}, {2, 3}}));
    const TStabzeichnung z(bild, Ziel, Massstab, QFont(), TZahlenformat(QLocale::German));
    const Bild b(z);
    const QRectF s = z.Stab();
    const auto& texte = z.Beschriftungen();
    ASSERT_EQ(texte.size(), bild.teile.size() + 1);
    int aussen = 0;
    for (std::size_t t = 0; t < bild.teile.size(); ++t) {
        const auto& text = texte[t];
        const QRectF kasten = z.Teil(static_cast<int>(t)).boundingRect();
        EXPECT_TRUE(Ziel.contains(text.rechteck)) << t;
        if (bild.teile[t].nennlaenge == 3000) {
            ++aussen;
            EXPECT_TRUE(text.aussen) << t;
            EXPECT_TRUE(text.rechteck.bottom() <= s.top() || text.rechteck.top() >= s.bottom());
        } else {
            EXPECT_FALSE(text.aussen) << t;
            EXPECT_TRUE(kasten.contains(text.rechteck)) << t;
            EXPECT_EQ(text.text, "LANG 2000");
        }
        for (std::size_t u = 0; u < t; ++u)
            EXPECT_FALSE(texte[u].rechteck.intersects(text.rechteck)) << u << " " << t;
    }
    EXPECT_EQ(aussen, 3);
    // The moved text is drawn where it was placed.
    int dunkel = 0;
    const QRect ort = texte[0].aussen ? texte[0].rechteck.toRect() : texte[2].rechteck.toRect();
    for (int x = ort.left(); x <= ort.right(); ++x)
        for (int y = ort.top(); y <= ort.bottom(); ++y)
            dunkel += b.Farbe(x, y).lightness() < 110;
    EXPECT_GT(dunkel, 5);
}

// 675,5 mm remnant and 4,5 mm clamping remnant: 680 mm go back to stock from that threshold on,
// hatched green; above it the remnant is waste, cross-hatched red.
TEST(Stabzeichnung, RemnantMarkedByTheThreshold) {
    struct Fall {
        long double schwelle;
        bool lager;
        const char* text;
    };
    const Fall faelle[] = {{679.99L, true, "Lagerrest 675,5"},
                           {680, true, "Lagerrest 675,5"},
                           {680.01L, false, "Entfall 675,5"}};
    for (const Fall& f : faelle) {
        auto a = Auftrag({{6000, 5}}, {{1500, 6, "A1"}, {800, 2, "A2"}});
        a->ber_waisttostock = f.schwelle;
        Ergebnisrahmen r(std::move(a));
        const TStabbild bild = Zeichne(r, Stab(*r.a, 1, 2, {{1, 3}, {2, 1}}));
        const TStabzeichnung z(bild, Ziel, Massstab, QFont(), TZahlenformat(QLocale::German));
        const Bild b(z);
        int gruen = 0, rot = 0;
        for (double x = z.X(bild.restVon) + 2; x < z.X(bild.restBis) - 2; ++x)
            for (double y = z.Stab().top() + 2; y < z.Stab().bottom() - 2; ++y) {
                const QColor c = b.Farbe(x, y);
                gruen += c.green() > c.red() + 60;
                rot += c.red() > c.green() + 60;
            }
        EXPECT_EQ(bild.restInsLager, f.lager) << static_cast<double>(f.schwelle);
        EXPECT_GT(f.lager ? gruen : rot, 20) << static_cast<double>(f.schwelle);
        EXPECT_EQ(f.lager ? rot : gruen, 0) << static_cast<double>(f.schwelle);
        EXPECT_EQ(z.Beschriftungen().back().text, f.text);
    }
}

} // namespace
} // namespace kavozr::test
