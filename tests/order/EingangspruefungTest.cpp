/*
 * Runs the input checks for lengths, deductions, counts, angles and texts, and the cleaning of a
 * CSV field, against fixed examples. The numeric checks take one long double and return a verdict,
 * so a single table can mix them and one loop runs it. The upper limits come from the shared
 * constants and their rows follow a changed limit, but the text rows count on MaxIdZeichen being
 * 20.
 */
#include "base/Eingangspruefung.h"

#include "base/Grenzen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kavozr {
namespace {

constexpr long double Unendlich = std::numeric_limits<long double>::infinity();
// NaN compares false with every number, so a check written as "refuse when too small or too large"
// would let it through. The rows with this value catch that.
const long double KeineZahl = std::nanl("");

TEST(Eingangspruefung, NumbersWithinTheirBounds) {
    struct Fall {
        const char* name;
        // A plain function pointer, so a row can name whichever check it belongs to.
        bool (*zulaessig)(long double);
        long double wert;
        bool genommen;
    };
    // The length is judged after rounding to hundredths, which is why 5e-324 is refused although
    // it is greater than 0.
    const Fall faelle[] = {
        {"Laenge", LaengeZulaessig, 1000, true},
        {"Laenge", LaengeZulaessig, 0.01L, true},
        {"Laenge", LaengeZulaessig, 0.006L, true},  // one hundredth once rounded
        {"Laenge", LaengeZulaessig, 0.005L, false}, // half a hundredth rounds to even: 0
        {"Laenge", LaengeZulaessig, 0, false},
        {"Laenge", LaengeZulaessig, -0.5L, false},
        {"Laenge", LaengeZulaessig, -7, false},
        {"Laenge", LaengeZulaessig, 5e-324L, false},
        {"Laenge", LaengeZulaessig, MaxLaenge, true},
        {"Laenge", LaengeZulaessig, MaxLaenge + 0.01L, false},
        {"Laenge", LaengeZulaessig, KeineZahl, false},
        {"Laenge", LaengeZulaessig, Unendlich, false},
        {"Abzug", AbzugZulaessig, 0, true},
        {"Abzug", AbzugZulaessig, 3.5L, true},
        {"Abzug", AbzugZulaessig, MaxAbzug, true},
        {"Abzug", AbzugZulaessig, -0.01L, false},
        {"Abzug", AbzugZulaessig, -5000, false},
        {"Abzug", AbzugZulaessig, MaxAbzug + 1, false},
        {"Abzug", AbzugZulaessig, KeineZahl, false},
        {"Anzahl", AnzahlZulaessig, 0, true},
        {"Anzahl", AnzahlZulaessig, MaxAnzahl, true},
        {"Anzahl", AnzahlZulaessig, MaxAnzahl + 1, false},
        {"Anzahl", AnzahlZulaessig, -8, false},
        {"Anzahl", AnzahlZulaessig, 2.5L, false},
        {"Anzahl", AnzahlZulaessig, Unendlich, false},
        {"Winkel", WinkelZulaessig, 0, true},
        {"Winkel", WinkelZulaessig, 89.99L, true},
        {"Winkel", WinkelZulaessig, -89.99L, true},
        {"Winkel", WinkelZulaessig, 90, false},
        {"Winkel", WinkelZulaessig, -90, false},
        {"Winkel", WinkelZulaessig, KeineZahl, false},
    };
    // Name and value go into the failure message, because all rows share this one line.
    for (const Fall& f : faelle)
        EXPECT_EQ(f.zulaessig(f.wert), f.genommen) << f.name << " " << static_cast<double>(f.wert);
}

TEST(Eingangspruefung, AnAngleForTheSawLiesInItsRangeEndsIncluded) {
    // The angle comes first, then the lower and the upper end of the saw's range.
    EXPECT_TRUE(WinkelFuerSaege(45, 0, 45));
    EXPECT_TRUE(WinkelFuerSaege(0, 0, 45));
    EXPECT_FALSE(WinkelFuerSaege(45.01L, 0, 45));
    EXPECT_FALSE(WinkelFuerSaege(-1, 0, 45));
    // A saw's range up to 90 still cuts no piece along the bar.
    EXPECT_FALSE(WinkelFuerSaege(90, 0, 90));
}

TEST(Eingangspruefung, TextsWithoutControlCharactersAndWithinTheirWidth) {
    struct Fall {
        std::string text;
        bool genommen;
    };
    // The width counts characters, not bytes. NEL and the no-break space share the first byte C2,
    // so the check has to look at the whole character to tell them apart.
    const Fall faelle[] = {
        {"", true},
        {std::string(20, 'A'), true},
        {std::string(21, 'A'), false},
        {"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü", true}, // 20 characters, 40 bytes
        {"Träger=1+2;@SUM(1)", true},   // the CSV export cleans these
        {"a\tb", false},
        {"a\nb", false},
        {"a\rb", false},
        {"a\x1b[2Jb", false},
        {"a\x7f", false},
        {"a\xc2\x85", false}, // NEL, a C1 control
        {"a\xc2\xa0", true},  // no-break space
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TextZulaessig(f.text, MaxIdZeichen), f.genommen) << f.text;
}

TEST(Eingangspruefung, CsvFieldsKeepTheirColumnsAndRow) {
    // Semicolon, CR and LF each become one blank, so the line break leaves two.
    EXPECT_EQ(AlsCsvFeld("a;b\r\nc"), "a b  c");
    EXPECT_EQ(AlsCsvFeld("A-17"), "A-17");
}

} // namespace
} // namespace kavozr
