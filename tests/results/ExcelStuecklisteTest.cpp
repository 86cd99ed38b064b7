/*
 * Tests the piece list workbook, which has one row per cut piece. Each test builds an order in an
 * Ergebnisrahmen and, apart from one frame left without a plan, shows a plan of Stab patterns.
 * SchreibeStueckliste writes the display's data to disk and hands back a reader whose rows are
 * compared as text. The refusal test calls the export directly, because there is no file to read
 * back.
 */
#include "results/ExcelStueckliste.h"

#include "Ergebnisrahmen.h"
#include "ExcelTestmappe.h"
#include "base/Fehler.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace kavozr::test {
namespace {

const QStringList Kopf = {"Lagerlänge Lfd Nr", "Lagerlänge", "Fixlänge", "ID", "Fixlänge Lfd Nr."};

std::unique_ptr<TAuftrag> Beispiel() {
    return Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, "A1"}, {800, 2, "A2"}});
}

TEST(ExcelStueckliste, OneLinePerPieceBarByBar) {
    Ergebnisrahmen r(Beispiel());
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
    const XlsxLeser mappe = SchreibeStueckliste(r.anzeige);

    EXPECT_EQ(mappe.Namen(), QStringList{"Sägeplan"});
    const XlsxBlatt& blatt = mappe.blaetter.at(0);
    EXPECT_EQ(blatt.Zeile(1), Kopf);
    // The pattern gives two bars with three pieces of 1500 and one of 800, so 2 x 4 = 8 rows. The
    // last column counts pieces within a bar and starts again at 1 on the second.
    const std::vector<QStringList> zeilen = {
        {"1", "6000", "1500", "A1", "1"}, {"1", "6000", "1500", "A1", "2"},
        {"1", "6000", "1500", "A1", "3"}, {"1", "6000", "800", "A2", "4"},
        {"2", "6000", "1500", "A1", "1"}, {"2", "6000", "1500", "A1", "2"},
        {"2", "6000", "1500", "A1", "3"}, {"2", "6000", "800", "A2", "4"},
    };
    EXPECT_EQ(blatt.LetzteZeile(), 9);
    // Row 1 is the heading, so sheet row z belongs to zeilen[z - 2].
    for (int z = 2; z <= 9; ++z)
        EXPECT_EQ(blatt.Zeile(z), zeilen[z - 2]) << "row " << z;
    for (int s = 1; s <= 5; ++s) {
        EXPECT_TRUE(blatt.Zelle(1, s).fett);
        EXPECT_FALSE(blatt.Zelle(2, s).fett);
        // The running numbers are numbers, the lengths and identifiers texts.
        EXPECT_EQ(blatt.Zelle(2, s).zahl, s == 1 || s == 5) << s;
    }
    EXPECT_EQ(blatt.fusszeile, QString());
    EXPECT_FALSE(blatt.gitternetzDrucken);
}

TEST(ExcelStueckliste, BarNumbersRunOverThePlanAndSkipRowsWithoutCount) {
    Ergebnisrahmen r(Auftrag({{6000, 5}, {4000, 3}}, {{1500.5L, 6, "A1"}, {800, 9, "A2"}}));
    r.lauf.cb_ablageplaetze.ItemIndex = 0; // fewer trays than lengths: rows in plan order
    // A bar without pieces still takes its numbers.
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 1}}), Stab(*r.a, 1, 1, {}), Stab(*r.a, 2, 1, {{2, 2}})),
            Liste(Stab(*r.a, 1, 0, {{2, 1}})));
    const XlsxBlatt blatt = SchreibeStueckliste(r.anzeige).blaetter.at(0);
    // The first pattern takes bar numbers 1 and 2 and the bar without pieces takes 3, hence the
    // jump to 4. The candidate has a bar count of 0 and adds no row.
    const std::vector<QStringList> zeilen = {
        {"1", "6000", "1500,5", "A1", "1"},
        {"2", "6000", "1500,5", "A1", "1"},
        {"4", "4000", "800", "A2", "1"},
        {"4", "4000", "800", "A2", "2"},
    };
    EXPECT_EQ(blatt.LetzteZeile(), 5);
    for (int z = 2; z <= 5; ++z)
        EXPECT_EQ(blatt.Zeile(z), zeilen[z - 2]) << "row " << z;
}

TEST(ExcelStueckliste, NoBarRowsGiveTheHeadingLineOnly) {
    // One frame never gets a plan, the other only a candidate with count 0; both must still
    // produce a sheet with its heading.
    Ergebnisrahmen ohnePlan(Beispiel());
    Ergebnisrahmen nurKandidaten(Beispiel());
    nurKandidaten.Zeige({}, Liste(Stab(*nurKandidaten.a, 1, 0, {{1, 2}})));
    for (const Ergebnisrahmen* r : {&ohnePlan, &nurKandidaten}) {
        const XlsxBlatt blatt = SchreibeStueckliste(r->anzeige).blaetter.at(0);
        EXPECT_EQ(blatt.Zeile(1), Kopf);
        EXPECT_EQ(blatt.LetzteZeile(), 1);
    }
}

TEST(ExcelStueckliste, ABarCountBeyondTheSheetIsRefusedAndWritesNothing) {
    Ergebnisrahmen r(Beispiel());
    r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 1}, {2, 1}})));
    r.anzeige.Bearbeite(0, TPlanfeld::Staebe, 2000000); // 4000000 pieces, past the sheet's rows
    // The folder has to outlive the existence check at the end, as its removal would make that
    // check pass in any case.
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("saegeplan.xlsx"));
    try {
        ExcelExportPieceList(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(), pfad);
        ADD_FAILURE() << "no refusal";
    } catch (const EMeldung& meldung) {
        EXPECT_STREQ(meldung.what(), "Der Sägeplan ist zu groß für eine Arbeitsmappe.");
    }
    EXPECT_FALSE(QFile::exists(pfad));
}

} // namespace
} // namespace kavozr::test
