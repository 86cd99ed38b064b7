/*
 * Tests a single bar pattern: how its pieces are laid out, turned and cut, how pieces are added or
 * refused, how patterns are copied and compared, and how used bars are pooled. Most tests build a
 * job, register finished lengths with FuegeHinzu, set piece counts in fl_anz and call
 * BerechneOptimalRest, which derives the remnant, the cut count and the two instruction strings
 * from the counts. Lengths on the bar are in hundredths of a millimetre, while job settings and
 * the questions to the collision check are in millimetres.
 */
#include "engine/Stab.h"

#include "TestAuftraege.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace kavozr {
namespace {

using test::Fixlaenge;
using test::FuegeHinzu;
using test::NeuerAuftrag;

// 1000 mm plus a 3 mm kerf.
constexpr int32_t F1000 = 100300;
// 1000 mm with 45 degrees at the first end, material width 100 mm, kerf 3 mm.
const Fixlaenge Gehrung45{.F = F1000, .w1 = 45, .A1 = 10000, .K1 = 124};

// What a layout must produce. In saworder each piece index follows a sign for its orientation:
// blank, '-', '+' or '|'. In sawanw, V is a feed by a length and S a cut at an angle, and sawcnt
// is the number of S entries. A rest of -1 marks a pattern that cannot be laid out and is not a
// length.
struct Layout {
    std::string saworder;
    std::string sawanw;
    int32_t sawcnt;
    int32_t rest;
};

struct LayoutFall {
    // Becomes part of the test's name, so it must be unique within the suite and made of
    // characters that GoogleTest accepts there.
    const char* name;
    int32_t profil_nr;
    // Together with the profile number this decides how a piece may be turned. The same miter
    // piece is laid as "+1" on profile 7 with 121, as "-1" on profile 8 with 111, and unturned on
    // profile 7 with 111 or profile 9 with 121.
    int32_t anordnung;
    // Above 0 the bar begins with a cut even if the first piece starts square. An angled start cut
    // serves for both, and an empty pattern gets none.
    long double asl;
    // Above 0 the last piece gets its end cut even where it ends exactly at the end of the bar.
    // Two pieces of 100300 on 200600 leave 0 and need one cut without this length, two with it. A
    // kerf in skb has the same effect.
    long double rsl;
    int32_t hl_laenge;
    std::vector<Fixlaenge> fixl;
    std::vector<int32_t> anz; // pieces of each finished length, in engine order
    Layout erwartet;
    long double skb = 0; // the job's kerf, mm; the tables' lengths hold it already
};

class LayoutTest : public testing::TestWithParam<LayoutFall> {};

// Lays the same pattern out twice, with and without instruction strings. In the miter row the
// first piece starts on the square bar end and takes 100300, and the second shares its -45 degree
// face and takes only 100300 - 10000 + 124 = 90424, which leaves 309276 of 500000.
TEST_P(LayoutTest, LegtDieStueckeAufDenStab) {
    const LayoutFall& fall = GetParam();
    auto a = NeuerAuftrag(AusNummer<Profilart>(fall.profil_nr));
    a->ber_defaultanordnung = AusNummer<Anordnungscode>(fall.anordnung);
    a->ber_asl = fall.asl;
    a->ber_rsl = fall.rsl;
    a->ber_skb = fall.skb;
    TStab stab(a.get(), 1, fall.hl_laenge);
    TStab ohneAnweisungen(a.get(), 1, fall.hl_laenge);
    for (size_t j = 0; j < fall.fixl.size(); ++j) {
        // The counts go under the index that FuegeHinzu returns. Both bars exist before the job
        // has its finished lengths, which is enough because the layout runs only after the loop.
        const int i = FuegeHinzu(*a, fall.fixl[j]);
        stab.fl_anz[i] = fall.anz[j];
        ohneAnweisungen.fl_anz[i] = fall.anz[j];
    }

    stab.BerechneOptimalRest();
    EXPECT_EQ(stab.fl_saworder, fall.erwartet.saworder);
    EXPECT_EQ(stab.fl_sawanw, fall.erwartet.sawanw);
    EXPECT_EQ(stab.fl_sawcnt, fall.erwartet.sawcnt);
    EXPECT_EQ(stab.hl_rest, fall.erwartet.rest);

    // Leaving out the strings may change neither the cut count nor the remnant.
    ohneAnweisungen.BerechneOptimalRest(false);
    EXPECT_EQ(ohneAnweisungen.fl_sawcnt, fall.erwartet.sawcnt);
    EXPECT_EQ(ohneAnweisungen.hl_rest, fall.erwartet.rest);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stab, LayoutTest, testing::Values(
    //         name                                            profil anordn asl rsl hl_laenge
    LayoutFall{"Rechtwinklig",                                     1, 111, 5, 0, 500000,
               {{.F = F1000}}, {2},
               {" 1; 1", "S0;V100300;S0;V100300;S0", 3, 299400}},
    LayoutFall{"Gehrung",                                          1, 111, 0, 0, 500000,
               {Gehrung45}, {2},
               {"-1;|1", "V100300;S-45;V90424;S0", 2, 309276}},
    LayoutFall{"OhneAnschnittKeinSchnittVorDemVorschub",           1, 111, 0, 0, 500000,
               {{.F = F1000}}, {1},
               {" 1", "V100300;S0", 1, 399700}},
    LayoutFall{"MitAnschnittZuerstS0",                             1, 111, 5, 0, 500000,
               {{.F = F1000}}, {1},
               {" 1", "S0;V100300;S0", 2, 399700}},
    LayoutFall{"SchraegerAnfangIstZugleichAnschnitt",              9, 111, 5, 0, 500000,
               {{.F = F1000, .w1 = 30, .A1 = 5774, .K1 = 46}}, {1},
               {" 1", "S30;V100346;S0", 2, 399654}},
    LayoutFall{"GleicheVersaetzeHoechsterIndexZuerst",             1, 111, 0, 0, 500000,
               {{.F = 100000}, {.F = 90000}, {.F = 80000}}, {1, 1, 1},
               {" 3; 2; 1", "V80000;S0;V90000;S0;V100000;S0", 3, 230000}},
    LayoutFall{"AnfangUnterDerSchnittflaecheWirdVorgeschoben",     9, 111, 0, 0, 500000,
               {{.F = F1000, .w2 = 45, .A2 = 10000, .K2 = 124}}, {2},
               {" 1; 1", "V100300;S45;V10000;S0;V100300;S45", 3, 279400}},
    LayoutFall{"HalberGradAbwaertsZurGeradenZahl",                 9, 111, 0, 0, 500000,
               {{.F = F1000, .w1 = 44.5, .A1 = 9827}}, {1},
               {" 1", "S44;V100300;S0", 2, 399700}},
    LayoutFall{"HalberGradAufwaertsZurGeradenZahl",                9, 111, 0, 0, 500000,
               {{.F = F1000, .w1 = 45.5, .A1 = 10176}}, {1},
               {" 1", "S46;V100300;S0", 2, 399700}},
    LayoutFall{"WinkelAusserhalbDerSaegeNichtLegbar",              1, 111, 0, 0, 500000,
               {{.F = F1000, .w1 = 70, .A1 = 27475}}, {1},
               {"", "", 0, -1}},
    LayoutFall{"ZweitesStueckNichtLegbarBehaeltDasErste",          9, 111, 0, 0, 500000,
               {{.F = F1000}, {.F = F1000, .w2 = 61, .A2 = 18040}}, {1, 1},
               {" 1", "V100300;S0", 1, -1}},
    LayoutFall{"Profil7Mit121DarfNurWenden",                       7, 121, 0, 0, 500000,
               {Gehrung45}, {1},
               {"+1", "V90300;S45", 1, 399700}},
    LayoutFall{"Profil7Mit111NurGrundlage",                        7, 111, 0, 0, 500000,
               {Gehrung45}, {1},
               {" 1", "S45;V100424;S0", 2, 399576}},
    LayoutFall{"Profil8AlleLagen",                                 8, 111, 0, 0, 500000,
               {Gehrung45}, {1},
               {"-1", "V100300;S-45", 1, 399700}},
    LayoutFall{"Profil9NurGrundlage",                              9, 121, 0, 0, 500000,
               {Gehrung45}, {1},
               {" 1", "S45;V100424;S0", 2, 399576}},
    LayoutFall{"EndetGenauAmStabendeOhneEndschnitt",               1, 111, 0, 0, 200600,
               {{.F = F1000}}, {2},
               {" 1; 1", "V100300;S0;V100300", 1, 0}},
    LayoutFall{"MitRestspannlaengeAuchAmStabendeEndschnitt",       1, 111, 0, 30, 200600,
               {{.F = F1000}}, {2},
               {" 1; 1", "V100300;S0;V100300;S0", 2, 0}},
    LayoutFall{"MitSchnittkanalAmStabendeEndschnitt",              1, 111, 0, 0, 100000,
               {{.F = 50000}}, {2},
               {" 1; 1", "V50000;S0;V50000;S0", 2, 0}, 3},
    LayoutFall{"LeeresMuster",                                     1, 111, 5, 0, 500000,
               {{.F = F1000}}, {0},
               {"", "", 0, 500000}}),
    [](const testing::TestParamInfo<LayoutFall>& info) { return info.param.name; });
// clang-format on

TEST(Stab, LetzterIndexWirdGelegt) {
    // Fills every index up to MaxIt to show that the last one is not skipped. At equal offsets the
    // highest index is laid first, so 400 comes before 1, and two pieces of 1000 leave 498000.
    auto a = NeuerAuftrag();
    for (int i = 1; i <= MaxIt; ++i)
        FuegeHinzu(*a, Fixlaenge{.F = 1000});
    TStab stab(a.get(), 1, 500000);
    stab.fl_anz[1] = 1;
    stab.fl_anz[MaxIt] = 1;
    stab.BerechneOptimalRest();
    EXPECT_EQ(stab.fl_saworder, " 400; 1");
    EXPECT_EQ(stab.hl_rest, 498000);
}

// Records every question and forbids the cuts at one angle.
class VerbieteWinkel : public TKollisionspruefung {
public:
    explicit VerbieteWinkel(long double verboten) : verboten_(verboten) {}
    bool CalcCollision(long double restlaenge, long double matbreite, long double winkel) override {
        fragen.emplace_back(restlaenge, matbreite, winkel);
        // An exact comparison is enough because the forbidden angles are whole numbers. Forbidding
        // 0 also covers -0.0, the square end of a mirrored piece, since the two compare equal.
        return winkel == verboten_;
    }
    std::vector<std::tuple<long double, long double, long double>> fragen;

private:
    long double verboten_;
};

struct KollisionsFall {
    const char* name;
    // The value 99 matches no cut of the piece, so nothing is forbidden.
    long double verboten;
    Layout erwartet;
};

class KollisionTest : public testing::TestWithParam<KollisionsFall> {};

// A forbidden cut makes the layout choose another orientation. Without -45 the first piece is
// turned to "+" and the bar is used as 90300 + 100424 instead of 100300 + 90424, with the same
// remnant of 309276. Without square cuts the first piece still fits, because it needs only its -45
// cut, but the second has no possible end and the remnant becomes -1.
TEST_P(KollisionTest, KollidierenderSchnittWirdGemieden) {
    auto a = NeuerAuftrag();
    a->ber_singlecutmatbreite = 100;
    VerbieteWinkel pruefung(GetParam().verboten);
    // The job gets only a pointer, so the check has to live as long as layouts are computed with
    // this job.
    a->masch_colProcData = &pruefung;
    FuegeHinzu(*a, Gehrung45);
    TStab stab(a.get(), 1, 500000);
    stab.fl_anz[1] = 2;
    stab.BerechneOptimalRest();
    const Layout& erwartet = GetParam().erwartet;
    EXPECT_EQ(stab.fl_saworder, erwartet.saworder);
    EXPECT_EQ(stab.fl_sawanw, erwartet.sawanw);
    EXPECT_EQ(stab.fl_sawcnt, erwartet.sawcnt);
    EXPECT_EQ(stab.hl_rest, erwartet.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Stab, KollisionTest,
    testing::Values(
        KollisionsFall{"KeineKollision", 99, {"-1;|1", "V100300;S-45;V90424;S0", 2, 309276}},
        KollisionsFall{"Minus45Kollidiert", -45, {"+1; 1", "V90300;S45;V100424;S0", 2, 309276}},
        KollisionsFall{"Plus45Kollidiert", 45, {"-1;|1", "V100300;S-45;V90424;S0", 2, 309276}},
        KollisionsFall{"RechtwinkligKollidiert", 0, {"-1", "V100300;S-45", 1, -1}}),
    [](const testing::TestParamInfo<KollisionsFall>& info) { return info.param.name; });

TEST(Stab, KollisionspruefungBekommtRestlaengeMaterialbreiteUndWinkel) {
    auto a = NeuerAuftrag();
    a->ber_singlecutmatbreite = 100;
    VerbieteWinkel pruefung(99);
    a->masch_colProcData = &pruefung;
    FuegeHinzu(*a, Gehrung45);
    TStab stab(a.get(), 1, 500000);
    stab.fl_anz[1] = 2;
    stab.BerechneOptimalRest();
    using Frage = std::tuple<long double, long double, long double>;
    // The length left over is asked in millimetres and falls by the full 1003 per piece: 5000,
    // 3997, 2994. What a shared face saves is not in it, as the finished pattern leaves 3092.76
    // mm.
    const std::vector<Frage> erwartet{
        {5000, 100, 45},   // first piece " ": start cut needed
        {3997, 100, 0},    // its end cut after the piece
        {3997, 100, -45},  // "-": shares the square face, end cut only
        {3997, 100, 45},   // second piece " ": start cut at the face offset 10000 away
        {2994, 100, 0},    // its end cut
        {2994, 100, -0.0}, // "|": shares the -45 face
    };
    // This fixes the number and order of the questions as well. The sign of the -0.0 is not
    // checked, since it compares equal to 0.
    EXPECT_EQ(pruefung.fragen, erwartet);
}

// Halves go to the even number, so 44.5 gives 44 but 45.5 gives 46. A value that rounds to zero
// from below is written without a minus sign, and a semicolon is put in only when the string
// already holds an entry.
TEST(Stab, AddSawAnwRundetHalbeZurGeradenZahl) {
    struct Fall {
        std::string vorher;
        char letter;
        long double x;
        std::string nachher;
    };
    const std::vector<Fall> faelle{
        {"", 'S', 44.5L, "S44"},      {"", 'S', 45.5L, "S46"},           {"", 'S', -44.5L, "S-44"},
        {"", 'S', -0.4L, "S0"},       {"S0", 'V', -10000, "S0;V-10000"}, {"V1", 'V', 2.5L, "V1;V2"},
        {"", 'V', 100300, "V100300"},
    };
    auto a = NeuerAuftrag();
    for (const Fall& fall : faelle) {
        TStab stab(a.get(), 1, 500000);
        stab.fl_sawanw = fall.vorher;
        stab.AddSawAnw(fall.letter, fall.x);
        EXPECT_EQ(stab.fl_sawanw, fall.nachher) << fall.x;
    }
}

TEST(Stab, OhneGehrungPasstEinStueckDasGenauNullLaesst) {
    auto a = NeuerAuftrag();
    const int i = FuegeHinzu(*a, Fixlaenge{.F = F1000});
    // Exactly two pieces long: the second leaves 0 and still fits, and a third is refused without
    // changing count or remnant.
    TStab stab(a.get(), 1, 2 * F1000);
    EXPECT_TRUE(stab.AddFixLToStab(i));
    EXPECT_TRUE(stab.AddFixLToStab(i));
    EXPECT_EQ(stab.hl_rest, 0);
    EXPECT_FALSE(stab.AddFixLToStab(i));
    EXPECT_EQ(stab.fl_anz[i], 2);
    EXPECT_EQ(stab.hl_rest, 0);
    EXPECT_EQ(stab.fl_sawcnt, 0); // without miter the layout does not run
}

TEST(Stab, MitGehrungLegtJedesStueckUndNimmtDasUnpassendeZurueck) {
    auto a = NeuerAuftrag();
    a->ber_usegehrung = true;
    const int i = FuegeHinzu(*a, Gehrung45);
    TStab stab(a.get(), 1, 500000);
    // The pieces alternate between 100300 for one that starts on a square face and 90424 for one
    // that shares a miter face: 500000, 399700, 309276, 208976, 118552, 18252. Neither amount fits
    // into the last remnant.
    const std::vector<int32_t> restNach{399700, 309276, 208976, 118552, 18252};
    for (size_t n = 0; n < restNach.size(); ++n) {
        ASSERT_TRUE(stab.AddFixLToStab(i));
        EXPECT_EQ(stab.hl_rest, restNach[n]);
        EXPECT_EQ(stab.fl_sawcnt, static_cast<int32_t>(n + 1));
    }
    // The refused sixth piece must be taken back completely, so count, remnant and cut count are
    // those of five pieces.
    EXPECT_FALSE(stab.AddFixLToStab(i));
    EXPECT_EQ(stab.fl_anz[i], 5);
    EXPECT_EQ(stab.hl_rest, 18252);
    EXPECT_EQ(stab.fl_sawcnt, 5);
}

TEST(Stab, AddFixLToStabMulti) {
    struct Fall {
        const char* name;
        Fixlaenge fixl;
        int anz;
        // With force the pieces stay on the bar and the call succeeds even if the remnant turns
        // negative: five pieces of 100300 on 500000 give -1500. Without it a failed call leaves
        // the bar as it was, none of the five added.
        bool force;
        bool ergebnis;
        int32_t fl_anz;
        int32_t rest;
    };
    const Fixlaenge nichtLegbar{.F = F1000, .w1 = 70, .A1 = 27475};
    const std::vector<Fall> faelle{
        {"passt", {.F = F1000}, 4, false, true, 4, 98800},
        {"zuViel", {.F = F1000}, 5, false, false, 0, 500000},
        {"zuVielErzwungen", {.F = F1000}, 5, true, true, 5, -1500},
        {"nichtLegbar", nichtLegbar, 1, false, false, 0, 500000},
        {"nichtLegbarErzwungen", nichtLegbar, 1, true, true, 1, -1},
    };
    for (const Fall& fall : faelle) {
        auto a = NeuerAuftrag(Profilart::Winkel);
        const int i = FuegeHinzu(*a, fall.fixl);
        TStab stab(a.get(), 1, 500000);
        EXPECT_EQ(stab.AddFixLToStabMulti(i, fall.anz, fall.force), fall.ergebnis) << fall.name;
        EXPECT_EQ(stab.fl_anz[i], fall.fl_anz) << fall.name;
        EXPECT_EQ(stab.hl_rest, fall.rest) << fall.name;
    }
}

// Three pieces leave 199100, room for one more of 100300; four leave 98800, which is too short.
// The question must not disturb the pattern or the instructions already computed for it.
TEST(Stab, CheckFixlFitLaesstDasMusterUnveraendert) {
    auto a = NeuerAuftrag();
    a->ber_asl = 5;
    const int i = FuegeHinzu(*a, Fixlaenge{.F = F1000});
    for (const auto& [vorhanden, passt] :
         std::vector<std::pair<int32_t, bool>>{{0, true}, {3, true}, {4, false}}) {
        TStab stab(a.get(), 1, 500000);
        stab.fl_anz[i] = vorhanden;
        stab.BerechneOptimalRest();
        const TStab vorher = stab;
        EXPECT_EQ(stab.CheckFixlFit(i), passt) << vorhanden;
        EXPECT_EQ(stab.fl_anz, vorher.fl_anz);
        EXPECT_EQ(stab.hl_rest, vorher.hl_rest);
        EXPECT_EQ(stab.fl_sawcnt, vorher.fl_sawcnt);
        EXPECT_EQ(stab.fl_sawanw, vorher.fl_sawanw);
    }
}

// Provides a source bar whose fields all differ from those of a new bar, with a gap at index 2 in
// its counts. The layout has run, so the copy tests can tell whether instructions were carried
// over.
class StabKopie : public testing::Test {
protected:
    void SetUp() override {
        a = NeuerAuftrag();
        for (int i = 0; i < 3; ++i)
            FuegeHinzu(*a, Fixlaenge{.F = 1000});
        quelle = std::make_unique<TStab>(a.get(), 2, 500000);
        quelle->fl_anz[1] = 2;
        quelle->fl_anz[3] = 1;
        quelle->hl_maxanz = 7;
        quelle->bewertung = 1.5;
        quelle->BerechneOptimalRest();
    }
    std::unique_ptr<TAuftrag> a;
    std::unique_ptr<TStab> quelle;
};

// The copy has the counts, remnant, bar count and rating, but needs a new layout before its
// instructions can be read.
TEST_F(StabKopie, CreateCopyUebernimmtBewertungAberKeineAnweisungen) {
    const auto kopie = TStab::CreateCopy(*quelle);
    EXPECT_EQ(kopie->a, a.get());
    EXPECT_TRUE(kopie->Equal(*quelle));
    EXPECT_EQ(kopie->hl_maxanz, 7);
    EXPECT_EQ(kopie->bewertung, 1.5);
    EXPECT_EQ(kopie->fl_sawanw, "");
    EXPECT_EQ(kopie->fl_saworder, "");
    EXPECT_EQ(kopie->fl_sawcnt, 0);
}

// Assign replaces the job, the stock data and the whole count array, so the 4 pieces at index 2
// vanish. Rating and instructions stay those of the target and therefore no longer describe its
// new pattern.
TEST_F(StabKopie, AssignBehaeltBewertungUndAnweisungen) {
    TStab ziel(nullptr, 1, 100);
    ziel.fl_anz[2] = 4;
    ziel.bewertung = 9;
    ziel.fl_sawanw = "S0";
    ziel.fl_saworder = " 2";
    ziel.fl_sawcnt = 1;
    ziel.Assign(*quelle);
    EXPECT_EQ(ziel.a, a.get());
    EXPECT_EQ(ziel.hl_idx, 2);
    EXPECT_EQ(ziel.hl_laenge, 500000);
    EXPECT_EQ(ziel.hl_rest, quelle->hl_rest);
    EXPECT_EQ(ziel.hl_maxanz, 7);
    EXPECT_EQ(ziel.fl_anz, quelle->fl_anz);
    EXPECT_EQ(ziel.bewertung, 9);
    EXPECT_EQ(ziel.fl_sawanw, "S0");
    EXPECT_EQ(ziel.fl_saworder, " 2");
    EXPECT_EQ(ziel.fl_sawcnt, 1);
}

TEST_F(StabKopie, EqualVergleichtLagerRestUndStueckzahlen) {
    struct Fall {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*aendere)(TStab&);
        bool gleich;
    };
    const std::vector<Fall> faelle{
        {"unveraendert", [](TStab&) {}, true},
        {"Stabanzahl", [](TStab& s) { s.hl_maxanz = 1; }, true},
        {"Bewertung", [](TStab& s) { s.bewertung = 0; }, true},
        {"Anweisungen", [](TStab& s) { s.fl_sawanw.clear(); }, true},
        {"Lagerindex", [](TStab& s) { s.hl_idx = 1; }, false},
        {"Stablaenge", [](TStab& s) { s.hl_laenge = 499999; }, false},
        {"Rest", [](TStab& s) { s.hl_rest = 0; }, false},
        {"ErsteFixlaenge", [](TStab& s) { s.fl_anz[1] = 1; }, false},
        {"LetzteFixlaenge", [](TStab& s) { s.fl_anz[3] = 2; }, false},
    };
    for (const Fall& fall : faelle) {
        TStab anderer = *quelle;
        fall.aendere(anderer);
        EXPECT_EQ(anderer.Equal(*quelle), fall.gleich) << fall.name;
        // Asked in both directions because equality has to be symmetric.
        EXPECT_EQ(quelle->Equal(anderer), fall.gleich) << fall.name;
    }
}

// The pool outlives a single test, so it is emptied before and after each one. Otherwise the size
// checks would count bars left by other tests.
class Pool : public testing::Test {
protected:
    void SetUp() override { ClearStabPool(); }
    void TearDown() override { ClearStabPool(); }
};

TEST_F(Pool, GetStabNimmtEinFreiesMusterUndSetztEsZurueck) {
    auto a = NeuerAuftrag();
    auto b = NeuerAuftrag();
    auto stab = GetStab(a.get(), 1, 500000);
    stab->fl_anz[5] = 3;
    stab->hl_maxanz = 4;
    stab->hl_rest = 12;
    stab->bewertung = 2.5;
    // Kept only to compare addresses, since ReleaseStab takes over the ownership.
    const TStab* frei = stab.get();
    ReleaseStab(std::move(stab));
    ASSERT_EQ(StabPool().size(), 1u);

    // Another job, stock index and length show that nothing of the earlier use remains, except for
    // the rating.
    auto wieder = GetStab(b.get(), 2, 300000);
    EXPECT_EQ(wieder.get(), frei);
    EXPECT_TRUE(StabPool().empty());
    EXPECT_EQ(wieder->a, b.get());
    EXPECT_EQ(wieder->hl_idx, 2);
    EXPECT_EQ(wieder->hl_laenge, 300000);
    EXPECT_EQ(wieder->hl_rest, 300000);
    EXPECT_EQ(wieder->hl_maxanz, 0);
    EXPECT_EQ(wieder->fl_anz, aInt_MaxIt{});
    EXPECT_EQ(wieder->bewertung, 2.5); // recomputed before use

    // The pool is empty now and the reused bar is still held, so this one has to be a new object.
    auto neu = GetStab(a.get(), 1, 100);
    EXPECT_NE(neu.get(), wieder.get());
    EXPECT_EQ(neu->hl_rest, 100);
}

TEST_F(Pool, GetStabCopyIstGleichMitStabanzahl) {
    auto a = NeuerAuftrag();
    FuegeHinzu(*a, Fixlaenge{.F = 1000});
    TStab quelle(a.get(), 1, 5000);
    ASSERT_TRUE(quelle.AddFixLToStab(1));
    quelle.hl_maxanz = 3;
    // Puts one free bar into the pool. The pool being empty afterwards proves that the copy was
    // made in that bar.
    ReleaseStab(GetStab(a.get(), 1, 9));
    const auto kopie = GetStabCopy(quelle);
    EXPECT_TRUE(kopie->Equal(quelle));
    EXPECT_EQ(kopie->hl_maxanz, 3);
    EXPECT_TRUE(StabPool().empty());
}

TEST_F(Pool, ClearStabPoolLeertDenPool) {
    auto a = NeuerAuftrag();
    ReleaseStab(GetStab(a.get(), 1, 1));
    // Made directly, because GetStab would take the bar just released out of the pool again and
    // the size would stay at 1.
    ReleaseStab(std::make_unique<TStab>(a.get(), 1, 1));
    ASSERT_EQ(StabPool().size(), 2u);
    ClearStabPool();
    EXPECT_TRUE(StabPool().empty());
}

} // namespace
} // namespace kavozr
