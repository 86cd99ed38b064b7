#include "order/Zwischenablage.h"

#include "TestHilfen.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

const QString KeinText = "Bitte zunächst in Excel die Zellen markieren und kopieren.";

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
         {anzahlMeldung(1), laengenMeldung(2)}},
        {"x\ty", {}, {anzahlMeldung(1), laengenMeldung(1)}},
        {"", {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TAuftragsdaten d(Deutsch());
        Fuelle(d.g_hsl, {{"7", "7000", "True"}});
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
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"1", "1500", "WSW -30 22,5", "C"},
                                                           {"4", "1200", "WSW 45 0", "A-17"},
                                                           {"2", "900", "WSW 0 0", "B"}}));
    EXPECT_TRUE(d.ACHanged);
}

TEST(Fixlaengen, PastedRowsWithoutMiterAreTidiedAndSorted) {
    TAuftragsdaten d(Deutsch());
    d.btnNeueFLClick();
    const QStringList meldungen = PasteFixl(
        d, 2, QString("3\t500\tX\r\n1\t1.200\tY\r\n0\t700\tZ\r\nWort\t5\tQ\r\n2\tkurz\tR"));
    EXPECT_EQ(meldungen, QStringList({anzahlMeldung(4), laengenMeldung(5)}));
    EXPECT_EQ(Datenzeilen(d.g_fixl2()),
              QList<QStringList>({{"1", "1200", "Y"}, {"3", "500", "X"}}));
}

TEST(Fixlaengen, WithoutClipboardTextTheGridIsStillTidied) {
    TAuftragsdaten d(Deutsch());
    Fuelle(d.G_Fixl(), {{"1", "500", "A"}, {"", "", ""}, {"2", "900", "B"}});
    EXPECT_EQ(PasteFixl(d, 1, std::nullopt), QStringList{KeinText});
    EXPECT_EQ(Datenzeilen(d.G_Fixl()), QList<QStringList>({{"2", "900", "B"}, {"1", "500", "A"}}));
}

} // namespace
} // namespace kavozr
