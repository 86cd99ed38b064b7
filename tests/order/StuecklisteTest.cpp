/*
 * Checks how piece lists are read from CSV files and Excel workbooks. Faults are handled on two
 * levels: a bad row is set aside in Abgelehnt with its number and reason while the good rows go to
 * Zeilen, whereas a file that is no usable list ends in an EMeldung. The tests flatten both lists
 * into strings with Gelesen() and Abgelehnt(), so that one comparison covers all the fields.
 * Sample files come from the source tree; lists that are easy to write inline are created in a
 * temporary directory.
 */
#include "order/Stuecklistendatei.h"

#include "base/Fehler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

// The build has to define KAVOZR_SOURCE_DIR as a string literal, because it is joined here with
// the literal that follows.
const QString Ordner = QStringLiteral(KAVOZR_SOURCE_DIR "/tests/order/stuecklisten/");

// "row: count x length | ID | angle 1 | angle 2 | group"
QStringList Gelesen(const TStueckliste& liste) {
    QStringList zeilen;
    // QString::arg() has no overload for long double, hence the casts. Each arg() fills the lowest
    // marker left, so an ID in the test data must not contain text such as "%5", which a later
    // call would replace.
    for (const TStueckzeile& z : liste.Zeilen)
        zeilen << QString("%1: %2 x %3 | %4 | %5 | %6 | %7")
                      .arg(z.Zeile)
                      .arg(z.Anzahl)
                      .arg(static_cast<double>(z.Laenge))
                      .arg(z.ID)
                      .arg(static_cast<double>(z.Winkel1))
                      .arg(static_cast<double>(z.Winkel2))
                      .arg(z.Gruppe);
    return zeilen;
}

QStringList Abgelehnt(const TStueckliste& liste) {
    QStringList zeilen;
    for (const TAbgelehnteZeile& z : liste.Abgelehnt)
        zeilen << QString("%1: %2").arg(z.Zeile).arg(z.Grund);
    return zeilen;
}

TEST(Stueckliste, FilesGiveTheirRowsAndNameTheBadOnes) {
    // The row numbers are those of the file: a header is row 1, and gaps count, which is why
    // ohne_kopf.csv goes from 1 to 3 and the workbook from 2 to 4. Rows after a bad one are still
    // read, as row 10 of fehler.csv shows.
    const struct {
        const char* datei;
        QStringList zeilen;
        QStringList abgelehnt;
    } faelle[] = {
        // Semicolons, decimal comma, Windows-1252, a quoted separator.
        {"deutsch.csv",
         {"2: 4 x 1200.5 | A-17 | 45 | 0 | ", "3: 2 x 800 | Träger; kurz | 0 | 0 | "},
         {}},
        // Commas, decimal point, UTF-8 without byte-order mark, a unit in the header.
        {"englisch.csv",
         {"2: 3 x 950.25 | Träger | 0 | -30 | 2", "3: 1 x 2400 | Rail, long | 0 | 0 | "},
         {}},
        // No header: by position; tabs, decimal comma, byte-order mark, a blank line.
        {"ohne_kopf.csv", {"1: 5 x 600 | X1 | 0 | 0 | ", "3: 1 x 2400.5 |  | 10 | -10 | "}, {}},
        {"fehler.csv",
         {"10: 1 x 300.5 | h | 30 | 0 | "},
         {"2: Die Stückzahl in Zeile 2 muss eine ganze Zahl ab 0 sein.",
          "3: Die Länge in Zeile 3 muss eine Zahl sein, z. B. 2,5.",
          "4: In Zeile 4 fehlt die Länge.",
          "6: Der Wert für die Winkel1 in Zeile 6 ist keine Zahl!",
          "7: Die Stückzahl in Zeile 7 darf höchstens 1000000 sein.",
          "8: Die Stückzahl in Zeile 8 muss eine ganze Zahl ab 0 sein.",
          "9: Der Wert für die Winkel2 in Zeile 9 muss größer als -90 und kleiner als 90 sein."}},
        // Saved in LibreOffice's layout: shared strings with rich text, a formula's value, a
        // gap in the rows, a second sheet that is active but not read.
        {"libreoffice.xlsx",
         {"2: 4 x 1200.5 | A-17 | 45 | 0 | ", "4: 2 x 800 | Träger kurz | 0 | 0 | "},
         {"5: Die Stückzahl in Zeile 5 muss eine ganze Zahl ab 0 sein."}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        // Empty options leave the separators to the reader: the same call copes with semicolons,
        // commas and tabs, and with both decimal signs.
        const TStueckliste liste = LeseStuecklistendatei(Ordner + f.datei, {});
        EXPECT_EQ(Gelesen(liste), f.zeilen);
        EXPECT_EQ(Abgelehnt(liste), f.abgelehnt);
    }
}

// What the gate refuses is named with the row; a piece needs a length, and an ID of the width
// a typed one has, without a line break that would split its row of the machine CSV.
TEST(Stueckliste, RowsBeyondTheGateAreNamed) {
    QTemporaryDir tmp;
    QFile datei(tmp.filePath("liste.csv"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Anzahl;Länge;ID\n3;-5;Neg\n1;0;Null\n1;0,001;Klein\n"
                "1;100;ABCDEFGHIJKLMNOPQRSTUVWXYZ\n1;100;\"A\nB\"\n2;400;Gut\n");
    // Closing flushes the buffered text; the reader opens the file by name and could otherwise
    // find it empty.
    datei.close();
    const QString laenge = "Die Länge in Zeile %1 muss mindestens 0,01 und höchstens 100000 mm "
                           "betragen.";
    const QString id = "Die ID in Zeile %1 darf höchstens 20 Zeichen und keine Steuerzeichen "
                       "enthalten.";
    const TStueckliste liste = LeseStuecklistendatei(datei.fileName(), {});
    EXPECT_EQ(Gelesen(liste), QStringList{"8: 2 x 400 | Gut | 0 | 0 | "});
    EXPECT_EQ(Abgelehnt(liste),
              QStringList({"2: " + laenge.arg(2), "3: " + laenge.arg(3), "4: " + laenge.arg(4),
                           "5: " + id.arg(5), "6: " + id.arg(6)}));
}

TEST(Stueckliste, FilesThatHoldNoPieceListAreRefused) {
    QTemporaryDir tmp;
    // Writes a file and returns its path. The local QFile closes when the lambda ends, so the
    // content is on disk before the reader opens it.
    const auto schreibe = [&](const QString& name, const QByteArray& inhalt) {
        QFile datei(tmp.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return datei.fileName();
    };
    QFile mappe(Ordner + "libreoffice.xlsx");
    ASSERT_TRUE(mappe.open(QIODevice::ReadOnly));
    // One row more than the limit; the next test shows that exactly 400 are still taken.
    QByteArray vierhundertEins = "Anzahl;Länge\n";
    for (int i = 0; i < 401; ++i)
        vierhundertEins += "1;100\n";
    // The content has to match the ending: text.xlsx holds a list that would be fine as CSV and is
    // refused as a workbook. halb.xlsx is the first 1000 bytes of a good workbook, and kopf.csv
    // shows that blank lines do not count as pieces.
    const struct {
        QString pfad;
        QString meldung;
    } faelle[] = {
        {Ordner + "leer.csv", "Die Datei enthält keine Fixlängen."},
        {schreibe("kopf.csv", "Anzahl;Länge;ID\r\n\r\n"), "Die Datei enthält keine Fixlängen."},
        {schreibe("ohne_laenge.csv", "Anzahl;ID\n1;x\n"),
         "In der Kopfzeile der Datei fehlt die Spalte für die Länge."},
        {schreibe("ohne_anzahl.csv", "ID,Length\nx,1\n"),
         "In der Kopfzeile der Datei fehlt die Spalte für die Stückzahl."},
        {schreibe("viele.csv", vierhundertEins), "Die Datei enthält mehr als 400 Fixlängen."},
        {Ordner + "bild.png",
         "Die Datei \"bild.png\" ist weder eine CSV-Datei noch eine Excel-Arbeitsmappe."},
        {Ordner + "ohne_mappe.zip", "Die Datei \"ohne_mappe.zip\" ist keine Excel-Arbeitsmappe."},
        {schreibe("halb.xlsx", mappe.read(1000)),
         "Die Datei \"halb.xlsx\" ist keine Excel-Arbeitsmappe."},
        {schreibe("text.xlsx", "Anzahl;Länge\n1;100\n"),
         "Die Datei \"text.xlsx\" ist keine Excel-Arbeitsmappe."},
        {Ordner + "riesig.xlsx", "Die Datei \"riesig.xlsx\" ist zu groß."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        try {
            LeseStuecklistendatei(f.pfad, {});
            // Not fatal, so the remaining cases still run when one file is accepted.
            ADD_FAILURE() << "not refused";
        } catch (const EMeldung& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), f.meldung);
        }
    }
}

TEST(Stueckliste, FourHundredPiecesAreTheLimit) {
    QTemporaryDir tmp;
    QFile datei(tmp.filePath("liste.csv"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Anzahl;Länge\n");
    for (int i = 0; i < 400; ++i)
        datei.write("1;100\n");
    datei.close();
    EXPECT_EQ(LeseStuecklistendatei(datei.fileName(), {}).Zeilen.size(), 400u);
}

TEST(Stueckliste, TheCallerChoosesSeparatorsAndWhetherAnglesAreTaken) {
    TStuecklistenoptionen punkt;
    punkt.Dezimaltrenner = u'.';
    // Row 1 has a whole length and still passes. Row 3 uses a decimal comma and no longer reads as
    // a number; the example in the message follows the chosen sign.
    EXPECT_EQ(Abgelehnt(LeseStuecklistendatei(Ordner + "ohne_kopf.csv", punkt)),
              QStringList{"3: Die Länge in Zeile 3 muss eine Zahl sein, z. B. 2.5."});

    // Read with commas as separators, the semicolon file is one column: no length.
    TStuecklistenoptionen komma;
    komma.Feldtrenner = u',';
    EXPECT_EQ(Abgelehnt(LeseStuecklistendatei(Ordner + "ohne_kopf.csv", komma)).size(), 2);

    TStuecklistenoptionen ohneWinkel;
    // A row with angles is refused and not read with its angles dropped, since that would give a
    // different piece. Row 3 has none and is taken.
    ohneWinkel.Winkel = false;
    const TStueckliste liste = LeseStuecklistendatei(Ordner + "deutsch.csv", ohneWinkel);
    EXPECT_EQ(Gelesen(liste), QStringList{"3: 2 x 800 | Träger; kurz | 0 | 0 | "});
    EXPECT_EQ(
        Abgelehnt(liste),
        QStringList{"2: Zeile 2 gibt Winkel an, der Auftrag hat aber keine Gehrungsschnitte."});
}

} // namespace
} // namespace kavozr
