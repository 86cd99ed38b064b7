#include "bilder/Profilbild.h"
#include "bilder/Programmsymbol.h"
#include "bilder/Schemabild.h"
#include "geometry/Schnittschema.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace kavozr::bilder {
namespace {

// The pictures the build drew beside the program.
QString bildpfad(const QString& name) {
    return QStringLiteral(KAVOZR_BINARY_DIR "/bin/images/") + name;
}

// A picture is a drawing when it loads at its size on a light background with dark outlines
// and blue dimensions.
void pruefeZeichnung(const QString& name, QSize groesse) {
    SCOPED_TRACE(name.toStdString());
    const QImage bild(bildpfad(name));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), groesse);
    int hell = 0, dunkel = 0, blau = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            hell += c.lightness() > 235;
            dunkel += c.lightness() < 80;
            blau += c.blue() > 150 && c.red() < 90 && c.green() < 130;
        }
    EXPECT_GT(hell, bild.width() * bild.height() / 2);
    EXPECT_GT(dunkel, 100);
    EXPECT_GT(blau, 50);
    for (const QPoint ecke : {QPoint(0, 0), QPoint(bild.width() - 1, bild.height() - 1)})
        EXPECT_GT(bild.pixelColor(ecke).lightness(), 235);
}

TEST(Bilder, EverySchemaOfTheCatalogueHasItsDrawing) {
    for (int i = 1; i <= AnzahlSchnittschemata; ++i)
        pruefeZeichnung(QString::fromStdString(Schnittschemata()[i].SchemaNr) + ".png",
                        Schemagroesse);
    pruefeZeichnung("schema_wsw.png", Schemagroesse);
}

// Lying gets its own picture exactly where the profile lies turned; elsewhere the standing
// picture serves for both.
TEST(Bilder, EveryProfileHasItsPictures) {
    for (int p = 1; p <= AnzahlProfile; ++p) {
        const QString stehend = QStringLiteral("Profil%1.jpg").arg(p);
        const QString liegend = QStringLiteral("Profil%1c.jpg").arg(p);
        pruefeZeichnung(stehend, Profilgroesse);
        const bool mitLiegend = p == 2 || p == 4 || p == 7 || p == 8;
        ASSERT_EQ(QFileInfo::exists(bildpfad(liegend)), mitLiegend) << p;
        if (mitLiegend) {
            pruefeZeichnung(liegend, Profilgroesse);
            EXPECT_NE(QImage(bildpfad(stehend)), QImage(bildpfad(liegend))) << p;
        }
    }
}

// The icon stands on a transparent ground, so the desktop's colours show around the blade.
TEST(Bilder, ProgramIconIsABladeOnTransparentGround) {
    const QImage symbol(bildpfad("kavozr.png"));
    ASSERT_FALSE(symbol.isNull());
    EXPECT_EQ(symbol.size(), Symbolgroesse);
    EXPECT_EQ(symbol.pixelColor(0, 0).alpha(), 0);
    const QColor nabe = symbol.pixelColor(Symbolgroesse.width() / 2, Symbolgroesse.height() * 26 / 64);
    EXPECT_EQ(nabe.alpha(), 255);
    EXPECT_LT(nabe.lightness(), 100);
}

} // namespace
} // namespace kavozr::bilder
