/*
 * The test writes a workbook to a temporary directory and reads it back as a piece list, so writer
 * and reader are checked together. Rows come back with their sheet row numbers, and a row without
 * a count is reported as rejected while the others are still read.
 */
#include "order/Stuecklistendatei.h"
#include "results/ExcelMappe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

// A piece list as the program's own workbook writer stores it: texts as shared strings,
// whole numbers as numbers.
TEST(StuecklisteMappe, TheFirstSheetOfAWrittenWorkbookIsRead) {
    QTemporaryDir tmp;
    TExcelMappe mappe;
    TExcelBlatt& teile = mappe.NeuesBlatt("Teile");
    const QStringList kopf{"Menge", "Länge [mm]", "Bezeichnung", "Winkel 1", "Winkel 2", "Gruppe"};
    for (int s = 0; s < kopf.size(); ++s)
        teile.Setze(1, s + 1, kopf[s], true);
    teile.SetzeZahl(2, 1, 6);
    teile.SetzeZahl(2, 2, 2400);
    teile.Setze(2, 3, "Pfosten");
    teile.SetzeZahl(2, 4, -15);
    // A number in the group column must come back as the text "3".
    teile.SetzeZahl(2, 6, 3);
    // Row 3 stays empty: it is neither a piece nor a rejection, and the next piece still reports
    // row 4.
    teile.SetzeZahl(4, 1, 2);
    teile.Setze(4, 2, "950.5");
    teile.Setze(5, 3, "ohne Anzahl");
    teile.SetzeZahl(5, 2, 100);
    // Reading this sheet instead of the first would lose both pieces.
    mappe.NeuesBlatt("Andere").SetzeZahl(1, 1, 77);
    mappe.AktivesBlatt = 1;
    const QString pfad = tmp.filePath("teile.xlsx");
    mappe.Schreibe(pfad);

    const TStueckliste liste = LeseStuecklistendatei(pfad, {});
    ASSERT_EQ(liste.Zeilen.size(), 2u);
    const TStueckzeile& a = liste.Zeilen[0];
    EXPECT_EQ(a.Zeile, 2);
    EXPECT_EQ(a.Anzahl, 6);
    EXPECT_EQ(a.Laenge, 2400);
    EXPECT_EQ(a.ID, "Pfosten");
    EXPECT_EQ(a.Winkel1, -15);
    EXPECT_EQ(a.Winkel2, 0);
    EXPECT_EQ(a.Gruppe, "3");
    const TStueckzeile& b = liste.Zeilen[1];
    EXPECT_EQ(b.Zeile, 4);
    EXPECT_EQ(b.Anzahl, 2);
    EXPECT_EQ(b.Laenge, 950.5L);
    EXPECT_EQ(b.ID, "");
    ASSERT_EQ(liste.Abgelehnt.size(), 1u);
    EXPECT_EQ(liste.Abgelehnt[0].Zeile, 5);
    EXPECT_EQ(liste.Abgelehnt[0].Grund, "In Zeile 5 fehlt die Stückzahl.");
}

} // namespace
} // namespace kavozr
