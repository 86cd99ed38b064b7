/*
 * Exercises the reader that turns the grid of finished lengths into a group of Tfixlaenge entries,
 * and the search FindeFixlaenge that compares such entries. The fixture holds the grid, the
 * cutting limits, the number format and the group; a test fills the grid, adjusts the limits and
 * then reads. Good rows are checked for angles, texts, cut geometry and merging. Bad rows are
 * checked for the message and, where the error carries one, the cell at fault. The fixture's
 * members keep their values between the cases of a loop, so a case has to set whatever an earlier
 * one changed.
 */
#include "order/LeseFixlaengen.h"

#include "TestHilfen.h"
#include "base/Fehler.h"
#include "order/Eingabefehler.h"
#include "order/Fixlaengentabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace kavozr {
namespace {

constexpr long double Genau = 1e-9L;
const char* const EinzigeMeldung =
    "Fehler bei der Angabe einer Fixlänge. Bitte kontrollieren Sie die Eingabe.";

// The defaults describe a square tube 80 wide on a saw that cuts from -45 to 45. The expected cut
// lengths below are worked out from that width, so changing it changes them too.
struct Leser : ::testing::Test {
    TSchnittvorgaben vorgaben;
    TTextTabelle grid = NeueFixlTabelle();
    AFixLaengen gruppe;
    TZahlenformat zahlen = Deutsch();

    void SetUp() override {
        vorgaben.MinWinkel = -45;
        vorgaben.MaxWinkel = 45;
        vorgaben.Profil = Profilart::Vierkantrohr;
        vorgaben.Materialbreite = 80;
        // The mitre layout gives rows four cells: count, length, details and ID. Without it there
        // are three, and the ID moves up to the third.
        WendeGehrungslayoutAn(grid, true);
    }
    void lies() { LeseFixlaengen(gruppe, grid, vorgaben, zahlen); }
    // The message the reader ends with, empty when it reads the grid.
    std::string meldung() {
        // Only EMeldung and what derives from it is turned into text; an exception of another type
        // leaves the helper and fails the test.
        try {
            lies();
        } catch (const EMeldung& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(Leser, DetailsGiveAnglesOrASchema) {
    struct Fall {
        const char* details;
        long double winkel1, winkel2;
        const char *schema, *bez1, *bez2;
    };
    // The first number typed is angle 2 and the second is angle 1: "WSW 30 15" gives winkel1 = 15
    // and winkel2 = 30, and bez2 shows them in the typed order. A missing angle counts as 0. For a
    // schema the angles come from its geometry, so "73 45 30" yields 45 and -30, and bez1 puts the
    // schema name before the length.
    const Fall faelle[] = {
        {"WSW 30 15", 15, 30, "", "1000", "30°  15°"},
        {"WSW", 0, 0, "", "1000", ""},
        {"", 0, 0, "", "1000", ""},
        {"WSW 22,5", 0, 22.5L, "", "1000", "22,5°  0°"},
        {"WSW  30", 30, 0, "", "1000", "0°  30°"}, // two blanks: an empty angle 2
        {"73 45 30", 45, -30, "73", "73 1000", "-30°  45°"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.details);
        Fuelle(grid, {{"2", "1000", f.details, "P-1"}});
        lies();
        // The group is the same object in each round, so a size of 1 also shows that a read starts
        // it afresh instead of adding to it.
        ASSERT_EQ(gruppe.size(), 1u);
        const Tfixlaenge& e = gruppe[0];
        EXPECT_EQ(e.anzahl, 2);
        EXPECT_EQ(e.id, "P-1");
        EXPECT_NEAR(e.winkel1, f.winkel1, Genau);
        EXPECT_NEAR(e.winkel2, f.winkel2, Genau);
        EXPECT_EQ(e.schnittschema, f.schema);
        EXPECT_EQ(e.bez1, f.bez1);
        EXPECT_EQ(e.bez2, f.bez2);
    }
}

// Details that name neither free angles nor a schema of the catalogue, or whose values are no
// numbers, would be read as some other cut: the row is refused, naming it, and the cell is
// the details'.
TEST_F(Leser, UnknownDetailsAreRefusedNamingTheRow) {
    // Near misses matter most here: "73r" differs from the accepted "73" by one letter, "WSW 22,5
    // x" has a good first angle, and "WSW 1 2 3" has one value too many, which is refused and not
    // dropped.
    for (const char* details : {"45 30", "999 30", "garbage", "73r 45 30", "WSW x y", "WSW 22,5 x",
                                "WSW 1 2 3", "73 45 x", " 30"}) {
        SCOPED_TRACE(details);
        // A good row goes first so that the two ways of counting can be told apart: the message
        // says row 2, while Stelle.Zeile counts the data rows from 0 and says 1.
        Fuelle(grid, {{"1", "1200", "", "davor"}, {"2", "1000", details, "P-1"}});
        try {
            lies();
            ADD_FAILURE() << "read";
        } catch (const EEingabefehler& e) {
            EXPECT_EQ(e.what(), "Die Details \"" + std::string(details) +
                                    "\" in Zeile 2 nennen weder ein Schnittschema noch \"WSW\" "
                                    "mit zwei Winkeln größer als -90 und kleiner als 90.");
            EXPECT_EQ(e.Stelle.Zeile, 1);
            EXPECT_EQ(e.Stelle.Spalte, FixlSpalteDetails);
        }
        // The row before the faulty one has been read and stays, so after an exception the group
        // holds only part of the grid.
        EXPECT_EQ(gruppe.size(), 1u);
    }
}

// What the gate refuses in a row names the row and field; the cell at fault is the one.
TEST_F(Leser, ValuesBeyondTheGateAreRefusedNamingRowAndField) {
    struct Fall {
        const char *anzahl, *laenge, *id;
        int spalte;
        std::string meldung;
    };
    // The length cases lie below the lower bound of 0,01. The two IDs break one rule each: 26
    // letters exceed the limit of 20, and "A\nB" is short enough but holds a control character.
    const Fall faelle[] = {
        {"-8", "1000", "", FixlSpalteAnzahl,
         "Die Stückzahl in Zeile 1 muss eine ganze Zahl ab 0 sein."},
        {"1", "-7", "", FixlSpalteLaenge,
         "Die Länge in Zeile 1 muss mindestens 0,01 und höchstens 100000 mm betragen."},
        {"1", "-0,5", "", FixlSpalteLaenge,
         "Die Länge in Zeile 1 muss mindestens 0,01 und höchstens 100000 mm betragen."},
        {"1", "0,0", "", FixlSpalteLaenge,
         "Die Länge in Zeile 1 muss mindestens 0,01 und höchstens 100000 mm betragen."},
        {"1", "1000", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", FixlSpalteIDMitGehrung,
         "Die ID in Zeile 1 darf höchstens 20 Zeichen und keine Steuerzeichen enthalten."},
        {"1", "1000", "A\nB", FixlSpalteIDMitGehrung,
         "Die ID in Zeile 1 darf höchstens 20 Zeichen und keine Steuerzeichen enthalten."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        Fuelle(grid, {{f.anzahl, f.laenge, "", f.id}});
        try {
            lies();
            ADD_FAILURE() << "read";
        } catch (const EEingabefehler& e) {
            EXPECT_EQ(e.what(), f.meldung);
            EXPECT_EQ(e.Stelle.Zeile, 0);
            EXPECT_EQ(e.Stelle.Spalte, f.spalte);
        }
    }
}

// A schema whose angles eat up the length L leaves no piece.
TEST_F(Leser, ASchemaThatLeavesNoPieceIsRefused) {
    // With L = 50, W = 80 and A = 45 the formula gives 50 - 80 = -30, so nothing is left of the
    // piece.
    Fuelle(grid, {{"1", "50", "72 45 30", ""}}); // L - W tan A
    EXPECT_EQ(meldung(), "Die Fixlänge 50 ergibt durch die Winkel kein gültiges Fertigteil.");
}

TEST_F(Leser, SchemaRowsTakeTheirCutLengthAndKeepTheirDimensions) {
    Fuelle(grid, {{"1", "1000", "73 45 30", "S"}});
    lies();
    const Tfixlaenge& e = gruppe.at(0);
    EXPECT_NEAR(e.laenge, 1000, Genau);
    // The typed values are kept as dimensions: the length first, then the schema's values in their
    // order, and 0 for what was not given.
    EXPECT_EQ(e.abm1, 1000);
    EXPECT_EQ(e.abm2, 45);
    EXPECT_EQ(e.abm3, 30);
    EXPECT_EQ(e.abm4, 0);
    // Both angles shorten this side: 1000 - 80 * (tan 45° + tan 30°) = 1000 - 126.188 = 873.812.
    EXPECT_NEAR(e.kdata.l[2], 873.81198L, Genau);

    Fuelle(grid, {{"1", "1000", "101 30", "S"}}); // Winkel, variant 12
    // The schema has to fit the profile, so the profile changes before the second read.
    vorgaben.Profil = Profilart::Winkel;
    lies();
    // Here laenge itself is the shortened value, unlike the schema above: 1000 - 80 * tan 30° =
    // 953.812.
    EXPECT_NEAR(gruppe.at(0).laenge, 953.81198L, Genau);
    EXPECT_NEAR(gruppe[0].winkel1, -30, Genau);
}

TEST_F(Leser, PlainRowsKeepTheirOwnValuesAndGetAGeometry) {
    Fuelle(grid, {{"1", "1200", "WSW 45 0", ""}});
    lies();
    const Tfixlaenge& e = gruppe.at(0);
    EXPECT_EQ(e.laenge, 1200);
    EXPECT_EQ(e.kdata.l[1], 1200);
    // "WSW 45 0" sets angle 2 to 45, which makes the other side longer: 1200 + 80 * tan 45° =
    // 1280.
    EXPECT_NEAR(e.kdata.l[2], 1280, Genau);
    EXPECT_EQ(e.kdata.a[1], 0);
    // The geometry holds angle 2 with its sign turned: 45 in the details becomes -45 here.
    EXPECT_EQ(e.kdata.b[1], -45);
}

TEST_F(Leser, EqualPlainRowsMergeEqualSchemaRowsDoNot) {
    // The two plain "A" rows of 1200 add up to 5 + 3 = 8 and the two mitred ones to 1 + 1 = 2. "B"
    // stays apart because of its ID, and the schema rows stay apart although they are equal. The
    // entries keep the order in which they first appear.
    Fuelle(grid, {{"5", "1200", "", "A"},
                  {"1", "900", "WSW 30 0", "A"},
                  {"3", "1200", "", "A"},
                  {"2", "1200", "", "B"},
                  {"1", "900", "WSW 30 0", "A"},
                  {"1", "1000", "73 45 30", "S"},
                  {"1", "1000", "73 45 30", "S"}});
    lies();
    ASSERT_EQ(gruppe.size(), 5u);
    const int anzahlen[] = {8, 2, 2, 1, 1};
    const char* ids[] = {"A", "A", "B", "S", "S"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gruppe[i].anzahl, anzahlen[i]) << i;
        EXPECT_EQ(gruppe[i].id, ids[i]) << i;
    }
    EXPECT_EQ(gruppe[0].bez1, "1200");
}

TEST_F(Leser, AnglesOutsideTheMachineAreRefusedNamingTheAngle) {
    struct Fall {
        int von, bis;
        const char* details;
        const char* winkel; // nullptr: accepted
    };
    // The limits themselves are allowed, as "WSW 45 -45" shows. When both angles are outside,
    // angle 1 is the one named: "WSW 50 60" reports 60,00. A range that leaves out 0 refuses even
    // a row without details, since its straight cuts count as 0. The last case shows the thousands
    // separator in the message.
    const Fall faelle[] = {
        {-45, 45, "WSW 50 0", "50,00"},
        {-45, 45, "WSW 45 -45", nullptr},
        {-45, 45, "WSW 50 60", "60,00"},
        {-45, 45, "WSW -45,5 0", "-45,50"},
        {10, 45, "", "0,00"},
        {10, 45, "73 45 30", "0,00"},
        {10, 45, "WSW 10 45", nullptr},
        {-90, 90, "WSW 90 0", "90,00"}, // no saw cuts along the bar
        {-2000, -1500, "WSW -1234,5 -1234,5", "-1.234,50"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.details);
        vorgaben.MinWinkel = f.von;
        vorgaben.MaxWinkel = f.bis;
        Fuelle(grid, {{"1", "1000", f.details, ""}});
        // A case without an angle expects the empty text, which is what meldung() returns after a
        // successful read.
        const std::string erwartet = f.winkel
                                         ? std::string("Der Winkel ") + f.winkel +
                                               " der Fixlänge ist für die Maschine nicht zulässig."
                                         : std::string();
        EXPECT_EQ(meldung(), erwartet);
    }
    zahlen = Englisch();
    // The last case left the limits at -2000 to -1500, so they are put back before the English
    // format is tried. Only the number in the message follows the format; the sentence stays
    // German.
    vorgaben.MinWinkel = -45;
    vorgaben.MaxWinkel = 45;
    Fuelle(grid, {{"1", "1000", "WSW 50 0", ""}});
    EXPECT_EQ(meldung(), "Der Winkel 50.00 der Fixlänge ist für die Maschine nicht zulässig.");
}

TEST_F(Leser, ThreeColumnsNeverCheckAngles) {
    WendeGehrungslayoutAn(grid, false);
    // With four columns this limit would refuse the straight cut of 0, as the previous test shows;
    // with three the row is read.
    vorgaben.MinWinkel = 10;
    Fuelle(grid, {{"1", "1000", "X-1"}});
    lies();
    ASSERT_EQ(gruppe.size(), 1u);
    EXPECT_EQ(gruppe[0].id, "X-1");
    EXPECT_EQ(gruppe[0].winkel1, 0);
    EXPECT_EQ(gruppe[0].bez2, "");
}

TEST_F(Leser, EveryOtherFaultGivesTheOneMessage) {
    struct Fall {
        const char *anzahl, *laenge, *details;
        int profil;
    };
    // "1,5" fails because a count must be whole, and "1.000" because a thousands separator is not
    // taken in a length. "73 45 30" is a good schema in itself and fails only for profile 3.
    const Fall faelle[] = {
        {"x", "1000", "", 4},         {"1", "", "", 4},
        {"1,5", "1000", "", 4},       {"1", "1.000", "", 4},
        {"1", "1000", "73 45 30", 3}, {"1", "1000", "74 90 90", 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.anzahl) + "/" + f.laenge + "/" + f.details);
        vorgaben.Profil = AusNummer<Profilart>(f.profil);
        Fuelle(grid, {{"1", "500", "", "davor"}, {f.anzahl, f.laenge, f.details, ""}});
        EXPECT_EQ(meldung(), EinzigeMeldung);
        EXPECT_EQ(gruppe.at(0).id, "davor");
    }
    vorgaben.Profil = Profilart::Vierkantstahl; // a square-tube schema fits solid square
    Fuelle(grid, {{"1", "1000", "73 45 30", ""}});
    EXPECT_EQ(meldung(), "");
}

TEST(FindeFixlaenge, ComparesEveryWorkingValue) {
    Tfixlaenge basis;
    basis.laenge = 1000;
    basis.id = "A";
    basis.winkel1 = 10;
    basis.winkel2 = 20;
    basis.schnittschema = "73";
    basis.abm1 = 1;
    basis.abm2 = 2;
    basis.abm3 = 3;
    basis.abm4 = 4;
    basis.abm5 = 5;
    basis.anzahl = 3;
    basis.bez1 = "x";
    // The empty entry in front makes the expected index 1, so a search that just returned the
    // first entry would fail.
    const AFixLaengen gruppe{Tfixlaenge{}, basis};
    Tfixlaenge gleich = basis;
    gleich.anzahl = 9; // neither count nor texts count
    gleich.bez1 = "y";
    EXPECT_EQ(FindeFixlaenge(gruppe, gleich), 1);
    // The plus turns each lambda into a plain function pointer; without it the lambdas have
    // different types and the list could not be deduced. Each one changes a single value, down to
    // 0.001 in the length and the case of the ID.
    const auto aendere = {+[](Tfixlaenge& f) { f.laenge += 0.001L; },
                          +[](Tfixlaenge& f) { f.id = "a"; },
                          +[](Tfixlaenge& f) { f.winkel1 = 0; },
                          +[](Tfixlaenge& f) { f.winkel2 = 0; },
                          +[](Tfixlaenge& f) { f.schnittschema = "73R"; },
                          +[](Tfixlaenge& f) { f.abm1 = 0; },
                          +[](Tfixlaenge& f) { f.abm2 = 0; },
                          +[](Tfixlaenge& f) { f.abm3 = 0; },
                          +[](Tfixlaenge& f) { f.abm4 = 0; },
                          +[](Tfixlaenge& f) { f.abm5 = 0; }};
    for (auto aenderung : aendere) {
        Tfixlaenge anders = basis;
        aenderung(anders);
        EXPECT_EQ(FindeFixlaenge(gruppe, anders), -1);
    }
    EXPECT_EQ(FindeFixlaenge({}, basis), -1);
}

} // namespace
} // namespace kavozr
