/*
 * Feeds a fixed list of pieces into an order and compares the grids' text rows.
 * FixlaengenUebernehmen() fills one group, by replacing or appending, and FixlaengenErsetzen()
 * replaces the contents of all groups. A grid has a details column only when the order uses
 * miters, so the same pieces give rows of three or four columns.
 */
#include "order/Fixlaengenimport.h"

#include "TestHilfen.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

// Pieces as a file gives them: 1200,5 mm with angles, 500 mm square, one with count 0.
std::vector<TStueckzeile> Stuecke() {
    // Angle 1 comes before angle 2 here, but the details text is written the other way round: 45
    // and -22.5 become "WSW -22,5 45".
    return {{2, 4, 1200.5L, "A-17", 45, -22.5L, "1"},
            {3, 2, 500, "B", 0, 0, ""},
            {4, 0, 700, "C", 0, 0, ""}};
}

TEST(Fixlaengenimport, PiecesReplaceOrJoinTheGroupInTheGridsLayout) {
    const struct {
        bool gehrung;
        bool anhaengen;
        // When appending, the old row of 800 ends up between 1200,5 and 500, because sorting
        // covers old and new rows together.
        QList<QStringList> zeilen;
    } faelle[] = {
        {false, false, {{"4", "1200,5", "A-17"}, {"2", "500", "B"}}},
        {false, true, {{"4", "1200,5", "A-17"}, {"9", "800", "alt"}, {"2", "500", "B"}}},
        {true, false, {{"4", "1200,5", "WSW -22,5 45", "A-17"}, {"2", "500", "WSW 0 0", "B"}}},
        {true,
         true,
         {{"4", "1200,5", "WSW -22,5 45", "A-17"},
          {"9", "800", "", "alt"},
          {"2", "500", "WSW 0 0", "B"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gehrung << f.anhaengen);
        TAuftragsdaten d(Deutsch());
        // Set before the grid is filled, since it decides whether a row has three or four cells.
        d.SetzeGehrung(f.gehrung);
        // Brings up group 2, the target of the import below.
        d.btnNeueFLClick();
        Fuelle(d.g_fixl2(),
               {f.gehrung ? QStringList{"9", "800", "", "alt"} : QStringList{"9", "800", "alt"}});
        // Cleared after the preparation, so that a set flag further down can only come from the
        // import.
        d.ACHanged = false;
        FixlaengenUebernehmen(d, 2, Stuecke(), f.anhaengen);
        // Tidied (count 0 gone) and sorted longest first, in the user's number format.
        EXPECT_EQ(Datenzeilen(d.g_fixl2()), f.zeilen);
        // Group 1 was not the target and has to stay empty.
        EXPECT_TRUE(FixlTabelleLeer(d.G_Fixl()));
        EXPECT_TRUE(d.ACHanged);
    }
}

TEST(Fixlaengenimport, PiecesCanReplaceEveryGroup) {
    TAuftragsdaten d(Deutsch());
    d.btnNeueFLClick();
    d.btnNeueFLClick();
    for (const int nr : {1, 2, 3})
        Fuelle(d.Gruppe(nr).Grid, {{"1", "100", "alt"}});
    // All pieces go to group 1. The other groups lose their rows and are hidden again.
    FixlaengenErsetzen(d, Stuecke());
    EXPECT_EQ(Datenzeilen(d.G_Fixl()),
              QList<QStringList>({{"4", "1200,5", "A-17"}, {"2", "500", "B"}}));
    for (const int nr : {2, 3}) {
        EXPECT_TRUE(FixlTabelleLeer(d.Gruppe(nr).Grid));
        EXPECT_FALSE(d.Gruppe(nr).Sichtbar);
    }
}

} // namespace
} // namespace kavozr
