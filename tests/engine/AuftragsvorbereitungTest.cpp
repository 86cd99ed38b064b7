/*
 * Checks how FillArrays turns a job's settings, stock lengths and pieces, given in millimetres,
 * into one-based arrays of whole hundredths, and which input it refuses. The fixture tests start
 * from the job that SetUp builds, change its source lists or settings, prepare it and read the
 * results back from the same job. Refusals go through meldung, which turns the thrown EMeldung
 * into text. Table tests prepare one job again and again, so each row has to overwrite or reset
 * what the row before it set. The last test covers the number formatting of KurzeZahl by itself.
 */
#include "engine/Auftragsvorbereitung.h"

#include "base/Fehler.h"
#include "base/KurzeZahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace kavozr {
namespace {

TLagerLaenge lager(long double laenge, int anzahl, bool prio = false) {
    TLagerLaenge l;
    l.laenge = laenge;
    l.anzahl = anzahl;
    l.prio = prio;
    return l;
}

Tfixlaenge fix(long double laenge, int anzahl = 1, long double w1 = 0, long double w2 = 0) {
    Tfixlaenge f;
    f.laenge = laenge;
    f.anzahl = anzahl;
    f.winkel1 = w1;
    f.winkel2 = w2;
    f.id = "L" + std::to_string(static_cast<int>(laenge));
    return f;
}

// A job with one 6000 mm stock length, trim 5, clamp 30, kerf 3.
struct Vorbereitung : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so the job carries state only between the
    // rows and repeated preparations inside one test.
    TAuftrag job;
    // Also what a case of a table sets, back for the next one.
    void SetUp() override {
        job.ber_asl = 5;
        job.ber_rsl = 30;
        job.ber_skb = 3;
        job.ber_toleranz = 0;
        job.ber_usegehrung = false;
        job.masch_minwinkel = job.masch_maxwinkel = 0;
        job.abm[1] = 0;
        // Only the stock list is replaced here. The piece groups in source_fixl keep their
        // content, so a test that calls SetUp again must clear them itself.
        job.source_hsl = {lager(6000, 10)};
    }
    // Round bar of 100 mm diameter: single-cut width 100; a saw cutting every angle.
    void mitGehrung() {
        // Sets the angle range and the width anew, so a case that needs a narrower range or
        // another width must change them after this call.
        job.ber_usegehrung = true;
        job.masch_minwinkel = -90;
        job.masch_maxwinkel = 90;
        job.profil_nr = Profilart::Rundstahl;
        job.ber_defaultanordnung = Anordnungscode::Liegend;
        job.abm[1] = 100;
    }
    // An empty result means the preparation went through, so one comparison covers both acceptance
    // and refusal. Exceptions of another type are not caught and fail the test.
    std::string meldung() {
        try {
            FillArrays(job, true);
        } catch (const EMeldung& e) {
            return e.what();
        }
        return "";
    }
};

// Settings arrive as doubles (2.4 is stored as 2.39999...) or as long doubles; both must
// give whole hundredths.
TEST_F(Vorbereitung, UsableLengthDeductsTrimWithItsKerfClampAndTolerance) {
    struct Fall {
        long double asl, rsl, skb, toleranz;
        int32_t prodlaenge, cutkurz;
    };
    // First row: 600000 - 500 trim - 300 kerf - 3000 clamp = 596200. The second row has no trim,
    // so its kerf is not deducted either: 600000 - 3000 = 597000. The fourth adds the tolerance:
    // 600000 - 460 - 330 = 599210. The threshold cutkurz is 2 % of the usable length, rounded:
    // 599540 gives 11990.8 and so 11991.
    for (const Fall& f :
         {Fall{5, 30, 3, 0, 596200, 11924}, Fall{0, 30, 3, 0, 597000, 11940},
          Fall{4.6, 0, 0, 0, 599540, 11991}, Fall{0, 4.6, 0, 3.3, 599210, 11984},
          Fall{2.4, 2.8, 4.2, 0, 599060, 11981}, Fall{2.4L, 2.8L, 4.2L, 0, 599060, 11981}}) {
        job.ber_asl = f.asl;
        job.ber_rsl = f.rsl;
        job.ber_skb = f.skb;
        job.ber_toleranz = f.toleranz;
        FillArrays(job, true);
        EXPECT_EQ(job.prodOrglaenge[1], 600000);
        EXPECT_EQ(job.prodlaenge[1], f.prodlaenge)
            << static_cast<double>(f.asl) << " " << static_cast<double>(f.rsl);
        EXPECT_EQ(job.cutkurz, f.cutkurz);
    }
}

TEST_F(Vorbereitung, EachPieceCarriesOneWholeKerf) {
    struct Fall {
        long double skb;
        int32_t fixlaenge;
    };
    // The kerf is added to the working length only: 1000 mm with 2.4 gives 100000 + 240 = 100240,
    // while fixOrglaengen stays at 100000. A kerf that was cut off instead of rounded would show
    // here as 100239.
    for (const Fall& f :
         {Fall{2.4, 100240}, Fall{2.8, 100280}, Fall{3.3, 100330}, Fall{4.2, 100420},
          Fall{4.6, 100460}, Fall{4.6L, 100460}, Fall{3.3L, 100330}, Fall{0, 100000}}) {
        job.ber_skb = f.skb;
        job.source_fixl[1] = {fix(1000)};
        FillArrays(job, true);
        EXPECT_EQ(job.fixOrglaengen[1], 100000);
        EXPECT_EQ(job.fixlaengen[1], f.fixlaenge) << static_cast<double>(f.skb);
    }
}

TEST_F(Vorbereitung, EqualStockLengthsMergeOnlyWithEqualPriority) {
    // The first two entries have the same length but differ in priority and stay apart; the second
    // and third merge to 3 + 4 = 7. That leaves three prepared lengths from four entries.
    job.source_hsl = {lager(6000, 2, true), lager(6000, 3), lager(6000, 4), lager(5000, 1)};
    FillArrays(job, true);
    ASSERT_EQ(job.anzprodl, 3);
    EXPECT_TRUE(job.prodprioritaeten[1]);
    EXPECT_FALSE(job.prodprioritaeten[2]);
    EXPECT_EQ(job.prodORGanzahlen[1], 2);
    EXPECT_EQ(job.prodORGanzahlen[2], 7);
    EXPECT_EQ(job.prodanzahlen[2], 7);
    EXPECT_EQ(job.prodOrglaenge[3], 500000);
    // The source list counts from 0 and the prepared arrays from 1: the third entry as given
    // belongs to prepared length 2, the fourth to length 3.
    EXPECT_EQ(job.source_hsl[2].hl_idx, 2);
    EXPECT_EQ(job.source_hsl[2].hl_idx_cnt_rest, 4);
    EXPECT_EQ(job.source_hsl[3].hl_idx, 3);

    // A repeated preparation without a new start keeps the ordered counts.
    job.source_hsl[1].anzahl = 1;
    // With the second entry lowered from 3 to 1 the available count becomes 1 + 4 = 5, while the
    // ordered count keeps the 7 of the first preparation.
    FillArrays(job, false);
    EXPECT_EQ(job.prodORGanzahlen[2], 7);
    EXPECT_EQ(job.prodanzahlen[2], 5);
}

TEST_F(Vorbereitung, GroupsMergeLongestFirstKeepingEachGroupsOrder) {
    struct Fall {
        std::vector<long double> g1, g2, g3;
        std::vector<int32_t> laengen;
        std::vector<int> gruppen, positionen;
    };
    const auto gruppe = [](const std::vector<long double>& laengen) {
        AFixLaengen g;
        for (long double l : laengen)
            g.push_back(fix(l));
        return g;
    };
    // The merge compares the next unused piece of each group and takes the longest. A group is not
    // sorted itself, so 800 before 1000 stays that way. On equal lengths the lower group goes
    // first, and the two 700s remain separate entries. The positions count from 0 within the
    // source group.
    for (const Fall& f : {
             Fall{{1000, 800},
                  {900},
                  {1200},
                  {120000, 100000, 90000, 80000},
                  {3, 1, 2, 1},
                  {0, 0, 0, 1}},
             Fall{{800, 1000}, {}, {}, {80000, 100000}, {1, 1}, {0, 1}},
             Fall{{}, {700}, {700, 500}, {70000, 70000, 50000}, {2, 3, 3}, {0, 0, 1}},
         }) {
        // An empty list in a row also clears what the row before it left in that group.
        job.source_fixl[1] = gruppe(f.g1);
        job.source_fixl[2] = gruppe(f.g2);
        job.source_fixl[3] = gruppe(f.g3);
        FillArrays(job, true);
        ASSERT_EQ(job.anzfixl, static_cast<int>(f.laengen.size()));
        for (int i = 1; i <= job.anzfixl; ++i) {
            EXPECT_EQ(job.fixOrglaengen[i], f.laengen[i - 1]) << i;
            EXPECT_EQ(job.fixorigin[i], f.gruppen[i - 1]) << i;
            EXPECT_EQ(job.fixorigin_idx[i], f.positionen[i - 1]) << i;
        }
    }
}

// The count 0 of the 900 mm piece ends group 1, so the valid 800 behind it is not reached. Group 3
// lies beyond cntfixorigins = 2, so its 2000 does not appear although it is the longest.
TEST_F(Vorbereitung, MergeStopsAtCountZeroAndSkipsGroupsNotInUse) {
    job.source_fixl[1] = {fix(1000, 2), fix(900, 0), fix(800, 1)};
    job.source_fixl[2] = {fix(950, 4)};
    job.source_fixl[3] = {fix(2000, 1)};
    job.cntfixorigins = 2;
    FillArrays(job, true);
    ASSERT_EQ(job.anzfixl, 2);
    EXPECT_EQ(job.fixOrglaengen[1], 100000);
    EXPECT_EQ(job.fixOrglaengen[2], 95000);
    EXPECT_EQ(job.fixORGanzahlen[2], 4);
    EXPECT_EQ(job.fixOrgIDS[2], "L950");
}

TEST_F(Vorbereitung, MiterAllowancesFollowAnglesAndMaterialWidth) {
    // At 45° the offset is tan(45°) * 100 mm = 10000 and the slanted kerf adds 300 * (1 / cos(45°)
    // - 1) = 124. The area length loses half the offset: 100000 - 5000 = 95000. The offset keeps
    // the sign of the angle, but the deduction uses its magnitude, so -30° also shortens: 90000 -
    // 2887. The working length holds just the straight kerf, 100300.
    mitGehrung();
    job.source_fixl[1] = {fix(1000, 1, 45, 0), fix(900, 1, 0, -30)};
    FillArrays(job, true);
    EXPECT_EQ(job.fixaddwinkel1[1], 10000);
    EXPECT_EQ(job.fixaddwinkel2[1], 0);
    EXPECT_EQ(job.fixaddskbwinkel1[1], 124);
    EXPECT_EQ(job.fixaddskbwinkel2[1], 0);
    EXPECT_EQ(job.fixLaengenAusFlaeche[1], 95000);
    EXPECT_EQ(job.fixlaengen[1], 100300);
    EXPECT_EQ(job.fixaddwinkel2[2], -5774); // tan(-30°) * 100 mm
    EXPECT_EQ(job.fixaddskbwinkel2[2], 46);
    EXPECT_EQ(job.fixLaengenAusFlaeche[2], 90000 - 2887);

    // The pieces keep their angles; switching miter off alone must bring the allowances to zero
    // and the area length back to the full length.
    job.ber_usegehrung = false;
    FillArrays(job, true);
    EXPECT_EQ(job.fixaddwinkel1[1], 0);
    EXPECT_EQ(job.fixaddskbwinkel1[1], 0);
    EXPECT_EQ(job.fixLaengenAusFlaeche[1], 100000);
}

TEST_F(Vorbereitung, RefusalsCarryTheirMessage) {
    struct Fall {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // job through the fixture passed to them.
        void (*stelle)(Vorbereitung&);
        std::string meldung;
    };
    // The positions in the messages count from 1. SetUp leaves one valid stock length, so an
    // appended one is the 2nd and one inserted in front is the 1st. The trim of 21474836.48 mm is
    // 2147483648 hundredths, one more than a signed 32-bit integer holds.
    const Fall faelle[] = {
        {"angles leave no length",
         [](Vorbereitung& v) {
             v.mitGehrung();
             // Half the offset of 45° on 100 mm width is 50 mm, so the 50 mm piece is left with
             // exactly 0. The boundary itself is refused, not just a negative rest.
             v.job.source_fixl[1] = {fix(1000, 1), fix(50, 1, 45, 0)};
         },
         "Die Fixlänge 50 ergibt durch die Winkel kein gültiges Fertigteil."},
        {"fraction in the refused length",
         [](Vorbereitung& v) {
             v.mitGehrung();
             v.job.source_fixl[1] = {fix(12.5L, 1, 0, -45)};
         },
         "Die Fixlänge 12.5 ergibt durch die Winkel kein gültiges Fertigteil."},
        {"401 finished lengths",
         [](Vorbereitung& v) {
             // 133 + 133 + 135 = 401 pieces, one above the limit, which applies to the groups
             // together. The step of 3 with the group number as shift keeps all lengths different.
             for (int g = 1; g <= 3; ++g)
                 for (int i = 0; i < (g == 3 ? 135 : 133); ++i)
                     v.job.source_fixl[g].push_back(fix(5000 - g - 3 * i));
         },
         "Die Anzahl der Fixlängen ist auf maximal 400 begrenzt!"},
        {"stock length beyond 32 bits",
         [](Vorbereitung& v) { v.job.source_hsl.push_back(lager(3e7L, 1)); },
         "Fehler bei der Angabe der 2. Lagerlänge"},
        {"stock length not a number",
         [](Vorbereitung& v) { v.job.source_hsl.insert(v.job.source_hsl.begin(), lager(NAN, 1)); },
         "Fehler bei der Angabe der 1. Lagerlänge"},
        {"stock length beyond the bound",
         [](Vorbereitung& v) { v.job.source_hsl.push_back(lager(MaxLaenge + 1, 1)); },
         "Fehler bei der Angabe der 2. Lagerlänge"},
        {"stock count beyond the bound",
         [](Vorbereitung& v) { v.job.source_hsl.push_back(lager(5000, MaxAnzahl + 1)); },
         "Fehler bei der Angabe der 2. Lagerlänge"},
        {"piece count beyond the bound",
         [](Vorbereitung& v) {
             v.job.source_fixl[1] = {fix(1000, 1), fix(900, MaxAnzahl + 1)};
         },
         "Fehler bei der Angabe der 2. Fixlänge"},
        {"piece length beyond the bound",
         [](Vorbereitung& v) { v.job.source_fixl[1] = {fix(MaxLaenge + 1, 1)}; },
         "Fehler bei der Angabe der 1. Fixlänge"},
        {"trim cut that would wrap the usable length",
         [](Vorbereitung& v) { v.job.ber_asl = 21474836.48L; },
         "Die Angabe \"Anschnittlänge\" liegt außerhalb der zulässigen Grenzen."},
        {"clamping remnant beyond the bound",
         [](Vorbereitung& v) { v.job.ber_rsl = -(MaxAbzug + 1); },
         "Die Angabe \"Restspannlänge\" liegt außerhalb der zulässigen Grenzen."},
        {"negative trim cut, which would lengthen the bar",
         [](Vorbereitung& v) { v.job.ber_asl = -5000; },
         "Die Angabe \"Anschnittlänge\" liegt außerhalb der zulässigen Grenzen."},
        {"negative clamping remnant", [](Vorbereitung& v) { v.job.ber_rsl = -2000; },
         "Die Angabe \"Restspannlänge\" liegt außerhalb der zulässigen Grenzen."},
        {"negative kerf", [](Vorbereitung& v) { v.job.ber_skb = -5; },
         "Die Angabe \"Schnittkanalbreite\" liegt außerhalb der zulässigen Grenzen."},
        {"negative tolerance", [](Vorbereitung& v) { v.job.ber_toleranz = -1000; },
         "Die Angabe \"+ Toleranz Fixlängen\" liegt außerhalb der zulässigen Grenzen."},
        {"stock length 0", [](Vorbereitung& v) { v.job.source_hsl.push_back(lager(0, 1)); },
         "Fehler bei der Angabe der 2. Lagerlänge"},
        {"negative stock count",
         [](Vorbereitung& v) { v.job.source_hsl.push_back(lager(5000, -3)); },
         "Fehler bei der Angabe der 2. Lagerlänge"},
        {"piece shorter than its kerf is long: no room on the bar",
         [](Vorbereitung& v) {
             // -500 for the length plus 300 for the kerf gives -200, so the kerf does not lift
             // this piece above zero.
             v.job.source_fixl[1] = {fix(1000, 1), fix(-5, 8)};
         },
         "Fehler bei der Angabe der 2. Fixlänge"},
        {"piece below one hundredth",
         [](Vorbereitung& v) { v.job.source_fixl[1] = {fix(0.001L, 1)}; },
         "Fehler bei der Angabe der 1. Fixlänge"},
        {"piece of the least double",
         [](Vorbereitung& v) { v.job.source_fixl[1] = {fix(5e-324, 1)}; },
         "Fehler bei der Angabe der 1. Fixlänge"},
        {"negative piece count",
         [](Vorbereitung& v) {
             // A count of 0 ends a group without an error, whereas a negative count is refused.
             v.job.source_fixl[1] = {fix(1000, 1), fix(900, -8)};
         },
         "Fehler bei der Angabe der 2. Fixlänge"},
        {"free angle beyond the saw's range",
         [](Vorbereitung& v) {
             v.mitGehrung();
             // The range has to be narrowed after mitGehrung, which sets -90 to 90 and would let
             // the -30 pass.
             v.job.masch_minwinkel = 0;
             v.job.masch_maxwinkel = 45;
             v.job.source_fixl[1] = {fix(1000, 1, 0, -30)};
         },
         "Der Winkel -30 der Fixlänge ist für die Maschine nicht zulässig."},
        {"a cut along the bar, on a saw that claims to cut it",
         [](Vorbereitung& v) {
             v.mitGehrung();
             // 90 lies inside the range of -90 to 90 set by mitGehrung, so the range alone does
             // not exclude it. With width 0 the refusal must come from the angle, not from the
             // length that is left.
             v.job.abm[1] = 0;
             v.job.source_fixl[1] = {fix(1000, 1, 90, 0)};
         },
         "Der Winkel 90 der Fixlänge ist für die Maschine nicht zulässig."},
        {"an angle along the bar without miter",
         [](Vorbereitung& v) { v.job.source_fixl[1] = {fix(1000, 1, 0, -90)}; },
         "Der Winkel -90 der Fixlänge ist für die Maschine nicht zulässig."},
        {"offset of a steep angle beyond 32 bits",
         [](Vorbereitung& v) {
             v.mitGehrung();
             v.job.abm[1] = 10000;
             // The angle stays below 90 and within the saw's range, so the message names the
             // length. tan(89.97331°) is about 2147, which on 10000 mm width gives an offset of
             // more than 21 million mm against a piece of 1250 mm.
             v.job.source_fixl[1] = {fix(1250, 1, 0, 89.97331L)};
         },
         "Die Fixlänge 1250 ergibt durch die Winkel kein gültiges Fertigteil."},
    };
    for (const Fall& f : faelle) {
        // GoogleTest calls SetUp once per test, not once per row, so the loop calls it itself.
        // Without this and the cleared pieces a row could be refused for the input of an earlier
        // one.
        SetUp();
        job.source_fixl = {};
        f.stelle(*this);
        EXPECT_EQ(meldung(), f.meldung) << f.name;
    }
}

// A schema's angles are the layout's to turn into the saw's range; only a free angle must lie
// in it as given.
TEST_F(Vorbereitung, SchemaAnglesNeedNotLieInTheSawsRangeAsGiven) {
    mitGehrung();
    job.masch_minwinkel = 0;
    job.masch_maxwinkel = 45;
    job.source_fixl[1] = {fix(1000, 1, 0, -30)};
    // Without a schema the same -30 is refused for this range of 0 to 45. Having a schema lifts
    // only the range check: -90 is still refused below.
    job.source_fixl[1][0].schnittschema = "11";
    EXPECT_EQ(meldung(), "");
    job.source_fixl[1][0].winkel2 = -90;
    EXPECT_EQ(meldung(), "Der Winkel -90 der Fixlänge ist für die Maschine nicht zulässig.");
}

TEST_F(Vorbereitung, FourHundredFinishedLengthsAreAccepted) {
    // Spreads the pieces over three groups as 134, 133 and 133. Together with the refused 401 this
    // fixes the limit from both sides.
    for (int i = 0; i < 400; ++i)
        job.source_fixl[1 + i % 3].push_back(fix(5000 - i));
    EXPECT_EQ(meldung(), "");
    EXPECT_EQ(job.anzfixl, 400);
}

TEST_F(Vorbereitung, ThresholdRisesUntilAtMostFourteenAreLonger) {
    struct Fall {
        int anzahl;
        int32_t cutkurz;
        int laengere;
    };
    // Lengths 2000, 1990, ... mm, all above 2 % of the stock (119.24 mm).
    for (const Fall& f : {Fall{14, 11924, 14}, Fall{15, 186000, 14}, Fall{20, 186000, 14}}) {
        job.source_fixl[1].clear();
        for (int i = 0; i < f.anzahl; ++i)
            job.source_fixl[1].push_back(fix(2000 - 10 * i));
        FillArrays(job, true);
        EXPECT_EQ(job.cutkurz, f.cutkurz) << f.anzahl;
        int laengere = 0;
        for (int i = 1; i <= job.anzfixl; ++i)
            laengere += job.fixOrglaengen[i] > job.cutkurz;
        EXPECT_EQ(laengere, f.laengere);
    }
    // Equal lengths rise together: twenty of 1000 mm leave none longer than the threshold.
    job.source_fixl[1] = {};
    // Ten pieces go into each of two groups, so the threshold must count across groups.
    for (int i = 0; i < 20; ++i)
        job.source_fixl[1 + i % 2].push_back(fix(1000));
    FillArrays(job, true);
    EXPECT_EQ(job.cutkurz, 100000);
}

TEST(KurzeZahl, ShortestGeneralFormWithTheGivenSeparator) {
    struct Fall {
        long double wert;
        const char* trenner;
        const char* text;
    };
    // The last row shows the limit of 15 significant digits; shorter values get no trailing zeros.
    // The separator replaces the decimal point only.
    for (const Fall& f : {Fall{50, ".", "50"}, Fall{12.5L, ".", "12.5"}, Fall{12.5L, ",", "12,5"},
                          Fall{0.01L, ",", "0,01"}, Fall{-1234.56L, ".", "-1234.56"},
                          Fall{1.0L / 3, ".", "0.333333333333333"}})
        EXPECT_EQ(KurzeZahl(f.wert, f.trenner), f.text);
}

} // namespace
} // namespace kavozr
