/*
 * Checks how an order behaves in memory while it is edited: its three groups of pieces, its stock
 * rows and its profile fields. Miter decides the column layout of all group grids, so rows must be
 * filled with three fields while it is off and with four while it is on. Row 0 of a group grid is
 * the header and an emptied group keeps one blank row, while the stock grid starts with data at
 * row 0. Several tests clear ACHanged just before a call to prove that this call sets it again.
 */
#include "order/Auftragsdaten.h"

#include "TestHilfen.h"
#include "order/Profilliste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

const QStringList KopfOhne{"Stück", "Länge mm", "ID"};
const QStringList KopfMit{"Stück", "Länge mm", "Details", "ID"};

struct Auftragsdaten : ::testing::Test {
    TAuftragsdaten d{Deutsch()};
};

TEST_F(Auftragsdaten, StartsAsANewOrderWithoutProfileOrArrangement) {
    EXPECT_EQ(d.cb_profil, -1);
    // -1 means that nothing is chosen. This is the state of a new object only; NeuerAuftrag sets
    // the arrangement to 0.
    EXPECT_EQ(d.cb_anordnung, -1);
    EXPECT_EQ(d.E_ASL, "");
    EXPECT_EQ(d.EToleranz, "0");
    EXPECT_EQ(d.E_WastToStock, "0");
    EXPECT_FALSE(d.cb_gehrung);
    EXPECT_STREQ(d.Abm[3].Name, "Abm 4");
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(d.Gruppe(g).Grid.Zeile(0), KopfOhne);
        EXPECT_EQ(Datenzeilen(d.Gruppe(g).Grid), QList<QStringList>({{"", "", ""}}));
        EXPECT_EQ(d.Gruppe(g).Sichtbar, g == 1);
    }
    EXPECT_TRUE(d.btnNeueFLSichtbar());
}

TEST_F(Auftragsdaten, NewOrderResetsEverythingButTheTrimCut) {
    d.E_ABez = "Alt";
    d.E_ASL = "5";
    d.EToleranz = "1";
    d.SetzeGehrung(true);
    d.cb_profil = 3;
    d.cb_anordnung = 1;
    d.Abm[1].nnAbm = "40";
    d.LagerzeileHinzufuegen();
    Fuelle(d.G_Fixl(), {{"1", "500", "", "A"}});
    d.btnNeueFLClick();
    d.btnNeueFLClick();
    // Cleared after the edits above, so that the check at the end proves that the reset itself
    // marks the order as changed.
    d.ACHanged = false;

    d.NeuerAuftrag();
    EXPECT_EQ(d.E_ABez, "");
    EXPECT_EQ(d.E_ASL, "5");
    EXPECT_EQ(d.EToleranz, "0");
    EXPECT_FALSE(d.cb_gehrung);
    EXPECT_EQ(d.cb_profil, -1);
    EXPECT_EQ(d.cb_anordnung, 0);
    EXPECT_EQ(d.Abm[1].nnAbm, "");
    EXPECT_EQ(d.g_hsl.RowCount(), 0);
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"", "", ""}}));
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(d.Gruppe(g).e_fixbez, "");
    }
    EXPECT_FALSE(d.Gruppe(2).Sichtbar || d.Gruppe(3).Sichtbar);
    EXPECT_TRUE(d.ACHanged);
}

TEST_F(Auftragsdaten, LeavingAGridDropsEmptyAndZeroRowsAndSortsLongestFirst) {
    // Spaces around the numbers are cut off, the row with count 0 and the empty row go, and 1500
    // moves above 500. In the second part a zero length and a missing count remove both rows, and
    // one empty row takes their place.
    Fuelle(d.G_Fixl(), {{"2", "500", "A"}, {"0", "800", "B"}, {" 3 ", "1500 ", "C"}, {"", "", ""}});
    d.G_FixlExit(1);
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"3", "1500", "C"}, {"2", "500", "A"}}));

    Fuelle(d.G_Fixl(), {{"2", "0", "A"}, {"", "700", "B"}});
    d.G_FixlExit(1);
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"", "", ""}}));
}

TEST_F(Auftragsdaten, SortingExchangesOnlyShorterAboveLonger) {
    // Row A is compared with B, which is equally long and stays, then with C, whose 700 is longer,
    // and changes places with it. That gives C, B, A, so rows of equal length need not keep their
    // order.
    Fuelle(d.G_Fixl(), {{"1", "500", "A"}, {"1", "500", "B"}, {"1", "700", "C"}});
    Fuelle(d.g_fixl2(), {{"1", "x", "N"}, {"1", "2,5", "K"}, {"1", "1.000", "T"}});
    d.G_FixlExit(1); // sorts every grid
    EXPECT_EQ(Datenzeilen(d.G_Fixl()),
              QList<QStringList>({{"1", "700", "C"}, {"1", "500", "B"}, {"1", "500", "A"}}));
    // "1.000" and "x" are no numbers in German and count as 0.
    EXPECT_EQ(Datenzeilen(d.g_fixl2()),
              QList<QStringList>({{"1", "2,5", "K"}, {"1", "x", "N"}, {"1", "1.000", "T"}}));
}

TEST_F(Auftragsdaten, MiterSwitchMovesIdsAndDropsDetails) {
    // The ID is the last column, so it must move from the third to the fourth and back as the
    // Details column comes and goes. Switching miter off loses the details for good: switching it
    // on again shows an empty cell.
    Fuelle(d.g_fixl3(), {{"1", "500", "A"}, {"2", "600", "B"}});
    d.ACHanged = false;
    d.SetzeGehrung(true);
    EXPECT_TRUE(d.ACHanged);
    EXPECT_EQ(d.g_fixl3().Zeile(0), KopfMit);
    EXPECT_EQ(Datenzeilen(d.g_fixl3()),
              QList<QStringList>({{"1", "500", "", "A"}, {"2", "600", "", "B"}}));
    EXPECT_EQ(d.G_Fixl().ColCount(), 4);

    d.g_fixl3().SetCell(FixlSpalteDetails, 1, "WSW 45 0");
    d.SetzeGehrung(false);
    EXPECT_EQ(d.g_fixl3().Zeile(0), KopfOhne);
    EXPECT_EQ(Datenzeilen(d.g_fixl3()), QList<QStringList>({{"1", "500", "A"}, {"2", "600", "B"}}));
    d.SetzeGehrung(true);
    EXPECT_EQ(d.g_fixl3().Cell(FixlSpalteDetails, 1), "");
}

TEST(Fixlaengentabelle, DeleteRowKeepsOneDataRowAndTheCursorPlace) {
    // A grid without data rows and the header row 0 are left alone. Deleting row 2 of 3 keeps the
    // cursor at 2, where the next row has moved up; deleting row 3 of 3 puts it on row 2. The only
    // data row is emptied instead of removed.
    struct Fall {
        int zeilen, loesche, cursor, bleiben;
    };
    // zeilen: data rows before; bleiben: data rows after
    const Fall faelle[] = {{0, 1, 1, 0}, {1, 1, 1, 1}, {3, 2, 2, 2}, {3, 3, 2, 2}, {3, 0, 0, 3}};
    for (const Fall& f : faelle) {
        TTextTabelle grid = NeueFixlTabelle();
        // A new grid already has an empty data row; cutting it back to the header lets the loop
        // produce exactly the wanted number of rows.
        grid.SetRowCount(1);
        for (int i = 1; i <= f.zeilen; ++i)
            grid.AppendRow({QString::number(i), "100", "X"});
        EXPECT_EQ(DeleteFixlRow(grid, f.loesche), f.cursor) << f.zeilen << " " << f.loesche;
        EXPECT_EQ(grid.DatenZeilen(), f.bleiben) << f.zeilen << " " << f.loesche;
        EXPECT_EQ(grid.Zeile(0), KopfOhne);
    }
    TTextTabelle eine = NeueFixlTabelle();
    Fuelle(eine, {{"1", "100", "X"}});
    DeleteFixlRow(eine, 1);
    EXPECT_TRUE(eine.ZeileLeer(1));
}

TEST_F(Auftragsdaten, GroupsAreAddedWithNamesUntilAllThreeAreShown) {
    d.btnNeueFLClick();
    EXPECT_TRUE(d.Gruppe(2).Sichtbar);
    EXPECT_EQ(d.Gruppe(1).e_fixbez, "1");
    EXPECT_EQ(d.Gruppe(2).e_fixbez, "2");
    EXPECT_FALSE(d.Gruppe(3).Sichtbar);
    EXPECT_TRUE(d.btnNeueFLSichtbar());
    // Named while still hidden: a click fills in the group number only where no name stands.
    d.Gruppe(3).e_fixbez = "Rest";
    d.btnNeueFLClick();
    EXPECT_TRUE(d.Gruppe(3).Sichtbar);
    EXPECT_EQ(d.Gruppe(3).e_fixbez, "Rest");
    EXPECT_FALSE(d.btnNeueFLSichtbar());
}

TEST_F(Auftragsdaten, RemovingAnEmptyGroupPullsTheLaterGroupsForward) {
    d.btnNeueFLClick();
    d.btnNeueFLClick();
    Fuelle(d.g_fixl3(), {{"4", "900", "C"}});
    d.ACHanged = false;
    // Group 2 is empty, so the call removes the group instead of a row: the rows of group 3 move
    // into group 2, and group 3 is emptied and hidden.
    d.FixlEintragEntfernen(2, 1);
    EXPECT_TRUE(d.ACHanged);
    EXPECT_EQ(Datenzeilen(d.g_fixl2()), QList<QStringList>({{"4", "900", "C"}}));
    EXPECT_TRUE(d.Gruppe(2).Sichtbar);
    EXPECT_FALSE(d.Gruppe(3).Sichtbar);
    EXPECT_TRUE(FixlTabelleLeer(d.g_fixl3()));

    d.btnNeueFLClick();
    Fuelle(d.g_fixl3(), {{"5", "300", "D"}});
    d.FixlEintragEntfernen(1, 1); // group 1 is empty
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"4", "900", "C"}}));
    EXPECT_EQ(Datenzeilen(d.g_fixl2()), QList<QStringList>({{"5", "300", "D"}}));
    EXPECT_FALSE(d.Gruppe(3).Sichtbar);

    d.FixlEintragEntfernen(3, 1); // hidden and empty: stays hidden
    d.FixlEintragEntfernen(2, 1); // holds a row: only the row goes
    EXPECT_TRUE(d.Gruppe(2).Sichtbar);
    EXPECT_TRUE(FixlTabelleLeer(d.g_fixl2()));
    d.FixlEintragEntfernen(2, 1);
    EXPECT_FALSE(d.Gruppe(2).Sichtbar);
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"4", "900", "C"}}));
    d.FixlEintragEntfernen(1, 1); // a row of the only group
    d.FixlEintragEntfernen(1, 1); // the only group stays
    EXPECT_TRUE(d.Gruppe(1).Sichtbar);
    EXPECT_TRUE(FixlTabelleLeer(d.G_Fixl()));
}

TEST_F(Auftragsdaten, AddingAnEntryUsesAnEmptyCurrentRow) {
    // The empty row 1 is used as it is. Once it holds a 3, a new row 2 is added. With row 0, the
    // header, as current row a third one is appended, although row 2 is still empty.
    EXPECT_EQ(d.FixlEintragHinzufuegen(1, 1), 1);
    d.G_Fixl().SetCell(0, 1, "3");
    EXPECT_EQ(d.FixlEintragHinzufuegen(1, 1), 2);
    EXPECT_EQ(d.FixlEintragHinzufuegen(1, 0), 3);
    EXPECT_EQ(d.G_Fixl().DatenZeilen(), 3);
}

TEST_F(Auftragsdaten, DialogValuesOfARowAndTheirWayBack) {
    d.SetzeGehrung(true);
    // Text that is no number is read as 0, for the count "x" as for the length "lang".
    Fuelle(d.G_Fixl(), {{"x", "12,5", "WSW 30 15", "A"}, {"2", "lang", "", ""}});
    const TFixlDialogwerte w = d.FixlZeile(1, 1);
    EXPECT_EQ(w.Anzahl, 0);
    EXPECT_EQ(w.Laenge, 12.5L);
    EXPECT_EQ(w.Details, "WSW 30 15");
    EXPECT_EQ(w.ID, "A");
    EXPECT_EQ(d.FixlZeile(1, 2).Laenge, 0);
    d.ACHanged = false;
    d.SetzeFixlZeile(1, 2, {3, 1200.5L, "73 45 30", "B"});
    EXPECT_EQ(d.G_Fixl().Zeile(2), QStringList({"3", "1200,5", "73 45 30", "B"}));
    EXPECT_TRUE(d.ACHanged);
    EXPECT_EQ(LagerKopfzeile(), QStringList({"Stück", "Länge mm", "Prio"}));
}

TEST_F(Auftragsdaten, StockRowsWithoutCountGo) {
    EXPECT_EQ(d.LagerzeileHinzufuegen(), 0);
    EXPECT_EQ(d.g_hsl.Zeile(0), QStringList({"0", "0", "False"}));
    Fuelle(d.g_hsl, {{"0", "6000", "True"},
                     {"", "6000", "False"},
                     {" 0 ", "1", "False"},
                     {"abc", "1", "False"},
                     {"5", "3000", "True"}});
    d.BereinigeLagerlaengen(false);
    EXPECT_EQ(d.g_hsl.RowCount(), 5);
    // An empty count, "0" and "0" with spaces around it mean no pieces; "abc" does not, so
    // unreadable text does not remove a row.
    d.BereinigeLagerlaengen(true);
    EXPECT_EQ(Datenzeilen(d.g_hsl),
              QList<QStringList>({{"abc", "1", "False"}, {"5", "3000", "True"}}));
    d.LagerzeileEntfernen(0);
    EXPECT_EQ(Datenzeilen(d.g_hsl), QList<QStringList>({{"5", "3000", "True"}}));
}

TEST_F(Auftragsdaten, ProfileShowsItsDimensionsOnly) {
    d.cb_profil = 0; // Rundstahl
    d.cb_profilChange();
    EXPECT_STREQ(d.Abm[0].Name, "Durchmesser");
    EXPECT_TRUE(d.Abm[0].Sichtbar);
    EXPECT_FALSE(d.Abm[1].Sichtbar || d.Abm[2].Sichtbar || d.Abm[3].Sichtbar);

    d.cb_profil = 7; // Doppel-T-Träger
    d.cb_profilChange();
    QStringList texte;
    for (const TAbmessungsfeld& abm : d.Abm) {
        EXPECT_TRUE(abm.Sichtbar);
        texte << QString::fromUtf8(abm.Name);
    }
    EXPECT_EQ(texte, QStringList({"Steghöhe", "Flanschbreite", "Stegdicke", "Flanschdicke"}));

    d.cb_profil = -1; // an arrangement change without profile leaves the fields
    d.cb_profilChange();
    EXPECT_STREQ(d.Abm[3].Name, "Flanschdicke");
    EXPECT_TRUE(d.Abm[3].Sichtbar);
}

TEST(Profilbild, LyingShowsTheCVariantWhereItExists) {
    QTemporaryDir programm;
    QDir(programm.path()).mkdir("images");
    // The files are left empty, as their presence alone decides which path is chosen.
    for (const char* name : {"images/Profil4.jpg", "images/Profil4c.jpg", "images/Profil1.jpg"}) {
        QFile bild(programm.filePath(name));
        ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    }
    TAuftragsdaten d(Deutsch(), programm.path());
    struct Fall {
        int profil, anordnung;
        const char* bild;
    };
    const Fall faelle[] = {{4, 0, "images/Profil4c.jpg"},
                           {4, 1, "images/Profil4.jpg"},
                           {1, 0, "images/Profil1.jpg"},
                           {2, 0, nullptr},
                           {-1, 0, nullptr}};
    for (const Fall& f : faelle) {
        // The cases give profile numbers from 1 while cb_profil is an index from 0, so 4 becomes
        // 3. The case -1 becomes -2, which selects no picture either. As d is shared, profile 2
        // also shows that the path set for profile 1 is cleared.
        d.cb_profil = f.profil - 1;
        d.cb_anordnung = f.anordnung;
        d.cb_profilChange();
        EXPECT_EQ(d.I_Profil, f.bild ? programm.filePath(f.bild) : QString()) << f.profil;
    }
}

TEST(Profilliste, NamesGiveNumbersAndRequiredDimensions) {
    EXPECT_EQ(ProfilNrAusText("Rundstahl"), 1);
    EXPECT_EQ(ProfilNrAusText("Winkel"), 9);
    EXPECT_EQ(ProfilNrAusText("winkel"), -1);
    EXPECT_EQ(ProfilNrAusText(""), -1);
    EXPECT_EQ(AnordnungNrAusText("geschachtelt"), 2);
    EXPECT_EQ(AnordnungNrAusText("stehend"), 1);
    EXPECT_EQ(AnordnungNrAusText("Rundstahl"), -1);
    // Indexed by profile number, from 1 for Rundstahl to 9 for Winkel; the neighbouring numbers 0
    // and 10 give 4.
    const int pflicht[] = {4, 1, 2, 2, 3, 1, 2, 4, 4, 2, 4};
    for (int p = 0; p <= 10; ++p)
        EXPECT_EQ(PflichtAbmessungen(AusNummer<Profilart>(p)), pflicht[p]) << p;
}

} // namespace
} // namespace kavozr
