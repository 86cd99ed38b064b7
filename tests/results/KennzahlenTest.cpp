/*
 * Checks the key figures of a plan against hand-computed values, the plan's own totals, the
 * exported workbook and the information box. The table Faelle supplies small plans; Job builds the
 * matching order and the frame shows the plan before Kennzahlen reads it from bdisplay. The
 * figures are converted with InMillimeter before they meet the table's millimetres. The last test
 * also edits a count and expects the box to follow.
 */
#include "results/Kennzahlen.h"

#include "Ergebnisrahmen.h"
#include "ExcelTestmappe.h"

#include <gtest/gtest.h>

#include <vector>

namespace kavozr::test {
namespace {

struct Verbrauch {
    long double laenge; // mm
    int64_t anzahl;
};

// Figures of the result frame's plan, in mm.
struct Fall {
    // The threshold schwelle is the smallest remnant that goes back to stock, ausbeute is a
    // percentage, and lager lists just the stock lengths in use, in order.
    const char* name;
    long double schwelle;
    std::vector<Muster> muster;
    long double verbrauch, fertig, ausbeute;
    int64_t reste;
    long double resteSumme, schrott;
    std::vector<Verbrauch> lager;
    long double winkel = 0; // A1 mitered at +winkel and -winkel
};

// Trim cut 5, kerf 3, clamping remnant 4.5 mm: a bar of 6000 mm has 5987.5 mm to cut, each
// piece takes its length and a kerf.
std::unique_ptr<TAuftrag> Job(long double schwelle, long double winkel = 0) {
    // The last argument turns mitering on only when an angle is given, so the straight cases run
    // as an order without miters.
    auto a = Auftrag({{6000, 5}, {4000, 3}},
                     {{1500, 8, "A1", winkel, -winkel}, {800, 2, "A2"}, {1992.5L, 3, "A3"}},
                     winkel != 0);
    a->ber_waisttostock = schwelle;
    return a;
}

// In the first case three pieces of 1992.5 give 5977.5 of 6000, which is 99.625 %, and 22.5 is
// scrap. With several stock lengths the 6000 bars leave 680 each and the 4000 bar leaves 4000 -
// 12.5 - 2 x 1503 + 4.5 = 986, so 16000 - 13600 - 2346 = 54 is scrap.
const Fall Faelle[] = {
    {"no remnant", 500, {{1, 1, {{3, 3}}}}, 6000, 5977.5L, 99.625L, 0, 0, 22.5L, {{6000, 1}}},
    {"remnant below the threshold",
     680.01L,
     {{1, 2, {{1, 3}, {2, 1}}}},
     12000,
     10600,
     100 * 10600 / 12000.0L,
     0,
     0,
     1400,
     {{6000, 2}}},
    // 675.5 mm left per bar, 680 mm with the clamping remnant.
    {"remnant at the threshold", 680, {{1, 2, {{1, 3}, {2, 1}}}}, 12000, 10600,
     100 * 10600 / 12000.0L, 2, 1360, 40, {{6000, 2}}},
    {"several stock lengths",
     500,
     {{1, 2, {{1, 3}, {2, 1}}}, {2, 1, {{1, 2}}}},
     16000,
     13600,
     85,
     3,
     1360 + 986,
     54,
     {{6000, 2}, {4000, 1}}},
    // Four pieces 1500 mm long at one edge and 1460 mm along the middle, nested: the nominal
    // lengths fill the bars, yet 160 mm per bar is lost.
    {"nested miters", 500, {{1, 2, {{1, 4}}}}, 12000, 12000, 100, 0, 0, 320, {{6000, 2}}, 45},
};

TEST(Kennzahlen, FiguresOfSmallPlansEqualTheTotals) {
    for (const Fall& f : Faelle) {
        Ergebnisrahmen r(Job(f.schwelle, f.winkel));
        r.Zeige(Staebe(*r.a, f.muster));
        const TBearbeitung& plan = *r.a->bdisplay;
        const TKennzahlen k = Kennzahlen(plan);

        EXPECT_NEAR(InMillimeter(k.verbrauch), f.verbrauch, 1e-9) << f.name;
        EXPECT_NEAR(InMillimeter(k.fertig), f.fertig, 1e-9) << f.name;
        EXPECT_NEAR(k.ausbeute, f.ausbeute, 1e-9) << f.name;
        EXPECT_EQ(k.resteAnzahl, f.reste) << f.name;
        EXPECT_NEAR(InMillimeter(k.resteSumme), f.resteSumme, 1e-9) << f.name;
        EXPECT_NEAR(InMillimeter(k.schrott), f.schrott, 1e-9) << f.name;
        // The loop below indexes k.lager by the table's size, so a differing size has to end the
        // test here.
        ASSERT_EQ(k.lager.size(), f.lager.size()) << f.name;
        int64_t staebe = 0;
        for (std::size_t i = 0; i < f.lager.size(); ++i) {
            const TLagerverbrauch& l = k.lager[i];
            EXPECT_EQ(InMillimeter(l.laenge), f.lager[i].laenge) << f.name;
            EXPECT_EQ(l.anzahl, f.lager[i].anzahl) << f.name;
            // The entry's hl is an index into the plan's totals per stock length, which ties each
            // entry to the right length and not just to a matching count.
            EXPECT_EQ(l.anzahl, plan.hl_totanz[l.hl]) << f.name;
            EXPECT_NEAR(InMillimeter(l.summe), f.lager[i].laenge * f.lager[i].anzahl, 1e-9);
            staebe += l.anzahl;
        }
        // The plan's own totals.
        EXPECT_EQ(staebe, plan.tot_hl) << f.name;
        // Finished length is compared exactly and without conversion, since both sides hold it in
        // the plan's own unit.
        EXPECT_EQ(k.fertig, plan.tot_flmm) << f.name;
        EXPECT_EQ(k.schnitte, plan.tot_sawcnt) << f.name;
        // The information box's lengths: scrap is its machine waste and waste, miters too.
        EXPECT_NEAR(r.a->g_restlager, f.resteSumme, 1e-9) << f.name;
        EXPECT_NEAR(r.a->g_brest + r.a->g_maschrest, f.schrott, 1e-9) << f.name;
        EXPECT_NEAR(r.a->g_sumhl, f.verbrauch, 1e-9) << f.name;
    }
}

// Reads a cell's text with a decimal comma, so "1992,5" gives 1992.5. A text that is no number
// fails the test but does not stop it.
long double Zahl(const QString& text) {
    bool ok = false;
    const double x = QLocale(QLocale::German).toDouble(text, &ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return x;
}

TEST(Kennzahlen, TheWorkbookShowsTheSameFigures) {
    for (const Fall& f : Faelle) {
        Ergebnisrahmen r(Job(f.schwelle, f.winkel));
        // Index 2 stands for three trays, one per finished length of the order; the order and the
        // selection box are set alike before the plan is shown.
        r.a->ber_ablageplaetze = 2;
        r.lauf.cb_ablageplaetze.ItemIndex = 2;
        r.Zeige(Staebe(*r.a, f.muster));
        const XlsxBlatt blatt = SchreibeStandard(r.anzeige).Blatt(QStringLiteral("Optimierung"));
        const int n = r.a->anzprodl, m = r.a->anzfixl;
        // Bar rows fill the sheet from row 5 up to the row before "Verplant". The assertion on the
        // label guards the reads below, which would otherwise pick up cells of another row.
        const int verplant = r.anzeige.G_V.Zeilen() + 4;
        ASSERT_EQ(blatt.Text(verplant, 1), QStringLiteral("Verplant")) << f.name;

        long double verbrauch = 0, fertig = 0, fertigMitte = 0, resteSumme = 0;
        int64_t reste = 0;
        std::vector<Verbrauch> lager;
        for (int i = 1; i <= n; ++i) {
            const long double laenge = Zahl(blatt.Text(3, i + 1).mid(3)); // "LL 6000"
            const int anzahl = blatt.Text(verplant, i + 1).toInt();
            verbrauch += anzahl * laenge;
            if (anzahl != 0)
                lager.push_back({laenge, anzahl});
        }
        // With n = 2 and m = 3 the stock lengths stand in columns 2 and 3, the finished lengths in
        // 5 to 7 and the remnant in 8.
        for (int j = 1; j <= m; ++j) {
            const int teile = blatt.Text(verplant, n + 2 + j).toInt();
            fertig += teile * Zahl(blatt.Text(3, n + 2 + j));
            // Scrap counts mitered pieces at their length along the middle of the profile.
            fertigMitte += teile * InMillimeter(r.a->fixLaengenAusFlaeche[j]);
        }
        for (int zeile = 5; zeile < verplant; ++zeile) {
            int anzahl = 0;
            for (int i = 1; i <= n; ++i)
                anzahl += blatt.Text(zeile, i + 1).toInt(); // "X" reads 0
            // The sheet shows the remnant without the 4.5 mm clamping piece, so 675.5 becomes 680
            // before it meets the threshold. A remnant equal to the threshold counts as returned.
            const long double rest = Zahl(blatt.Text(zeile, n + m + 3)) + 4.5L;
            if (rest >= f.schwelle && anzahl > 0) {
                reste += anzahl;
                resteSumme += anzahl * rest;
            }
        }

        const TKennzahlen k = Kennzahlen(*r.a->bdisplay);
        EXPECT_NEAR(InMillimeter(k.verbrauch), verbrauch, 1e-9) << f.name;
        EXPECT_NEAR(InMillimeter(k.fertig), fertig, 1e-9) << f.name;
        EXPECT_EQ(k.resteAnzahl, reste) << f.name;
        EXPECT_NEAR(InMillimeter(k.resteSumme), resteSumme, 1e-9) << f.name;
        // The middle length matters for the nested miters: 12000 - 8 x 1460 = 320, whereas the
        // nominal lengths would give 0.
        EXPECT_NEAR(InMillimeter(k.schrott), verbrauch - fertigMitte - resteSumme, 1e-9) << f.name;
        ASSERT_EQ(k.lager.size(), lager.size()) << f.name;
        for (std::size_t i = 0; i < lager.size(); ++i)
            EXPECT_EQ(k.lager[i].anzahl, lager[i].anzahl) << f.name;
    }
}

TEST(Kennzahlen, TheInformationBoxShowsThemAndFollowsEdits) {
    Ergebnisrahmen r(Job(500));
    TErgebnisanzeige& v = r.anzeige;
    for (const QString* text :
         {&v.Texte.ausbeute, &v.Texte.schrott, &v.Texte.reste, &v.Texte.lagerverbrauch})
        EXPECT_TRUE(text->isEmpty()) << "no plan";

    // Index 3 picks the case with several stock lengths, so a new case put in front of it would
    // change these texts. Lengths appear in metres with two decimals: 54 mm reads 0,05 and 2346 mm
    // reads 2,35.
    r.Zeige(Staebe(*r.a, Faelle[3].muster), Staebe(*r.a, {{2, 0, {{2, 1}}}}));
    EXPECT_EQ(v.Texte.ausbeute, "85,00 %");
    EXPECT_EQ(v.Texte.schrott, "0,05 m");
    EXPECT_EQ(v.Texte.reste, "3 Stk. / 2,35 m");
    EXPECT_EQ(v.Texte.lagerverbrauch, "LL 6000: 2 Stk. / 12,00 m\nLL 4000: 1 Stk. / 4,00 m");

    // An expert gives the candidate (one 800 mm piece from 4000 mm) a bar.
    r.lauf.cb_experte = true;
    v.init_grid_texts();
    // Row 3 is the candidate, after the two plan rows, and column 2 is the 4000 stock length. The
    // new bar leaves 4000 - 12.5 - 803 + 4.5 = 3189, so the remnants add up to 5535 mm, and the
    // yield falls to 14400 / 20000 = 72 %.
    v.G_VSetEditText(2, 3, "1");
    EXPECT_EQ(v.Texte.lagerverbrauch, "LL 6000: 2 Stk. / 12,00 m\nLL 4000: 2 Stk. / 8,00 m");
    EXPECT_EQ(v.Texte.reste, "4 Stk. / 5,54 m");
    EXPECT_EQ(v.Texte.ausbeute, "72,00 %");
}

} // namespace
} // namespace kavozr::test
