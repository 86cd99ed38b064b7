/*
 * Pins down how numbers are read and written in the German and English formats that Deutsch() and
 * Englisch() supply. Tables of cases run through both formats side by side, so a separator
 * accepted by one can be seen refused by the other. Reading gives an empty optional for text that
 * is no number. Writing has a short form, which the last test feeds back into the reader, and a
 * form with thousands groups and two decimals.
 */
#include "base/qt/Zahlenformat.h"

#include "TestHilfen.h"

#include <gtest/gtest.h>

#include <optional>

namespace kavozr {
namespace {

// One text and what each format must read from it; std::nullopt means the text is refused.
struct Lesefall {
    const char* text;
    std::optional<long double> deutsch, englisch;
};

TEST(Zahlenformat, ReadsNumbersWithTheLocalesDecimalSeparatorOnly) {
    // Group separators are not skipped here: "1.000" is refused in German but reads as 1 in
    // English, where the point is the decimal mark.
    const Lesefall faelle[] = {
        {"2,5", 2.5L, std::nullopt},
        {"2.5", std::nullopt, 2.5L},
        {" 12 ", 12, 12},
        {"-3", -3, -3},
        {"+3", 3, 3},
        {"1,5e3", 1500, std::nullopt},
        {"1E-2", 0.01L, 0.01L},
        {",5", 0.5L, std::nullopt},
        {"1.000", std::nullopt, 1},
        {"1.000,5", std::nullopt, std::nullopt},
        {"2,5x", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1 000", std::nullopt, std::nullopt},
    };
    const TZahlenformat de = Deutsch(), en = Englisch();
    for (const Lesefall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(de.Zahl(f.text), f.deutsch);
        EXPECT_EQ(en.Zahl(f.text), f.englisch);
    }
    EXPECT_EQ(de.Zahl("2,555"), 2.555L); // full extended precision
    EXPECT_EQ(de.ZahlOder("x", -7), -7);
}

TEST(Zahlenformat, ReadsWholeNumbersInTheIntegerRange) {
    const TZahlenformat de = Deutsch();
    EXPECT_EQ(de.Ganzzahl("10"), 10);
    EXPECT_EQ(de.Ganzzahl(" -5 "), -5);
    EXPECT_EQ(de.Ganzzahl("2147483647"), 2147483647);
    // "1,0" is refused although its value is whole, and 2147483648 is one more than a 32-bit int
    // holds.
    for (const char* kein : {"", "1,0", "1.0", "2147483648", "12a", "--1", "Wort"}) {
        SCOPED_TRACE(kein);
        EXPECT_EQ(de.Ganzzahl(kein), std::nullopt);
    }
    EXPECT_EQ(de.GanzzahlOder("x", -1), -1);
}

struct Schreibfall {
    long double wert;
    const char *kurzDe, *kurzEn, *tausendDe, *tausendEn;
};

TEST(Zahlenformat, WritesShortestAndGroupedForms) {
    // The two forms round apart: -0.001 stays "-0,001" in short form, while two decimals leave
    // zero, written without its minus sign. Rounding may also open a new group, as 999.999 becomes
    // "1.000,00".
    const Schreibfall faelle[] = {
        {1200, "1200", "1200", "1.200,00", "1,200.00"},
        {3500.5L, "3500,5", "3500.5", "3.500,50", "3,500.50"},
        {873.81198L, "873,81198", "873.81198", "873,81", "873.81"},
        {50, "50", "50", "50,00", "50.00"},
        {-45, "-45", "-45", "-45,00", "-45.00"},
        {-0.0L, "0", "0", "0,00", "0.00"},
        {-0.001L, "-0,001", "-0.001", "0,00", "0.00"},
        {1.0L / 3, "0,333333333333333", "0.333333333333333", "0,33", "0.33"},
        {-1234567.891L, "-1234567,891", "-1234567.891", "-1.234.567,89", "-1,234,567.89"},
        {999.999L, "999,999", "999.999", "1.000,00", "1,000.00"},
        // A half in decimal rounds away from zero, whatever its binary value.
        {500.0L / 100000, "0,005", "0.005", "0,01", "0.01"},
        {2.675L, "2,675", "2.675", "2,68", "2.68"},
        {-0.015L, "-0,015", "-0.015", "-0,02", "-0.02"},
        {0.00499L, "0,00499", "0.00499", "0,00", "0.00"},
        {99999.995L, "99999,995", "99999.995", "100.000,00", "100,000.00"},
    };
    const TZahlenformat de = Deutsch(), en = Englisch();
    for (const Schreibfall& f : faelle) {
        SCOPED_TRACE(f.kurzEn);
        EXPECT_EQ(de.Kurz(f.wert), f.kurzDe);
        EXPECT_EQ(en.Kurz(f.wert), f.kurzEn);
        EXPECT_EQ(de.MitTausendern(f.wert), f.tausendDe);
        EXPECT_EQ(en.MitTausendern(f.wert), f.tausendEn);
    }
}

TEST(Zahlenformat, ShortFormReadsBackToTheSameNumber) {
    const TZahlenformat de = Deutsch();
    // The comparison is exact, so the short form has to keep enough digits for these values.
    for (long double x : {0.1L, 6000.0L, 953.81198L, -12.75L})
        EXPECT_EQ(de.Zahl(de.Kurz(x)), x);
}

} // namespace
} // namespace kavozr
