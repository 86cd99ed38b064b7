/*
 * Runs the machine command in-process against a database below a temporary directory and checks
 * exit code, standard output, error text and stored rows. The calls go through one helper that
 * adds the command word and the database path, and the list helper builds on it. What one call
 * leaves for the next lies in the database file, so the order within a test matters: set and
 * delete use the numbers that earlier adds were given. Where a test needs rows the command would
 * refuse or an older table, it writes them past the program.
 */
#include "app/cli/Befehl.h"

#include "../kollisionsmodul/Modulordner.h"
#include "../masterdata/Datenbanklesen.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace kavozr {
namespace {

using test::TModulordner;

class MaschineBefehl : public testing::Test {
protected:
    struct TErgebnis {
        int code;
        std::string out, err;
    };

    // Takes the arguments by value because it extends them: "machine" goes in front and "--db"
    // with the path at the end, so a test names just the subcommand and its options.
    TErgebnis Machine(std::vector<std::string> args) {
        args.insert(args.begin(), "machine");
        args.insert(args.end(), {"--db", datei.toStdString()});
        std::ostringstream out, err;
        const int code = cli::fuehreAus(args, out, err);
        return {code, out.str(), err.str()};
    }

    // Uses EXPECT since a fatal ASSERT returns without a value and can't stand in a function that
    // returns a string.
    std::string Liste() {
        const TErgebnis e = Machine({"list"});
        EXPECT_EQ(e.code, 0) << e.err;
        return e.out;
    }

    TModulordner modul{TModulordner::Modul::echt, "3=SawA\n"};
    QTemporaryDir tmp;
    // The folder "neu" doesn't exist at first, so the first add also has to create the directory.
    // Must stay declared after tmp, whose path its initializer reads.
    QString datei = tmp.path() + "/neu/maschinen.sdb";
};

// Starts with a list on a database that doesn't exist yet, which has to succeed and print nothing.
TEST_F(MaschineBefehl, AnlegenAendernLoeschen) {
    EXPECT_EQ(Liste(), "");
    const TErgebnis a =
        Machine({"add", "--name", "Säge 1", "--kerf", "4.2", "--clamp", "120.5", "--angle-from",
                 "-45", "--angle-to", "60", "--manual-angles", "--collision", "SawA"});
    EXPECT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, "1\n");
    EXPECT_EQ(Machine({"add", "--name", "B"}).out, "2\n");
    // Eight fields per line: number, name, kerf, clamp, both angles, the manual-angle flag and the
    // collision procedure. A machine added with a name alone shows kerf and clamp empty, but
    // angles and flag as 0.
    EXPECT_EQ(Liste(), "1\tSäge 1\t4.2\t120.5\t-45\t60\t1\tSawA\n"
                       "2\tB\t\t\t0\t0\t0\t\n");

    EXPECT_EQ(Machine({"set", "2", "--kerf", "3.5", "--collision", "#12", "--name", "C"}).code, 0);
    // An empty value clears its field, while an option left out keeps the stored one: clamp and
    // collision become empty here, kerf 4.2 and the angles stay.
    EXPECT_EQ(Machine({"set", "1", "--no-manual-angles", "--clamp", "", "--collision", ""}).code,
              0);
    EXPECT_EQ(Liste(), "1\tSäge 1\t4.2\t\t-45\t60\t0\t\n"
                       "2\tC\t3.5\t\t0\t0\t0\t#12\n");
    // Reads the columns themselves, since the list shows formatted text: "#12" must be stored as
    // the number 12.
    EXPECT_EQ(test::LiesZeilen(datei, "select NR, SCHNITTKBREITE, KOLLISIONSPROC from MASCHINEN "
                                      "where NR = 2"),
              (QList<QVariantList>{{2, 3.5, 12}}));

    const TErgebnis d = Machine({"delete", "1"});
    EXPECT_EQ(d.code, 0) << d.err;
    EXPECT_EQ(d.out, "");
    // The remaining machine keeps its number 2 after machine 1 is gone.
    EXPECT_EQ(Liste(), "2\tC\t3.5\t\t0\t0\t0\t#12\n");
}

// The same text answers both a name that is too long and one with control characters.
const std::string NameText = "Die Bezeichnung darf höchstens 50 Zeichen lang sein und keine "
                             "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten.";

TEST_F(MaschineBefehl, AbgelehnteZeileAendertNichts) {
    ASSERT_EQ(Machine({"add", "--name", "A", "--kerf", "2"}).code, 0);
    // Comparing the file's bytes also notices a write that would leave the rows looking the same.
    const QByteArray vorher = test::DateiInhalt(datei);
    // Machine 1 exists and 7 doesn't, so set and delete reach both outcomes. Cases at the limits:
    // 50 times M plus "ä" makes 51 characters, one too many; -90 and 90 degrees are themselves
    // excluded; 1.255 has a third decimal; "1,5" fails because of the decimal comma.
    const struct {
        std::vector<std::string> args;
        std::string meldung;
    } faelle[] = {
        {{"add", "--kerf", "1.255"}, "Sie müssen eine Bezeichnung für die Maschine angeben."},
        {{"add", "--name", "X", "--clamp", "0.001"},
         "Die Restspannlänge darf nur zwei Nachkommastellen umfassen."},
        {{"set", "1", "--kerf", "1.255"},
         "Die Schnittkanalbreite darf nur zwei Nachkommastellen umfassen."},
        {{"set", "1", "--angle-from", "10", "--angle-to", "5"},
         "Die Winkel \"Gehrungsschnitt von\" muss kleiner sein als der Winkel "
         "\"Gehrungsschnitt bis\"."},
        {{"set", "1", "--kerf", "1,5"}, "'1,5' ist kein gültiger Gleitkommawert"},
        {{"add", "--name", "X", "--angle-to", "4.5"}, "'4.5' ist kein gültiger Integerwert"},
        {{"add", "--name", "X", "--collision", "#x"}, "'x' ist kein gültiger Integerwert"},
        {{"set", "7", "--name", "Y"}, "Es gibt keine Maschine mit der Nummer 7."},
        {{"delete", "7"}, "Es gibt keine Maschine mit der Nummer 7."},
        {{"add", "--name", "Säge\t1"}, NameText},
        {{"add", "--name", "Säge\n1"}, NameText},
        {{"set", "1", "--name", "Säge\r"}, NameText},
        {{"set", "1", "--name", "\x1b[2JSäge"}, NameText},
        {{"add", "--name", std::string(50, 'M') + "ä"}, NameText},
        {{"add", "--name", "X", "--kerf", "-3"},
         "Die Schnittkanalbreite muss zwischen 0 und 10000 mm liegen."},
        {{"set", "1", "--clamp", "-500"},
         "Die Restspannlänge muss zwischen 0 und 10000 mm liegen."},
        {{"set", "1", "--angle-from", "-90"},
         "Der Winkel \"Gehrungsschnitt von\" muss größer als -90° und kleiner als 90° sein."},
        {{"add", "--name", "X", "--angle-to", "90"},
         "Der Winkel \"Gehrungsschnitt bis\" muss größer als -90° und kleiner als 90° sein."},
    };
    for (const auto& fall : faelle) {
        const TErgebnis e = Machine(fall.args);
        EXPECT_EQ(e.code, 1) << fall.meldung;
        EXPECT_EQ(e.err, fall.meldung + "\n");
        EXPECT_EQ(e.out, "");
        // Checked after each case, so a failure names the case that wrote to the file.
        EXPECT_EQ(test::DateiInhalt(datei), vorher) << fall.meldung;
    }
}

// A name at the column's width in characters, not bytes, is taken.
TEST_F(MaschineBefehl, NameMitFuenfzigZeichen) {
    // 49 times M plus "ä" is 50 characters but 51 bytes in UTF-8, so a check that counts bytes
    // would refuse it.
    const std::string name = std::string(49, 'M') + "ä";
    ASSERT_EQ(Machine({"add", "--name", name}).code, 0);
    EXPECT_EQ(test::LiesZeilen(datei, "select BEZ from MASCHINEN"),
              (QList<QVariantList>{{QString::fromStdString(name)}}));
}

// Rows stored before names were checked keep the list one line of tab-separated fields per
// machine, and no escape sequence reaches the terminal.
TEST_F(MaschineBefehl, ListeZeigtSteuerzeichenAlsLeerzeichen) {
    // Creates the table and its single row, which the UPDATE without a WHERE clause then
    // overwrites.
    ASSERT_EQ(Machine({"add", "--name", "A"}).code, 0);
    test::SchreibeAmProgrammVorbei(datei, "UPDATE MASCHINEN SET BEZ = ?",
                                   {QString("Säge\t1\x1b[2J\r\n") + QChar(0x9b) + "B"});
    // Each control character turns into one space: tab and escape give one each, while carriage
    // return, line feed and U+009B give the three before "B". The harmless rest of the sequence,
    // "[2J", stays.
    EXPECT_EQ(Liste(), "1\tSäge 1 [2J   B\t\t\t0\t0\t0\t\n");
}

// An older machine table keeps its two columns: listed with the others empty, and its names
// can be changed.
TEST_F(MaschineBefehl, AeltereTabelleMitZweiSpalten) {
    // The program hasn't run yet here, so the folder has to be made before the table is written.
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/neu"));
    test::SchreibeAmProgrammVorbei(
        datei, "CREATE TABLE MASCHINEN (NR INTEGER PRIMARY KEY, BEZ VARCHAR(50))", {});
    test::SchreibeAmProgrammVorbei(datei, "INSERT INTO MASCHINEN (BEZ) VALUES (?)", {"Alt"});
    // Columns the table lacks are listed as empty, angles and flag too, unlike the 0 of a full
    // table.
    EXPECT_EQ(Liste(), "1\tAlt\t\t\t\t\t\t\n");
    const TErgebnis e = Machine({"set", "1", "--name", "Neu"});
    EXPECT_EQ(e.code, 0) << e.err;
    // With "select *" an added column would show up as a further value in the row.
    EXPECT_EQ(test::LiesZeilen(datei, "select * from MASCHINEN"),
              (QList<QVariantList>{{1, "Neu"}}));
}

TEST_F(MaschineBefehl, FalscheBefehlszeile) {
    // Errors in the command line itself give exit code 2, refused values give 1. The helper still
    // appends "--db", so an empty list runs as "machine --db" plus the path.
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"rename"},
                                                 {"set", "--name", "X"},
                                                 {"delete"},
                                                 {"list", "--name", "X"},
                                                 {"add", "--kerf"},
                                                 {"add", "--speed", "3"}}) {
        const TErgebnis e = Machine(args);
        EXPECT_EQ(e.code, 2) << testing::PrintToString(args);
        EXPECT_NE(e.err.find("usage: kavozr-cli machine"), std::string::npos);
    }
    // The command line must be refused before the database is created.
    EXPECT_FALSE(QFile::exists(datei));
}

} // namespace
} // namespace kavozr
