/*
 * Checks the gate that decides whether a text may stand in a grid cell, and the mapping from a
 * grid's column to the kind of content it takes. PruefeZelle gets the number format, the kind of
 * cell, a row index and the text; its result is empty for an accepted text and otherwise holds the
 * message for the user. One test looks only at acceptance, the next at the exact wording, the last
 * at the column layouts with and without miters.
 */
#include "order/Zellpruefung.h"

#include "TestHilfen.h"
#include "order/Auftragsdaten.h"
#include "order/Fixlaengentabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace kavozr {
namespace {

using enum TZellinhalt;

// A count cell takes whole numbers from 0 to the bound, a length cell numbers written the
// user's way that make a length (or 0, a row not filled in yet); details are empty, free
// angles or a known schema; an ID is short and has no control characters.
TEST(Zellpruefung, CellsTakeWhatTheirColumnHolds) {
    struct Fall {
        TZahlenformat zahlen;
        TZellinhalt inhalt;
        const char* text;
        bool genommen;
    };
    // Pairs of neighbours mark the limits: 1000000 pieces are taken and 1000001 are not, and a
    // length of 0,01 or 100000 is taken while 0,001 and 100000,01 are not. "6.000" is refused as a
    // German length because a typed point does not count as a group separator. The ID with the
    // escape character is written as two literals, since "\x1bb" in one piece would be read as a
    // longer hex escape.
    const Fall faelle[] = {
        {Deutsch(), Anzahl, "3", true},
        {Deutsch(), Anzahl, "0", true},
        {Deutsch(), Anzahl, " 12 ", true},
        {Deutsch(), Anzahl, "", true},
        {Deutsch(), Anzahl, "1000000", true},
        {Deutsch(), Anzahl, "1000001", false},
        {Deutsch(), Anzahl, "-3", false},
        {Deutsch(), Anzahl, "-8", false},
        {Deutsch(), Anzahl, "abc", false},
        {Deutsch(), Anzahl, "2,5", false},
        {Deutsch(), Laenge, "2,5", true},
        {Deutsch(), Laenge, "6000", true},
        {Deutsch(), Laenge, " ", true},
        {Deutsch(), Laenge, "0", true},
        {Deutsch(), Laenge, "0,01", true},
        {Deutsch(), Laenge, "100000", true},
        {Deutsch(), Laenge, "-7", false},
        {Deutsch(), Laenge, "-0,5", false},
        {Deutsch(), Laenge, "0,001", false},
        {Deutsch(), Laenge, "100000,01", false},
        {Deutsch(), Laenge, "2.5", false},
        {Deutsch(), Laenge, "6.000", false},
        {Deutsch(), Laenge, "abc", false},
        {Englisch(), Laenge, "2.5", true},
        {Englisch(), Laenge, "2,5", false},
        {Deutsch(), Details, "WSW 22,5 -45", true},
        {Deutsch(), Details, "WSW", true},
        {Deutsch(), Details, "73 45 30", true},
        {Deutsch(), Details, "WSW 90 0", false},
        {Deutsch(), Details, "WSW x y", false},
        {Deutsch(), Details, "999 30", false},
        {Deutsch(), Details, "garbage", false},
        {Deutsch(), Details, "73r 45 30", false},
        {Deutsch(), Details, "45 30", false},
        {Deutsch(), ID, "A-17", true},
        {Deutsch(), ID, "XXXXXXXXXXXXXXXXXXXX", true},
        {Deutsch(), ID, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", false},
        {Deutsch(), ID,
         "a\x1b"
         "b",
         false},
        {Deutsch(), Sonstiges, "True", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // An empty result means accepted, hence the negation.
        EXPECT_EQ(!PruefeZelle(f.zahlen, f.inhalt, 0, QString::fromUtf8(f.text)), f.genommen);
    }
}

// The refusal names the row (counted from 1) and the field and says what the field takes;
// the length's examples show the decimal mark expected.
TEST(Zellpruefung, RefusalNamesRowAndField) {
    struct Fall {
        TZahlenformat zahlen;
        TZellinhalt inhalt;
        const char* text;
        std::string meldung;
    };
    // Each text breaks one rule. Counts have two messages: "-3" is told the lower limit, "1000001"
    // the upper one. The two "abc" lengths differ only in the format, and so in the example 2,5 or
    // 2.5.
    const Fall faelle[] = {
        {Deutsch(), Anzahl, "-3", "Die Stückzahl in Zeile 4 muss eine ganze Zahl ab 0 sein."},
        {Deutsch(), Anzahl, "1000001", "Die Stückzahl in Zeile 4 darf höchstens 1000000 sein."},
        {Deutsch(), Laenge, "abc", "Die Länge in Zeile 4 muss eine Zahl sein, z. B. 2,5."},
        {Englisch(), Laenge, "abc", "Die Länge in Zeile 4 muss eine Zahl sein, z. B. 2.5."},
        {Deutsch(), Laenge, "-7",
         "Die Länge in Zeile 4 muss mindestens 0,01 und höchstens 100000 mm betragen."},
        {Deutsch(), Details, "999 30",
         "Die Details \"999 30\" in Zeile 4 nennen weder ein Schnittschema noch \"WSW\" mit zwei "
         "Winkeln größer als -90 und kleiner als 90."},
        {Deutsch(), ID, "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         "Die ID in Zeile 4 darf höchstens 20 Zeichen und keine Steuerzeichen enthalten."},
    };
    for (const Fall& f : faelle) {
        // Row index 3 has to appear as "Zeile 4" in the message.
        const auto m = PruefeZelle(f.zahlen, f.inhalt, 3, QString::fromUtf8(f.text));
        // Stops here when the text was accepted, because the next line dereferences the result.
        ASSERT_TRUE(m) << f.text;
        EXPECT_EQ(m->what(), f.meldung);
    }
}

TEST(Zellpruefung, ColumnsOfTheGrids) {
    EXPECT_EQ(LagerZellinhalt(NxC_Anzahl), Anzahl);
    EXPECT_EQ(LagerZellinhalt(NxC_Laenge), Laenge);
    EXPECT_EQ(LagerZellinhalt(NxC_Prio), Sonstiges);
    // The number of columns tells the layouts apart: with miters the details take index 2 and the
    // ID moves on to 3. The loops index these arrays directly, so each needs an entry for every
    // column of its layout.
    const TZellinhalt ohne[] = {Anzahl, Laenge, ID};
    const TZellinhalt mit[] = {Anzahl, Laenge, Details, ID};
    for (int s = 0; s < FixlSpaltenOhneGehrung; ++s)
        EXPECT_EQ(FixlZellinhalt(FixlSpaltenOhneGehrung, s), ohne[s]) << s;
    for (int s = 0; s < FixlSpaltenMitGehrung; ++s)
        EXPECT_EQ(FixlZellinhalt(FixlSpaltenMitGehrung, s), mit[s]) << s;
}

} // namespace
} // namespace kavozr
