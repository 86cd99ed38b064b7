#include "order/Zellpruefung.h"

#include "TestHilfen.h"
#include "order/Auftragsdaten.h"

#include <gtest/gtest.h>

#include <string>

namespace kavozr {
namespace {

// A count cell takes whole numbers of 0 or more, a length cell numbers written the user's way;
// empty cells and the ID column take anything.
TEST(Zellpruefung, CellsTakeWhatTheirColumnHolds) {
    struct Fall {
        TZahlenformat zahlen;
        int spalte;
        const char* text;
        bool genommen;
    };
    const Fall faelle[] = {
        {Deutsch(), NxC_Anzahl, "3", true},     {Deutsch(), NxC_Anzahl, "0", true},
        {Deutsch(), NxC_Anzahl, " 12 ", true},  {Deutsch(), NxC_Anzahl, "", true},
        {Deutsch(), NxC_Anzahl, "-3", false},   {Deutsch(), NxC_Anzahl, "abc", false},
        {Deutsch(), NxC_Anzahl, "2,5", false},  {Deutsch(), NxC_Laenge, "2,5", true},
        {Deutsch(), NxC_Laenge, "6000", true},  {Deutsch(), NxC_Laenge, " ", true},
        {Deutsch(), NxC_Laenge, "2.5", false},  {Deutsch(), NxC_Laenge, "6.000", false},
        {Deutsch(), NxC_Laenge, "abc", false},  {Englisch(), NxC_Laenge, "2.5", true},
        {Englisch(), NxC_Laenge, "2,5", false}, {Deutsch(), 2, "A-17", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spalte) + " " + f.text);
        EXPECT_EQ(!PruefeZelle(f.zahlen, f.spalte, 0, QString::fromUtf8(f.text)), f.genommen);
    }
}

// The refusal names the row (counted from 1) and the field; the length's example shows the
// decimal mark expected.
TEST(Zellpruefung, RefusalNamesRowAndField) {
    const auto anzahl = PruefeZelle(Deutsch(), NxC_Anzahl, 3, "-3");
    ASSERT_TRUE(anzahl);
    EXPECT_STREQ(anzahl->what(), "Die Stückzahl in Zeile 4 muss eine ganze Zahl ab 0 sein.");
    for (const auto& [zahlen, beispiel] : {std::pair{Deutsch(), "2,5"}, {Englisch(), "2.5"}}) {
        const auto laenge = PruefeZelle(zahlen, NxC_Laenge, 0, "abc");
        ASSERT_TRUE(laenge);
        EXPECT_EQ(laenge->what(),
                  "Die Länge in Zeile 1 muss eine Zahl sein, z. B. " + std::string(beispiel) + ".");
    }
}

} // namespace
} // namespace kavozr
