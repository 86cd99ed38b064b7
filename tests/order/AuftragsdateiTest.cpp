/*
 * Pins down the text format of saved orders, both written and read, for the versions V1 to V5. A
 * filled sample order goes through AuftragSpeichern and AuftragLaden, while lists of lines go
 * straight to StringsToAuftrag, which advances the caller's line index as it reads. Those lists
 * are put together from a version line, shared header lines and row blocks, so a version test adds
 * just the lines its version brings. The rest is about refusal: a wrong version, unit or row must
 * leave the order as it was, while a list that ends early leaves it partly read.
 */
#include "order/Auftragsdatei.h"

#include "TestHilfen.h"
#include "base/Fehler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kavozr {
namespace {

// An order with miter, profile, two groups and every kind of cell.
TAuftragsdaten beispiel(const QString& lagerlaenge) {
    // Miter must be on before the pieces are filled in, because it gives the grids the Details
    // column that rows of four fields need. btnNeueFLClick shows group 2 and also names the first
    // two groups "1" and "2".
    TAuftragsdaten d(Deutsch());
    d.E_ABez = "Träger";
    d.EToleranz = "0,5";
    d.E_WastToStock = "1000";
    d.SetzeGehrung(true);
    d.cb_profil = 3; // Vierkantrohr
    d.cb_anordnung = 1;
    d.cb_profilChange();
    d.Abm[0].nnAbm = "80";
    d.Abm[1].nnAbm = "40";
    d.Abm[2].nnAbm = "4";
    d.E_ASL = "2,5";
    Fuelle(d.g_hsl, {{"10", lagerlaenge, "True"}, {"5", "3500,5", "False"}});
    Fuelle(d.G_Fixl(), {{"4", "1200", "WSW 45 0", "A-17"}, {"2", "1000", "73 45 30", "B"}});
    d.btnNeueFLClick();
    Fuelle(d.g_fixl2(), {{"1", "800", "", "C"}});
    return d;
}

TEST(Auftragsdatei, WritesVersion5LineByLine) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Neu 1.kza");
    TAuftragsdaten d = beispiel("6000,0");
    AuftragSpeichern(d, pfad);
    // The file name wins over the name in the order: saving under "Neu 1.kza" replaces "Träger",
    // in memory as well as in the third line of the file.
    EXPECT_EQ(d.E_ABez, "Neu 1");
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // After the trim cut 2,5 come four blocks, each led by its row count: the stock, then the
    // three groups. Group 3 was never filled, so it is written as one row of four empty fields,
    // which leaves three tabs. The last three lines are the group names, the third one empty.
    EXPECT_EQ(datei.readAll(), QByteArray("KAVO_ADATA V5\r\nmm\r\nNeu 1\r\n0,5\r\n1000\r\n\r\n"
                                          "1\r\n3\r\n80\r\n40\r\n4\r\n\r\n1\r\n2,5\r\n"
                                          "2\r\n10\t6000\tTrue\r\n5\t3500,5\tFalse\r\n"
                                          "2\r\n4\t1200\tWSW 45 0\tA-17\r\n2\t1000\t73 45 30\tB\r\n"
                                          "1\r\n1\t800\t\tC\r\n"
                                          "1\r\n\t\t\t\r\n"
                                          "1\r\n2\r\n\r\n"));
}

TEST(Auftragsdatei, SavedOrderLoadsBackTheSame) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Träger.kza");
    TAuftragsdaten d = beispiel("6000");
    d.btnNeueFLClick(); // group 3 shown but empty: comes back hidden
    AuftragSpeichern(d, pfad);
    // Loading hides a group without entries, so the expected order is brought to the same state
    // before the two are compared.
    d.Gruppe(3).Sichtbar = false;

    TAuftragsdaten geladen(Deutsch());
    geladen.E_ABez = "vorher";
    geladen.LagerzeileHinzufuegen();
    EXPECT_NO_THROW(AuftragLaden(geladen, pfad));
    EXPECT_EQ(Abbild(geladen), Abbild(d));
}

TEST(Auftragsdatei, InteractiveLoadDropsStockRowsWithoutCount) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("a.kza");
    TAuftragsdaten d = beispiel("6000");
    d.g_hsl.SetCell(NxC_Anzahl, 0, "0");
    AuftragSpeichern(d, pfad);
    TAuftragsdaten geladen(Deutsch());
    AuftragLaden(geladen, pfad);
    EXPECT_EQ(Datenzeilen(geladen.g_hsl), QList<QStringList>({{"5", "3500,5", "False"}}));
}

// Lines after the magic that every version shares: name, tolerance, threshold, ignored.
const QStringList Kopf{"Alt-Neu", "1", "500", "egal"};
// Stock block, then the three finished-length blocks with rows of four fields.
const QStringList Bloecke{"1", "2\t6000\tTrue", "2", "3\t800\tWSW 30 15\tA", "1\t900\t73 45 30\tB",
                          "1", "5\t400\t\tC",   "0"};

QStringList datei(const QStringList& vorspann, const QStringList& rest = Bloecke) {
    return vorspann + rest;
}

// The trim cut is preset to 7, so a version that has no line for it shows by leaving the 7 in
// place. lade also demands that the index ends at the number of lines, so a version that reads a
// line too few or too many fails even when the values look right.
struct Alt : ::testing::Test {
    TAuftragsdaten d{Deutsch()};
    void SetUp() override { d.E_ASL = "7"; }
    void lade(const QStringList& zeilen) {
        int zeile = 0;
        EXPECT_NO_THROW(StringsToAuftrag(d, zeilen, zeile));
        EXPECT_EQ(zeile, zeilen.size());
    }
};

TEST_F(Alt, Version1HasNoUnitAndThreeFieldsPerRow) {
    lade(datei(QStringList{"KAVO_ADATA V1"} + Kopf));
    EXPECT_EQ(d.E_ABez, "Alt-Neu");
    EXPECT_EQ(d.EToleranz, "1");
    EXPECT_EQ(d.E_WastToStock, "500");
    EXPECT_EQ(d.E_ASL, "7");
    EXPECT_FALSE(d.cb_gehrung);
    EXPECT_EQ(d.cb_profil, -1);
    EXPECT_EQ(d.cb_anordnung, 0);
    EXPECT_EQ(Datenzeilen(d.g_hsl), QList<QStringList>({{"2", "6000", "True"}}));
    // Without miter a row has the columns count, length and ID, filled from the first three fields
    // of the line. The line with 3, 800, WSW 30 15 and A therefore puts WSW 30 15 into the ID
    // column and drops the A.
    EXPECT_EQ(Datenzeilen(d.G_Fixl()),
              QList<QStringList>({{"3", "800", "WSW 30 15"}, {"1", "900", "73 45 30"}}));
    EXPECT_EQ(Datenzeilen(d.g_fixl2()), QList<QStringList>({{"5", "400", ""}}));
    // A count of 0 leaves the grid without a data row, whereas a block that is absent gives one
    // empty row.
    EXPECT_EQ(d.g_fixl3().DatenZeilen(), 0);
    EXPECT_TRUE(d.Gruppe(2).Sichtbar);
    EXPECT_FALSE(d.Gruppe(3).Sichtbar);
    EXPECT_EQ(d.Gruppe(1).e_fixbez, ""); // no names: the reset's empty texts
}

TEST_F(Alt, Version2ReadsTheUnit) {
    lade(datei(QStringList{"KAVO_ADATA V2", "mm"} + Kopf, Bloecke + QStringList{"a", "b", "c"}));
    EXPECT_EQ(d.E_ABez, "Alt-Neu");
    EXPECT_EQ(d.G_Fixl().ColCount(), 3);
    EXPECT_EQ(d.Gruppe(3).e_fixbez, "c");
}

// Version 3 adds three lines: miter, profile and a single dimension. Profile 3 is selected, but
// its dimension names are not set. With miter on, the same row lines now fill four columns, so A
// and B reach the ID.
TEST_F(Alt, Version3SetsMiterAndProfileWithoutTheProfileChange) {
    lade(datei(QStringList{"KAVO_ADATA V3", "mm"} + Kopf + QStringList{"1", "3", "80"}));
    EXPECT_TRUE(d.cb_gehrung);
    EXPECT_EQ(d.cb_profil, 3);
    EXPECT_EQ(d.Abm[0].nnAbm, "80");
    EXPECT_STREQ(d.Abm[1].Name, "Abm 2"); // names as before
    EXPECT_EQ(Datenzeilen(d.G_Fixl()),
              QList<QStringList>({{"3", "800", "WSW 30 15", "A"}, {"1", "900", "73 45 30", "B"}}));
    EXPECT_EQ(d.E_ASL, "7");
}

TEST_F(Alt, Version4And5ShowTheProfileAndReadArrangementAndTrimCut) {
    // Miter off, profile 3, four dimensions with the last one empty, and arrangement 1.
    const QStringList v4{"0", "3", "80", "40", "4", "", "1"};
    lade(datei(QStringList{"KAVO_ADATA V4", "mm"} + Kopf + v4));
    EXPECT_FALSE(d.cb_gehrung);
    EXPECT_STREQ(d.Abm[2].Name, "Wandstärke");
    EXPECT_FALSE(d.Abm[3].Sichtbar);
    EXPECT_EQ(d.Abm[1].nnAbm, "40");
    EXPECT_EQ(d.cb_anordnung, 1);
    EXPECT_EQ(d.E_ASL, "7");
    EXPECT_EQ(Datenzeilen(d.G_Fixl()),
              QList<QStringList>({{"3", "800", "WSW 30 15"}, {"1", "900", "73 45 30"}}));

    lade(datei(QStringList{"KAVO_ADATA V5", "mm"} + Kopf + v4 + QStringList{"2,5"}));
    EXPECT_EQ(d.E_ASL, "2,5");
}

TEST_F(Alt, IndexesThatAreNoItemsSelectNothing) {
    for (const char* index : {"x", "9", "-3"}) {
        // The same text goes in as profile and as arrangement. Text, a number past the end and a
        // negative number all select nothing (-1), and the file is still read.
        lade(datei(QStringList{"KAVO_ADATA V5", "mm"} + Kopf +
                   QStringList{"0", index, "", "", "", "", index, "0"}));
        EXPECT_EQ(d.cb_profil, -1) << index;
        EXPECT_EQ(d.cb_anordnung, -1) << index;
    }
    // 8 is the last valid profile index, since 9 was turned down above; the arrangement accepts
    // only 0 and 1.
    lade(datei(QStringList{"KAVO_ADATA V5", "mm"} + Kopf +
               QStringList{"0", "8", "", "", "", "", "2", "0"}));
    EXPECT_EQ(d.cb_profil, 8);
    EXPECT_EQ(d.cb_anordnung, -1); // the box offers two arrangements
}

TEST_F(Alt, AFileEndingAfterTheLastBlockKeepsEmptyNames) {
    lade(datei(QStringList{"KAVO_ADATA V5", "mm"} + Kopf +
               QStringList{"0", "-1", "", "", "", "", "0", "0"}));
    EXPECT_EQ(d.Gruppe(2).e_fixbez, "");
    EXPECT_EQ(d.E_ASL, "0");
}

TEST_F(Alt, MissingFinishedLengthBlocksBecomeOneEmptyRow) {
    lade(QStringList{"KAVO_ADATA V1"} + Kopf + QStringList{"0"});
    for (int g = 1; g <= 3; ++g)
        EXPECT_TRUE(FixlTabelleLeer(d.Gruppe(g).Grid) && d.Gruppe(g).Grid.DatenZeilen() == 1);
}

// A row of nothing but tabs counts as empty. Loading keeps the groups in their places, so group 3
// stays group 3 here, while FixlEintragEntfernen would pull it forward.
TEST_F(Alt, GroupTwoEmptyHidesItEvenWhenGroupThreeHoldsRows) {
    lade(QStringList{"KAVO_ADATA V1"} + Kopf +
         QStringList{"0", "1", "1\t100\tA", "1", "\t\t", "1", "2\t200\tB"});
    EXPECT_FALSE(d.Gruppe(2).Sichtbar);
    EXPECT_TRUE(d.Gruppe(3).Sichtbar);
}

// The text of the file's refusal, empty when it is read.
std::string Ablehnung(TAuftragsdaten& d, const QStringList& zeilen, int& zeile) {
    try {
        StringsToAuftrag(d, zeilen, zeile);
    } catch (const EMeldung& e) {
        return e.what();
    }
    return {};
}

TEST(Auftragsdatei, ReadsFromTheStartLineOn) {
    TAuftragsdaten d(Deutsch());
    const QStringList zeilen = QStringList{"vorher", "KAVO_ADATA V1"} + Kopf + Bloecke;
    // Index 1 skips the line "vorher", so an order may start inside a longer list. An index at the
    // end, or an empty list, finds no magic line and is refused like a wrong one.
    int zeile = 1;
    EXPECT_NO_THROW(StringsToAuftrag(d, zeilen, zeile));
    EXPECT_EQ(zeile, zeilen.size());
    zeile = zeilen.size();
    EXPECT_EQ(Ablehnung(d, zeilen, zeile), "Die Auftragsdaten sind ungültig.");
    zeile = 0;
    EXPECT_EQ(Ablehnung(d, {}, zeile), "Die Auftragsdaten sind ungültig.");
}

TEST(Auftragsdatei, WrongMagicOrUnitLeavesTheOrderAlone) {
    for (const char* magie :
         {"KAVO_ADATA V6", "KAVO_ADATA V0", "kavo_adata v5", "KAVO_ADATA V5 ", ""}) {
        TAuftragsdaten d(Deutsch());
        d.E_ABez = "Alt";
        int zeile = 0;
        try {
            StringsToAuftrag(d, QStringList{magie, "mm"} + Kopf + Bloecke, zeile);
            ADD_FAILURE() << magie;
        } catch (const EMeldung& e) {
            EXPECT_STREQ(e.what(), "Die Auftragsdaten sind ungültig.");
        }
        // The old name must survive, so nothing in the order may be touched until the magic has
        // been accepted. The unit check below is held to the same rule.
        EXPECT_EQ(d.E_ABez, "Alt");
    }
    TAuftragsdaten d(Deutsch());
    d.E_ABez = "Alt";
    int zeile = 0;
    EXPECT_EQ(Ablehnung(d, QStringList{"KAVO_ADATA V2", "cm"} + Kopf + Bloecke, zeile),
              "Die Maßeinheit von Auftrag und Maschine stimmen nicht überein!");
    EXPECT_EQ(d.E_ABez, "Alt");
}

// The file an order was last saved to or read from is its file; a file that is refused leaves
// it, and a new order has none.
TEST(Auftragsdatei, TheOrderKnowsItsFile) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Träger.kza"), kopie = ordner.filePath("Kopie.kza");
    TAuftragsdaten d = beispiel("6000");
    EXPECT_EQ(d.Datei, "");
    AuftragSpeichern(d, pfad);
    EXPECT_EQ(d.Datei, pfad);
    AuftragSpeichern(d, kopie);
    EXPECT_EQ(d.Datei, kopie);
    EXPECT_NO_THROW(AuftragLaden(d, pfad));
    EXPECT_EQ(d.Datei, pfad);

    const QString zoll = ordner.filePath("Zoll.kza");
    QFile andere(zoll);
    ASSERT_TRUE(andere.open(QIODevice::WriteOnly));
    andere.write((QStringList{"KAVO_ADATA V2", "cm"} + Kopf + Bloecke).join("\r\n").toUtf8());
    andere.close();
    EXPECT_THROW(AuftragLaden(d, zoll), EFehlschlag);
    EXPECT_EQ(d.Datei, pfad);

    d.NeuerAuftrag();
    EXPECT_EQ(d.Datei, "");
}

// A grid row of the file must hold what the grid takes when it is typed: otherwise the file
// is refused naming its line and the field, and the order stays as it was. A length 0 is a
// row not filled in yet, which the program saves as it is.
TEST(Auftragsdatei, ARowTheGridWouldNotTakeRefusesTheFile) {
    struct Fall {
        QStringList bloecke;
        std::string meldung; // empty: read
    };
    const QStringList stueck{"1", "1\t1000\tA"}, leer{"1", "\t\t"};
    const Fall faelle[] = {
        {QStringList{"2", "5\t6000\tFalse", "3\t-5\tNeg"} + stueck + leer + leer,
         "Auftragsdatei: Die Länge in Zeile 17 muss mindestens 0,01 und höchstens 100000 mm "
         "betragen."},
        {QStringList{"1", "5\t6000\tFalse", "2", "1\t900\tA", "8\t-5\tStrebe"} + leer + leer,
         "Auftragsdatei: Die Länge in Zeile 19 muss mindestens 0,01 und höchstens 100000 mm "
         "betragen."},
        {QStringList{"1", "5\t6000\tFalse", "1", "-8\t900\tA"} + leer + leer,
         "Auftragsdatei: Die Stückzahl in Zeile 18 muss eine ganze Zahl ab 0 sein."},
        {QStringList{"1", "5\t6000\tFalse", "1", "1\t-0,5\tA"} + leer + leer,
         "Auftragsdatei: Die Länge in Zeile 18 muss mindestens 0,01 und höchstens 100000 mm "
         "betragen."},
        {QStringList{"1", "5\t6000\tFalse", "1", "1\t900\tABCDEFGHIJKLMNOPQRSTUVWXYZ"} + leer +
             leer,
         "Auftragsdatei: Die ID in Zeile 18 darf höchstens 20 Zeichen und keine Steuerzeichen "
         "enthalten."},
        {QStringList{"1", "5\t6000\tFalse", "1", "1\t900\tA\x1b[2J"} + leer + leer,
         "Auftragsdatei: Die ID in Zeile 18 darf höchstens 20 Zeichen und keine Steuerzeichen "
         "enthalten."},
        {QStringList{"1", "5\t6000\tFalse", "1", "1\tneun\tA"} + leer + leer,
         "Auftragsdatei: Die Länge in Zeile 18 muss eine Zahl sein, z. B. 2,5."},
        {QStringList{"1", "5\t0\tFalse", "1", "1\t0\tA"} + leer + leer, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        TAuftragsdaten d = beispiel("6000");
        const QStringList vorher = Abbild(d);
        int zeile = 0;
        try {
            StringsToAuftrag(d,
                             QStringList{"KAVO_ADATA V5", "mm"} + Kopf +
                                 QStringList{"0", "-1", "", "", "", "", "0", "0"} + f.bloecke,
                             zeile);
            // A case with a message fails here if its file is read; the accepted case fails below
            // if it is refused, because its message is empty.
            EXPECT_EQ(f.meldung, "");
        } catch (const EMeldung& e) {
            EXPECT_EQ(e.what(), f.meldung);
            EXPECT_EQ(Abbild(d), vorher);
        }
    }
}

// With miter the details must name free angles or a schema of the catalogue.
TEST(Auftragsdatei, UnknownDetailsRefuseTheFile) {
    // An unknown number, plain text, angles that are no numbers, a schema number with a letter
    // added, and the angle 90, which lies just outside the permitted range.
    for (const char* details : {"999 30", "garbage", "WSW x y", "73r 45 30", "WSW 90 0"}) {
        TAuftragsdaten d(Deutsch());
        d.E_ABez = "Alt";
        int zeile = 0;
        const QStringList zeilen = QStringList{"KAVO_ADATA V5", "mm"} + Kopf +
                                   QStringList{"1",  "3",
                                               "80", "40",
                                               "4",  "",
                                               "0",  "0",
                                               "1",  "5\t6000\tFalse",
                                               "1",  QString("1\t900\t") + details + "\tA"};
        try {
            StringsToAuftrag(d, zeilen, zeile);
            ADD_FAILURE() << details;
        } catch (const EMeldung& e) {
            EXPECT_EQ(e.what(), "Auftragsdatei: Die Details \"" + std::string(details) +
                                    "\" in Zeile 18 nennen weder ein Schnittschema noch \"WSW\" "
                                    "mit zwei Winkeln größer als -90 und kleiner als 90.");
        }
        EXPECT_EQ(d.E_ABez, "Alt");
    }
}

TEST(Auftragsdatei, AFileThatEndsEarlyOrHasABadCountStopsWithAnError) {
    const QStringList kurz =
        QStringList{"KAVO_ADATA V1"} + Kopf + QStringList{"3", "1\t6000\tTrue"};
    TAuftragsdaten d(Deutsch());
    int zeile = 0;
    try {
        StringsToAuftrag(d, kurz, zeile);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Die Auftragsdaten enden vor Zeile 8.");
    }
    EXPECT_EQ(d.E_ABez, "Alt-Neu"); // read up to there, after the reset
    // The row before the gap is kept: unlike a refused row, a short list is not undone, so a
    // caller that catches this error holds a half-read order.
    EXPECT_EQ(d.g_hsl.Cell(NxC_Laenge, 0), "6000");

    for (const char* anzahl : {"zwei", "-1", ""}) {
        zeile = 0;
        EXPECT_THROW(
            StringsToAuftrag(d, QStringList{"KAVO_ADATA V1"} + Kopf + QStringList{anzahl}, zeile),
            std::runtime_error)
            << anzahl;
    }
    zeile = 0;
    EXPECT_THROW(StringsToAuftrag(d, QStringList{"KAVO_ADATA V2"}, zeile), std::runtime_error);
}

} // namespace
} // namespace kavozr
