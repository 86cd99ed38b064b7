#include "widgets/PassendeKopfzeile.h"

#include <QFontMetrics>

#include <algorithm>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

int Breite(const QFont& schrift, const QString& text) {
    return QFontMetrics(schrift).horizontalAdvance(text);
}

// A title that fits keeps the font; a wider one gets the largest smaller font in which every
// line fits; one that fits nowhere stops at 6 pt.
TEST(PassendeKopfzeile, TitlesShrinkOnlyAsFarAsTheyMust) {
    QFont schrift = QFont();
    schrift.setPointSizeF(9);
    const QStringList titel{"Length mm", "-45°  45°"};
    const int voll = std::max(Breite(schrift, titel[0]), Breite(schrift, titel[1]));

    EXPECT_EQ(PassendeKopfschrift(schrift, titel, voll).pointSizeF(), 9);

    const QFont kleiner = PassendeKopfschrift(schrift, titel, voll - 6);
    EXPECT_LT(kleiner.pointSizeF(), 9);
    for (const QString& zeile : titel)
        EXPECT_LE(Breite(kleiner, zeile), voll - 6) << zeile.toStdString();
    QFont halbGroesser = kleiner;
    halbGroesser.setPointSizeF(kleiner.pointSizeF() + 0.5);
    EXPECT_GT(std::max(Breite(halbGroesser, titel[0]), Breite(halbGroesser, titel[1])), voll - 6);

    EXPECT_EQ(PassendeKopfschrift(schrift, titel, 3).pointSizeF(), 6);
}

} // namespace
} // namespace kavozr
