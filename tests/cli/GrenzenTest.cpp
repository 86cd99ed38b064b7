// Numbers beyond the bounds of Grenzen.h, in order files and solve jobs: each is refused with
// one message before the engine computes with it or a list is sized from it.

#include "app/cli/Befehl.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kavozr::cli {
namespace {

// Ends with a slash because the file names are appended directly.
const std::string Fixtures = KAVOZR_SOURCE_DIR "/tests/cli/grenzen/";

struct Grenzen : ::testing::Test {
    // Declared first because both paths below are built from it.
    QTemporaryDir tmp;
    std::string db = (tmp.path() + "/k.sdb").toStdString();
    std::string csv = (tmp.path() + "/plan.csv").toStdString();

    struct TErgebnis {
        int code;
        std::string err;
    };
    TErgebnis Lauf(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = fuehreAus(args, out, err);
        return {code, err.str()};
    }
    // With a machine in the database, a refusal of compute cannot stem from an empty machine
    // table. If this ASSERT fails, GoogleTest skips the test body.
    void SetUp() override {
        ASSERT_EQ(Lauf({"machine", "add", "--name", "Säge", "--kerf", "3", "--clamp", "30",
                        "--angle-from", "-60", "--angle-to", "60", "--db", db})
                      .code,
                  0);
    }
};

struct Fall {
    const char* datei;
    // The complete stderr without its final line break, not just its beginning.
    std::string meldung;
};

TEST_F(Grenzen, OrderFilesBeyondTheBoundsAreRefusedWithOneMessage) {
    // Several messages spell out the bound, such as 400 rows, 100000 mm or 1000000 pieces, so a
    // changed bound has to be followed here.
    const Fall faelle[] = {
        {"anschnitt-21474836.48.kza", "Die Anschnittlänge ist ungültig!"},
        {"lagerzeilen-100000000.kza", "Die Anzahl der Lagerlängen ist auf maximal 400 begrenzt!"},
        {"fixlzeilen-2147483647.kza", "Die Anzahl der Fixlängen ist auf maximal 400 begrenzt!"},
        {"lagerlaenge-20000000.kza",
         "Auftragsdatei: Die Länge in Zeile 16 muss mindestens 0.01 und höchstens 100000 mm "
         "betragen."},
        {"lageranzahl-2x2000000000.kza",
         "Auftragsdatei: Die Stückzahl in Zeile 16 darf höchstens 1000000 sein."},
        {"stueckzahl-2x2000000000.kza",
         "Auftragsdatei: Die Stückzahl in Zeile 18 darf höchstens 1000000 sein."},
    };
    for (const Fall& f : faelle) {
        // Depth and time limit play no part in a refusal; they keep the run short should a file be
        // accepted.
        const TErgebnis e = Lauf({"compute", Fixtures + f.datei, "--db", db, "--csv", csv,
                                  "--depth", "S", "--max-time", "5"});
        EXPECT_EQ(e.code, 1) << f.datei;
        // Comparing the whole text also catches a second message after the expected one.
        EXPECT_EQ(e.err, f.meldung + "\n") << f.datei;
    }
}

TEST_F(Grenzen, SolveJobsBeyondTheBoundsAreRefusedWithOneMessage) {
    // Entries are counted from 1 in the messages. The last case is refused for what its length and
    // angles result in together, not for a single entry.
    const Fall faelle[] = {
        {"lageranzahl-2x2000000000.json",
         "Die Angabe \"count\" des 1. Eintrags von \"stock\" ist ungültig."},
        {"lagerlaenge-20000000.json",
         "Die Angabe \"length\" des 1. Eintrags von \"stock\" ist ungültig."},
        {"schnittkanal-30000000.json", "Die Angabe \"kerf\" ist ungültig."},
        {"winkel-89.97331-breite-10000.json",
         "Die Fixlänge 1250 ergibt durch die Winkel kein gültiges Fertigteil."},
    };
    for (const Fall& f : faelle) {
        // Needs no database: the job file carries the machine values itself, such as the kerf.
        const TErgebnis e = Lauf({"solve", Fixtures + f.datei});
        EXPECT_EQ(e.code, 1) << f.datei;
        EXPECT_EQ(e.err, f.meldung + "\n") << f.datei;
    }
}

TEST_F(Grenzen, AnInputWithoutEndIsRefusedBeforeItIsRead) {
    // Delivers zero bytes without end and reports a size of 0. A check of the size alone would let
    // it pass, and reading to the end before checking would not return.
    const std::string endlos = "/dev/zero";
    const std::string meldung = "Die Datei \"" + endlos + "\" ist zu groß.\n";
    // The CSV path keeps a possible output in the temporary directory, as the default would be
    // beside the input.
    const TErgebnis compute = Lauf({"compute", endlos, "--db", db, "--csv", csv});
    EXPECT_EQ(compute.code, 1);
    EXPECT_EQ(compute.err, meldung);
    const TErgebnis solve = Lauf({"solve", endlos});
    EXPECT_EQ(solve.code, 1);
    EXPECT_EQ(solve.err, meldung);
}

} // namespace
} // namespace kavozr::cli
