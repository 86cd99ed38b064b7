/*
 * Covers pasting rows from a spreadsheet into the stock grid and the grids of finished lengths.
 * The clipboard text comes as an optional string with tabs between cells and line breaks between
 * rows; the good lines land in the grid, and the returned list holds a message for each value that
 * was refused. The tests compare both that list and the grid's rows afterwards. Pasting finished
 * lengths also sorts the grid by falling length, and with miters it folds two angle columns into
 * the details.
 */
#include "order/Zwischenablage.h"

#include "TestHilfen.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

// Expected when the optional is empty. An empty string is a different case: it clears the stock
// and gives no message.
const QString KeinText = "Bitte zunächst in Excel die Zellen markieren und kopieren.";

// Rows in the messages count from 1, over all pasted lines including those left out.
QString anzahlMeldung(int zeile) {
    return QString("Der Wert für die Anzahl in Zeile %1 ist keine ganze Zahl!").arg(zeile);
}

QString laengenMeldung(int zeile) {
    return QString("Der Wert für die Länge in Zeile %1 ist keine Zahl!").arg(zeile);
}

TEST(Lagerlaengen, PastedRowsReplaceTheStock) {
    struct Fall {
        const char* text;
        QList<QStringList> zeilen;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {"10\t6.000\r\n5\t3.500\r\n", {{"10", "6000", "False"}, {"5", "3500", "False"}}, {}},
        {"Wort\t6000\n3\tlang\n\t5\n4\t\n2\t1,5\tmehr\n-1\t100\n0\t800\n1.000\t12.000,5",
         {{"2", "1,5", "False"}, {"1000", "12000,5", "False"}},
         {anzahlMeldung(1), laengenMeldung(2),
          "Die Stückzahl in Zeile 6 muss eine ganze Zahl ab 0 sein."}},
        {"x\ty", {}, {anzahlMeldung(1), laengenMeldung(1)}},
        {"", {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TAuftragsdaten d(Deutsch());
        Fuelle(d.g_hsl, {{"7", "7000", "True"}});
        // Cleared after filling the grid, so that a true value below can only come from the paste.
        d.ACHanged = false;
        EXPECT_EQ(LagerlaengenEinfuegen(d, QString(f.text)), f.meldungen);
        EXPECT_EQ(Datenzeilen(d.g_hsl), f.zeilen);
        EXPECT_TRUE(d.ACHanged);
    }
}

TEST(Lagerlaengen, WithoutClipboardTextNothingChanges) {
    TAuftragsdaten d(Deutsch());
    Fuelle(d.g_hsl, {{"7", "7000", "True"}});
    EXPECT_EQ(LagerlaengenEinfuegen(d, std::nullopt), QStringList{KeinText});
    EXPECT_EQ(Datenzeilen(d.g_hsl), QList<QStringList>({{"7", "7000", "True"}}));
}

TEST(Lagerlaengen, GroupSeparatorsFollowTheLocale) {
    TAuftragsdaten d(Englisch());
    // In English the comma groups, so "6,000" becomes 6000, and the point in "3.5" stays as the
    // decimal mark.
    EXPECT_TRUE(LagerlaengenEinfuegen(d, QString("10\t6,000\n5\t3.5")).isEmpty());
    EXPECT_EQ(Datenzeilen(d.g_hsl),
              QList<QStringList>({{"10", "6000", "False"}, {"5", "3.5", "False"}}));
}

TEST(Fixlaengen, PastedRowsWithMiterGetAnglesInTheDetails) {
    TAuftragsdaten d(Deutsch());
    d.SetzeGehrung(true);
    Fuelle(d.G_Fixl(), {{"9", "99", "", "alt"}});
    d.ACHanged = false;
    const QStringList meldungen = PasteFixl(
        d, 1,
        QString("4\t45\t1200\t\tA-17\n2\tx\t900\t1.5\tB\n1\t-30\t1.500\t22,5\tC\n3\t\t\t\tD\n"
                "x\t\t800\t\tE"));
    EXPECT_EQ(meldungen, QStringList({"Der Wert für die Winkel2 in Zeile 2 ist keine Zahl!",
                                      "Der Wert für die Winkel1 in Zeile 2 ist keine Zahl!",
                                      anzahlMeldung(5)}));
    // The old row is gone and the rest stands by falling length, 1500 before 1200 before 900.
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"1", "1500", "WSW -30 22,5", "C"},
                                                           {"4", "1200", "WSW 45 0", "A-17"},
                                                           {"2", "900", "WSW 0 0", "B"}}));
    EXPECT_TRUE(d.ACHanged);
}

TEST(Fixlaengen, PastedRowsWithoutMiterAreTidiedAndSorted) {
    TAuftragsdaten d(Deutsch());
    d.btnNeueFLClick();
    // The 2 selects the second grid, read back below through g_fixl2(). The line with count 0 is
    // dropped silently.
    const QStringList meldungen = PasteFixl(
        d, 2, QString("3\t500\tX\r\n1\t1.200\tY\r\n0\t700\tZ\r\nWort\t5\tQ\r\n2\tkurz\tR"));
    EXPECT_EQ(meldungen, QStringList({anzahlMeldung(4), laengenMeldung(5)}));
    EXPECT_EQ(Datenzeilen(d.g_fixl2()),
              QList<QStringList>({{"1", "1200", "Y"}, {"3", "500", "X"}}));
}

// A pasted value the gate refuses gets a message naming its line and field, and its line is
// left out; the other lines go in.
TEST(Fixlaengen, ValuesBeyondTheGateKeepTheirLineOut) {
    const QString laenge = "Die Länge in Zeile %1 muss mindestens 0,01 und höchstens 100000 mm "
                           "betragen.";
    TAuftragsdaten d(Deutsch());
    EXPECT_EQ(
        PasteFixl(d, 1,
                  QString("3\t-5\tNeg\n-8\t500\tA\n2\t-0,5\tB\n1\t0\tC\n"
                          "1\t100000,5\tD\n1\t700\tABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
                          "1\t600\tE\x1b\n4\t400\tGut")),
        QStringList({laenge.arg(1), "Die Stückzahl in Zeile 2 muss eine ganze Zahl ab 0 sein.",
                     laenge.arg(3), laenge.arg(4), laenge.arg(5),
                     "Die ID in Zeile 6 darf höchstens 20 Zeichen und keine Steuerzeichen "
                     "enthalten.",
                     "Die ID in Zeile 7 darf höchstens 20 Zeichen und keine Steuerzeichen "
                     "enthalten."}));
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"4", "400", "Gut"}}));

    d.SetzeGehrung(true);
    // The angle limits themselves are excluded, so 90 and -90 fail while 89,9 passes. Unlike an
    // angle that is no number, one out of range keeps its whole line out. An empty angle counts as
    // 0.
    EXPECT_EQ(PasteFixl(d, 1, QString("1\t90\t500\t\tA\n1\t\t500\t-90\tB\n2\t89,9\t500\t\tC")),
              QStringList({"Der Wert für die Winkel2 in Zeile 1 muss größer als -90 und kleiner "
                           "als 90 sein.",
                           "Der Wert für die Winkel1 in Zeile 2 muss größer als -90 und kleiner "
                           "als 90 sein."}));
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"2", "500", "WSW 89,9 0", "C"}}));
}

TEST(Lagerlaengen, ValuesBeyondTheGateKeepTheirLineOut) {
    TAuftragsdaten d(Deutsch());
    EXPECT_EQ(LagerlaengenEinfuegen(d, QString("3\t-6000\n5\t6000\n-2\t3000")),
              QStringList({"Die Länge in Zeile 1 muss mindestens 0,01 und höchstens 100000 mm "
                           "betragen.",
                           "Die Stückzahl in Zeile 3 muss eine ganze Zahl ab 0 sein."}));
    EXPECT_EQ(Datenzeilen(d.g_hsl), QList<QStringList>({{"5", "6000", "False"}}));
}

TEST(Fixlaengen, WithoutClipboardTextTheGridIsStillTidied) {
    TAuftragsdaten d(Deutsch());
    Fuelle(d.G_Fixl(), {{"1", "500", "A"}, {"", "", ""}, {"2", "900", "B"}});
    // The message comes back, yet the blank row goes and the rows are sorted by falling length.
    // The stock grid, in contrast, stays as it was without clipboard text.
    EXPECT_EQ(PasteFixl(d, 1, std::nullopt), QStringList{KeinText});
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"2", "900", "B"}, {"1", "500", "A"}}));
}

} // namespace
} // namespace kavozr
