/*
 * Checks the standard workbook cell by cell: the sheet Optimierung as a copy of the result grids,
 * and the sheet Sägeplan, which spreads the finished lengths of each bar pattern over the saw's
 * output trays. Each test puts a job on a Rahmen, shows patterns with Zeige, changes the shown
 * plan if needed and reads the result of SchreibeStandard. Workbook addresses give the row first
 * and count from 1, while G_V takes the column first.
 */
#include "results/ExcelStandard.h"

#include "Ergebnisrahmen.h"
#include "ExcelTestmappe.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kavozr::test {
namespace {

const QString Ungueltig =
    QStringLiteral("Der Sägeplan ist ungültig - die Ablagen reichen nicht aus!");
// Marks a length cell on the Sägeplan in the row where the last ordered piece of that length is
// cut.
const QString Rosa = QStringLiteral("FFFFC7CE");

// The job of the machine CSV example on a saw called "Säge 1", with the given number of
// output trays (the tray box set as the run control sets it).
struct Rahmen : Ergebnisrahmen {
    // The base constructor has already set up run control and display when the tray count is
    // stored. Job and box both hold it less one (1 tray is 0, 2 trays are 1) and must stay in
    // step.
    Rahmen(std::unique_ptr<TAuftrag> job, int ablagen) : Ergebnisrahmen(std::move(job)) {
        a->masch_bez = "Säge 1";
        a->ber_ablageplaetze = ablagen - 1;
        lauf.cb_ablageplaetze.ItemIndex = ablagen - 1;
    }
};

std::unique_ptr<TAuftrag> Beispiel(bool gehrung = false) {
    return Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, "A1"}, {800, 2, "A2"}}, gehrung);
}

TEST(ExcelStandard, OptimierungCopiesTheGridsWithIdentifiersBoldMarksAndPageSetup) {
    Rahmen r(Beispiel(), 1);
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
    const XlsxLeser mappe = SchreibeStandard(r.anzeige);

    EXPECT_EQ(mappe.Namen(), (QStringList{"Optimierung", "Sägeplan"}));
    EXPECT_EQ(mappe.aktivesBlatt, 1);
    const XlsxBlatt& blatt = mappe.Blatt(QStringLiteral("Optimierung"));
    // Each bar gives 3 x 1500 + 800 = 5300 mm. Off the other 700 go trim cut 5, five kerfs of 3
    // and clamping remnant 4.5, which leaves 675.5 per bar and 1351 for both. The last row is
    // stock or order less the planned count: 5 - 2 = 3 bars of 6000, 6 - 6 = 0 pieces of 1500. X
    // marks the stock length the bar is not cut from.
    const std::vector<QStringList> zeilen = {
        {"Säge 1"},
        {},
        {"Nr.", "LL 6000", "LL 4000", "Max LL", "1500", "800", "Rest/LL"},
        {"ID", "", "", "", "A1", "A2"},
        {"1", "2", "X", "2", "3", "1", "675,5"},
        {"Verplant", "2", "0", "", "6", "2", "1351"},
        {"Rest", "3", "3", "", "0", "0"},
    };
    // (Row 5 goes on with the bar's cutting instructions.)
    for (int z = 1; z <= 7; ++z)
        EXPECT_EQ(blatt.Zeile(z).mid(0, 7), zeilen[z - 1]) << "row " << z;
    EXPECT_EQ(blatt.LetzteZeile(), 7);

    // Bold: the designation, the header row, "ID" with the identifiers, column "Nr." and the
    // sums' first column.
    const std::set<std::pair<int, int>> fett = {{1, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4},
                                                {3, 5}, {3, 6}, {3, 7}, {4, 1}, {4, 5},
                                                {4, 6}, {5, 1}, {6, 1}, {7, 1}};
    for (int z = 1; z <= 7; ++z)
        for (int s = 1; s <= 9; ++s)
            EXPECT_EQ(blatt.Zelle(z, s).fett, fett.count({z, s}) == 1) << z << "," << s;

    // In Excel's footer codes &C centres the text and &P is the page number.
    EXPECT_EQ(blatt.fusszeile, QStringLiteral("&CSeite &P"));
    EXPECT_TRUE(blatt.gitternetzDrucken);
    const XlsxBlatt& plan = mappe.Blatt(QStringLiteral("Sägeplan"));
    EXPECT_EQ(plan.fusszeile, QString());
    EXPECT_FALSE(plan.gitternetzDrucken);
}

TEST(ExcelStandard, InstructionTokensOfEveryBarRowWithOrWithoutMiterCuts) {
    struct Fall {
        bool gehrung;
        const char* einheit;
        QStringList zeile5;
    };
    const QString kopf = QStringLiteral("Schneidanweisungen");
    // Feeds come in hundredths of the unit: V150050 is 1500,5 and V2000 is 20. Angles are taken as
    // they stand, and K5 is read like S5. Another unit changes the text but not the number, and
    // miter cuts change just the heading in row 3.
    const Fall faelle[] = {
        {false, "mm", {"1500,5 mm", "0 °", "800 mm", "-45 °", "20 mm", "5 °"}},
        {true, "mm", {"1500,5 mm", "0 °", "800 mm", "-45 °", "20 mm", "5 °"}},
        {true, "in.", {"1500,5 in.", "0 °", "800 in.", "-45 °", "20 in.", "5 °"}},
    };
    for (const Fall& f : faelle) {
        // The unit has to be set before the move, which leaves job null.
        auto job = Beispiel(f.gehrung);
        job->ber_Einheit = f.einheit;
        Rahmen r(std::move(job), 1);
        // A bar and a candidate: the candidate's number lies beyond the plan's bars.
        r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})), Liste(Stab(*r.a, 2, 0, {{2, 1}})));
        // Only "V" marks a feed: any other letter is read as an angle.
        r.a->bdisplay->Staebe[0]->fl_sawanw = "V150050;S0;V80000;S-45;V2000;K5";
        const XlsxBlatt blatt = SchreibeStandard(r.anzeige).Blatt(QStringLiteral("Optimierung"));

        EXPECT_EQ(blatt.Zeile(5).mid(7), QStringList{QString()} + f.zeile5) << f.gehrung;
        EXPECT_EQ(blatt.Zeile(6).size(), 7) << "candidate row without instructions";
        EXPECT_EQ(blatt.Text(3, 9), f.gehrung ? kopf : QString());
        EXPECT_EQ(blatt.Zelle(3, 9).fett, f.gehrung);
        EXPECT_EQ(blatt.Zeile(7).first(), QStringLiteral("Verplant"));
    }
}

// A length holds its tray from its first piece until its ordered quantity is cut, and its cell
// turns pink in that row. When several bars are cut together, trays come free after the whole
// pattern; with a single bar, as soon as a length is done. Tray t has its length in column 3t + 1
// and its count in 3t + 2.
TEST(ExcelStandard, TrayAssignment) {
    struct Fall {
        const char* name;
        std::vector<Fertig> fertig;
        int ablagen;
        std::vector<Muster> muster;
        std::vector<QStringList> zeilen; // from row 4 on
        std::set<std::pair<int, int>> gefaerbt;
        bool ungueltig;
    };
    // In the third case 1500 stops at 2 of 3 and keeps tray 1, while 800 and then 1000 finish in
    // tray 2. In the fourth, 1500 finds the one tray held by 1000; the second bar completes 1000
    // at 2 of 2, and 1500 follows a row lower without repeating the bar. In the fifth, 1500 stops
    // at 1 of 4, 800 has nowhere to go, and the plan ends with the message.
    const Fall faelle[] = {
        {"two bars fill both trays and free them after the pattern",
         {{1500, 6, "A"}, {800, 2, "B"}, {1000, 2, "C"}, {500, 2, "D"}},
         2,
         {{1, 2, {{1, 3}, {2, 1}}}, {1, 2, {{3, 1}, {4, 1}}}},
         {{"6000", "2x", "", "1500", "3x", "", "800", "1x"},
          {"6000", "2x", "", "1000", "1x", "", "500", "1x"}},
         {{4, 4}, {4, 7}, {5, 4}, {5, 7}},
         false},
        {"one bar frees its tray at once for the next length",
         {{1500, 1, "A"}, {800, 1, "B"}, {1000, 1, "C"}},
         1,
         {{1, 1, {{1, 1}, {2, 1}}}, {2, 1, {{3, 1}}}},
         {{"6000", "1x", "", "1500", "1x"},
          {"", "", "", "800", "1x"},
          {"4000", "1x", "", "1000", "1x"}},
         {{4, 4}, {5, 4}, {6, 4}},
         false},
        {"a length keeps its tray until its quantity is cut",
         {{1500, 3, "A"}, {800, 1, "B"}, {1000, 1, "C"}},
         2,
         {{1, 1, {{1, 1}, {2, 1}}}, {1, 1, {{1, 1}, {3, 1}}}},
         {{"6000", "1x", "", "1500", "1x", "", "800", "1x"},
          {"6000", "1x", "", "1500", "1x", "", "1000", "1x"}},
         {{4, 7}, {5, 7}},
         false},
        {"a length freed later in the pass is placed in a second pass",
         {{1500, 1, "A"}, {1000, 2, "C"}},
         1,
         {{1, 1, {{2, 1}}}, {1, 1, {{1, 1}, {2, 1}}}},
         {{"6000", "1x", "", "1000", "1x"},
          {"6000", "1x", "", "1000", "1x"},
          {"", "", "", "1500", "1x"}},
         {{5, 4}, {6, 4}},
         false},
        {"a single tray runs out",
         {{1500, 4, "A"}, {800, 4, "B"}},
         1,
         {{1, 1, {{1, 1}, {2, 1}}}, {1, 1, {{1, 1}}}},
         {{"6000", "1x", "", "1500", "1x"}, {}, {}, {Ungueltig}},
         {},
         true},
        {"a bar without pieces cannot be placed",
         {{1500, 4, "A"}, {800, 4, "B"}},
         1,
         {{1, 1, {}}, {1, 1, {{1, 1}}}},
         {{"6000", "1x"}, {}, {Ungueltig}},
         {},
         true},
    };
    for (const Fall& f : faelle) {
        Rahmen r(Auftrag({{6000, 5}, {4000, 3}}, f.fertig), f.ablagen);
        r.Zeige(Staebe(*r.a, f.muster));
        QString meldung;
        const XlsxBlatt blatt =
            SchreibeStandard(r.anzeige, &meldung).Blatt(QStringLiteral("Sägeplan"));

        EXPECT_EQ(meldung, f.ungueltig ? Ungueltig : QString()) << f.name;
        QStringList kopf = {"Lagerlänge", "Anzahl"};
        for (int t = 1; t <= f.ablagen; ++t)
            kopf << "" << QStringLiteral("Ablage %1").arg(t) << "";
        kopf.removeLast();
        EXPECT_EQ(blatt.Zeile(3), kopf) << f.name;
        for (int s = 1; s <= kopf.size(); ++s)
            EXPECT_EQ(blatt.Zelle(3, s).fett, !kopf[s - 1].isEmpty()) << f.name << s;
        EXPECT_EQ(blatt.Text(1, 1), QStringLiteral("Säge 1"));
        EXPECT_TRUE(blatt.Zelle(1, 1).fett);
        EXPECT_EQ(blatt.LetzteZeile(), 3 + static_cast<int>(f.zeilen.size())) << f.name;
        for (std::size_t z = 0; z < f.zeilen.size(); ++z)
            EXPECT_EQ(blatt.Zeile(4 + z), f.zeilen[z]) << f.name << " row " << 4 + z;
        for (const auto& [adresse, zelle] : blatt.zellen)
            EXPECT_EQ(zelle.farbe, f.gefaerbt.count(adresse) ? Rosa : QString())
                << f.name << " cell " << adresse.first << "," << adresse.second;
    }
}

// Were the second bar not skipped, its 800 would find the single tray still held by 1500 at 1 of
// 6, and the message would follow.
TEST(ExcelStandard, RowsWithoutBarCountAreSkipped) {
    Rahmen r(Beispiel(), 1);
    r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 1}}), Stab(*r.a, 2, 1, {{2, 1}})),
            Liste(Stab(*r.a, 1, 0, {{1, 2}})));
    // The user typed 0 over the second bar's count.
    r.anzeige.Bearbeite(1, TPlanfeld::Staebe, 0);
    const XlsxBlatt blatt = SchreibeStandard(r.anzeige).Blatt(QStringLiteral("Sägeplan"));
    EXPECT_EQ(blatt.Zeile(4), (QStringList{"6000", "1x", "", "1500", "1x"}));
    EXPECT_EQ(blatt.LetzteZeile(), 4);
}

TEST(ExcelStandard, SortedRowsAreExportedInDisplayedOrder) {
    // As many trays as finished lengths: bar 2 leaves less and is shown first.
    Rahmen r(Beispiel(), 2);
    r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 1}, {2, 2}}), Stab(*r.a, 2, 1, {{1, 2}})));
    ASSERT_EQ(r.anzeige.G_V.Zelle(0, 1), QStringLiteral("2"));
    // Staebe keeps the entered order although the display is sorted. The angles 1 and 2 show that
    // the instructions follow their bar into its displayed row.
    r.a->bdisplay->Staebe[0]->fl_sawanw = "S1";
    r.a->bdisplay->Staebe[1]->fl_sawanw = "S2";
    const XlsxLeser mappe = SchreibeStandard(r.anzeige);

    const XlsxBlatt& optimierung = mappe.Blatt(QStringLiteral("Optimierung"));
    EXPECT_EQ(optimierung.Zeile(5),
              (QStringList{"2", "X", "1", "1", "2", "", r.Zeile(1).last(), "", "2 °"}));
    EXPECT_EQ(optimierung.Zeile(6),
              (QStringList{"1", "1", "X", "1", "1", "2", r.Zeile(2).last(), "", "1 °"}));
    const XlsxBlatt& plan = mappe.Blatt(QStringLiteral("Sägeplan"));
    EXPECT_EQ(plan.Zeile(4), (QStringList{"4000", "1x", "", "1500", "2x"}));
    EXPECT_EQ(plan.Zeile(5), (QStringList{"6000", "1x", "", "1500", "1x", "", "800", "2x"}));
    // Counted in displayed order, 800 is complete at 2 of 2, while 1500 stands at 2 + 1 = 3 of 6
    // and stays uncoloured.
    EXPECT_EQ(plan.Zelle(5, 7).farbe, Rosa);
    EXPECT_EQ(plan.Zelle(5, 4).farbe, QString());
}

} // namespace
} // namespace kavozr::test
