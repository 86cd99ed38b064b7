/*
 * Tests the machine CSV down to its bytes: order line, profile line, headings, identifiers and one
 * line per bar pattern. Schreibe saves the shown plan and returns the raw content, which Zeilen
 * splits after checking the line ends. Five lines come before the bars, so index 5 is the first
 * bar line. Other tests cover typed counts, the check that decides whether an export is allowed,
 * and a path that cannot be written.
 */
#include "results/MaschinenCSV.h"

#include "Ergebnisrahmen.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

QByteArray Schreibe(Ergebnisrahmen& r) {
    QTemporaryDir dir;
    const QString fn = dir.filePath(QStringLiteral("auftrag.csv"));
    SaveCSVMaschine(*r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(), fn);
    // The file is opened without text mode, so that CR LF reaches the comparisons unchanged, and
    // it is read before the temporary folder goes away.
    QFile datei(fn);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    return datei.readAll();
}

// The lines of a file whose every line ends in CR LF.
QList<QByteArray> Zeilen(const QByteArray& inhalt) {
    // Equal counts of CR LF, LF and CR rule out a lone CR or LF anywhere, such as one carried in
    // from an order name.
    EXPECT_TRUE(inhalt.endsWith("\r\n"));
    EXPECT_EQ(inhalt.count("\r\n"), inhalt.count('\n'));
    EXPECT_EQ(inhalt.count('\r'), inhalt.count('\n'));
    QList<QByteArray> zeilen = inhalt.split('\n');
    // The split leaves an empty element after the final line end; without its removal each line
    // count would be one too high and chop would act on an empty text.
    zeilen.removeLast();
    for (QByteArray& zeile : zeilen)
        zeile.chop(1);
    return zeilen;
}

std::unique_ptr<TAuftrag> Beispiel(bool gehrung = false) {
    return Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, "A1"}, {800, 2, "A2"}}, gehrung);
}

TEST(MaschinenCSV, TwoBarsOfOnePatternByteForByte) {
    Ergebnisrahmen r(Beispiel());
    // An empty serial number makes the writer put "UNBOUND" into the file and, as checked at the
    // end, into the order itself.
    r.a->masch_snr.clear();
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
    ASSERT_EQ(CheckCanSaveCSVMaschine(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(),
                                      false),
              QString());

    // The text is in Windows-1252, where \xF6 is the letter ö. The bar line reads: pattern 1, two
    // bars of 6000, an X for 4000, count 2, then three and one pieces and the remnant 675.5 with a
    // decimal comma.
    EXPECT_EQ(Schreibe(r), QByteArray("Auftrag 1;UNBOUND\r\n"
                                      "Profil;Anordnung;Abm1;Abm2;Abm3;Abm4;Anschnittlaenge\r\n"
                                      "1;2;40;0;0;0;5\r\n"
                                      "Nr.;6000;4000;;Anzahl;Lagenbreite;Bundh\xF6he;;1500;800;"
                                      "Rest/LL;\r\n"
                                      ";;;;;;;;A1;A2;\r\n"
                                      "1;2;X;;2;1;1;;3;1;675,5;\r\n"));
    EXPECT_EQ(r.a->masch_snr, "UNBOUND");
}

TEST(MaschinenCSV, OrderLineAndProfileLine) {
    struct Fall {
        std::string abez, snr;
        int32_t anordnung;
        long double abm2, asl;
        QByteArray auftragszeile, profilzeile;
    };
    // A semicolon, a CR and an LF each become one space, so CR LF leaves two and a name of ";"
    // leaves one. Arrangement code 111 is written as 1 and 121 as 2.
    const Fall faelle[] = {
        {"A;B;C", "SN-7", 111, 12.5L, 0, "A B C;SN-7", "1;1;40;12,5;0;0;0"},
        {";", "", 121, 0, 2.25L, " ;UNBOUND", "1;2;40;0;0;0;2,25"},
        {"Treppe\r\nOst", "SN;8\n", 111, 0, 0, "Treppe  Ost;SN 8 ", "1;1;40;0;0;0;0"},
    };
    for (const Fall& f : faelle) {
        Ergebnisrahmen r(Beispiel());
        r.a->ber_abez = f.abez;
        r.a->masch_snr = f.snr;
        r.a->ber_defaultanordnung = AusNummer<Anordnungscode>(f.anordnung);
        r.a->abm[2] = f.abm2;
        r.a->ber_asl = f.asl;
        r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 1}})));
        const auto zeilen = Zeilen(Schreibe(r));
        EXPECT_EQ(zeilen[0], f.auftragszeile);
        EXPECT_EQ(zeilen[2], f.profilzeile);
    }
}

// IDs come from order files, grids and imported piece lists; each stays one field of at most
// 20 characters, whatever it holds. The saw's controller knows no formulas: "=1+2" stays text.
TEST(MaschinenCSV, EveryIdIsOneFieldOfAtMostTwentyCharacters) {
    std::string umlaute; // 25 x "ä", one byte each in Windows-1252
    for (int i = 0; i < 25; ++i)
        umlaute += "\xC3\xA4";
    struct Fall {
        std::string id1, id2;
        QByteArray kennungen;
    };
    // The limit counts characters, not UTF-8 bytes: the 25 umlauts take 50 bytes in the order, and
    // 20 of them remain as one byte each.
    const Fall faelle[] = {
        {"a;b", "Zeile\nzwei", ";;;;;;;;a b;Zeile zwei;"},
        {"x\r\n", "=1+2", ";;;;;;;;x  ;=1+2;"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", umlaute,
         ";;;;;;;;ABCDEFGHIJKLMNOPQRST;" + QByteArray(20, '\xE4') + ";"},
    };
    for (const Fall& f : faelle) {
        Ergebnisrahmen r(Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, f.id1}, {800, 2, f.id2}}));
        r.a->masch_snr = "SN-7";
        r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
        EXPECT_EQ(Schreibe(r), "Auftrag 1;SN-7\r\n"
                               "Profil;Anordnung;Abm1;Abm2;Abm3;Abm4;Anschnittlaenge\r\n"
                               "1;2;40;0;0;0;5\r\n"
                               "Nr.;6000;4000;;Anzahl;Lagenbreite;Bundh\xF6he;;1500;800;"
                               "Rest/LL;\r\n" +
                                   f.kennungen + "\r\n1;2;X;;2;1;1;;3;1;675,5;\r\n")
            << f.id1;
    }
}

// In expert mode a count typed into a cell goes into the file; a text that is no count from 0
// up is refused, naming the column and the bar, and the file stays as it was.
TEST(MaschinenCSV, ATypedCountIsWrittenAndATextThatIsNoCountIsRefused) {
    Ergebnisrahmen r(Beispiel());
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
    r.lauf.cb_experte = true;
    r.anzeige.init_grid_texts();
    // This is the reference for the refused inputs and is taken after expert mode is on, so that
    // only the typed text could make a difference.
    const QByteArray vorher = Schreibe(r);
    for (const char* text : {"2;3", "-1", "x", "1,5"}) {
        const std::optional<EMeldung> abgelehnt =
            r.anzeige.G_VSetEditText(r.anzeige.SpalteMaxLL(), 1, QString::fromUtf8(text));
        // The refusal comes back as a value instead of being thrown. The assertion is needed
        // because the next check reads through the optional.
        ASSERT_TRUE(abgelehnt) << text;
        EXPECT_STREQ(abgelehnt->what(),
                     "Die Anzahl in Spalte \"Max LL\" von Stab Nr. 1 muss eine ganze Zahl ab 0 "
                     "sein.");
        EXPECT_EQ(Schreibe(r), vorher) << text;
    }
    // No refusal is returned here, as blanks around the number are accepted. Only the count field
    // changes to 3; the entry under 6000 stays 2.
    EXPECT_FALSE(r.anzeige.G_VSetEditText(r.anzeige.SpalteMaxLL(), 1, QStringLiteral(" 3 ")));
    EXPECT_EQ(Zeilen(Schreibe(r)).at(5), "1;2;X;;3;1;1;;3;1;675,5;");
}

TEST(MaschinenCSV, MiterAddsInstructionColumnAndSawOrderInDisplayedOrder) {
    Ergebnisrahmen r(
        Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, "A1", 45, 0}, {800, 4, "A2", 0, -30}}, true));
    // Bar 1 leaves more than bar 2, so sorting by remnant swaps them; the candidate comes last.
    r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 1}, {2, 2}}), Stab(*r.a, 2, 1, {{1, 2}})),
            Liste(Stab(*r.a, 1, 0, {{2, 1}})));
    const auto zeilen = Zeilen(Schreibe(r));
    ASSERT_EQ(zeilen.size(), 8);
    EXPECT_EQ(zeilen[3], "Nr.;6000;4000;;Anzahl;Lagenbreite;Bundh\xF6he;;1500 45 0;800 0 -30;"
                         "Rest/LL;Anweisung;");
    // The plan keeps its own order however the rows are displayed, so staebe[0] is still bar 1
    // although its line comes second in the file.
    const TStabListe& staebe = r.a->bdisplay->Staebe;
    // Semicolons in the saw order are written as commas, which keeps the whole instruction in one
    // field.
    const QByteArray order1 = QByteArray::fromStdString(staebe[0]->fl_saworder).replace(';', ',');
    const QByteArray order2 = QByteArray::fromStdString(staebe[1]->fl_saworder).replace(';', ',');
    // Guards the comparisons below: with an empty or one-step saw order, they would pass without
    // showing that the separators were replaced.
    ASSERT_TRUE(order1.contains(',') && order2.contains(','));
    EXPECT_TRUE(zeilen[5].startsWith("2;X;1;;1;1;1;;2;;"));
    EXPECT_TRUE(zeilen[5].endsWith(";" + order2));
    EXPECT_TRUE(zeilen[6].startsWith("1;1;X;;1;1;1;;1;2;"));
    EXPECT_TRUE(zeilen[6].endsWith(";" + order1));
    // The candidate has count 0 and no saw order, so its instruction field is empty and the line
    // ends in the separator.
    EXPECT_TRUE(zeilen[7].startsWith("3;;X;;0;1;1;;;1;"));
    EXPECT_TRUE(zeilen[7].endsWith(";"));
}

TEST(MaschinenCSV, WithoutMiterEveryLineEndsInSeparator) {
    Ergebnisrahmen r(Beispiel());
    r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 1}, {2, 2}}), Stab(*r.a, 2, 1, {{1, 2}})),
            Liste(Stab(*r.a, 1, 0, {{2, 1}})));
    const auto zeilen = Zeilen(Schreibe(r));
    ASSERT_EQ(zeilen.size(), 8);
    EXPECT_TRUE(zeilen[3].endsWith(";1500;800;Rest/LL;"));
    for (int z = 5; z < 8; ++z)
        EXPECT_TRUE(
            zeilen[z].endsWith(r.anzeige.G_V.Zelle(r.anzeige.SpalteRest(), z - 4).toUtf8() + ";"))
            << zeilen[z].toStdString();
}

TEST(MaschinenCSV, CheckRefusesRunningComputationMissingPlanAndMixedAnglesOnFixedSaw) {
    const QString laeuft = QStringLiteral("Die Berechnung läuft noch.");
    const QString keineLoesung = QStringLiteral("Die Berechnung lieferte keine Lösung.");
    const QString fest = QStringLiteral(
        "Die Maschine verfügt nicht über eine automatische Winkelanpassung. Daher kann der "
        "Auftrag nicht exportiert werden.");
    struct Fall {
        const char* name;
        bool rechnet, plan, fixwinkel, gehrung;
        long double w1, w2; // angles of the second finished length
        bool zweiterStab;   // the second finished length on a bar of its own
        QString meldung;
    };
    // The first finished length is cut at 45 degrees on both ends.
    const Fall faelle[] = {
        {"running", true, true, false, false, 0, 0, false, laeuft},
        {"no plan", false, false, false, false, 0, 0, false, keineLoesung},
        {"all cuts 45", false, true, true, true, 45, 45, false, {}},
        {"0 and 45 in one bar", false, true, true, true, 0, 0, false, fest},
        {"0 and 45 in two bars", false, true, true, true, 0, 0, true, fest},
        {"saw adjusts its angle", false, true, false, true, 0, 0, true, {}},
        {"no miter cuts", false, true, true, false, 0, 0, true, {}},
    };
    for (const Fall& f : faelle) {
        Ergebnisrahmen r(
            Auftrag({{6000, 5}}, {{1500, 6, "A1", 45, 45}, {800, 4, "A2", f.w1, f.w2}}, f.gehrung));
        r.a->masch_fixwinkel = f.fixwinkel;
        // With neither branch taken no plan is shown, which is what the "no plan" case needs.
        if (f.plan && f.zweiterStab)
            r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 2}}), Stab(*r.a, 1, 1, {{2, 2}})));
        else if (f.plan)
            r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 2}, {2, 2}})));
        EXPECT_EQ(CheckCanSaveCSVMaschine(r.anzeige.GetAuftrag(), r.anzeige.Plan(),
                                          r.anzeige.Zahlen(), f.rechnet),
                  f.meldung)
            << f.name;
    }
}

TEST(MaschinenCSV, UnwritablePathThrowsAndKeepsNothing) {
    Ergebnisrahmen r(Beispiel());
    r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 1}})));
    QTemporaryDir dir;
    // The subfolder "fehlt" is never created, so the file cannot be opened for writing.
    EXPECT_THROW(SaveCSVMaschine(*r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(),
                                 dir.filePath(QStringLiteral("fehlt/auftrag.csv"))),
                 std::runtime_error);
}

} // namespace
} // namespace kavozr::test
