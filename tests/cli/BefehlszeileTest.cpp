/*
 * Runs the command line inside the test process and checks what a user or script would see: the
 * exit code, the output and the error stream. The first two tests go through tables of calls and
 * make sure that no database file is left behind. The last one writes machines to a database and
 * reads them back through the list command.
 */
#include "app/cli/Befehl.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kavozr::cli {
namespace {

struct TLauf {
    int code;
    std::string out, err;
};

// Each call gets fresh streams, so calls within a test share nothing here but the files they name.
TLauf Lauf(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = fuehreAus(args, out, err);
    return {code, out.str(), err.str()};
}

// --help of a command shows its synopsis and every option, on the output, and runs nothing:
// no database is made and no order is read.
TEST(Befehlszeile, HilfeJedesBefehls) {
    // The directory and whatever was made in it go away with tmp at the end of the test.
    QTemporaryDir tmp;
    const std::string db = (tmp.path() + "/k.sdb").toStdString();
    // Some cases also carry arguments that would do work, such as an order file or a machine to
    // add; help must win over them wherever it stands.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> zeigt;
    } faelle[] = {
        {{"compute", "--help"},
         {"usage: kavozr-cli compute ORDER.kza", "ORDER.kza", "--db <FILE>", "--machine <NR>",
          "--csv <OUT>", "--depth <S|M|L>", "--max-time <S>", "--max-iter <N>", "--json <OUT>",
          "--xlsx <OUT>", "--ini <FILE>", "--pieces <FILE>", "-h, --help"}},
        {{"compute", "fehlt.kza", "--db", db, "-h"}, {"usage: kavozr-cli compute"}},
        {{"solve", "--help"}, {"usage: kavozr-cli solve JOB.json", "--out <RESULT.json>"}},
        {{"machine", "--help"},
         {"usage: kavozr-cli machine list", "kavozr-cli machine delete NR", "--name <TEXT>",
          "--kerf <MM>", "--clamp <MM>", "--angle-from <DEG>", "--angle-to <DEG>",
          "--manual-angles", "--no-manual-angles", "--collision <TEXT>", "--db <FILE>"}},
        {{"machine", "add", "--name", "X", "--db", db, "--help"}, {"usage: kavozr-cli machine"}},
        {{"service", "--help"}, {"usage: kavozr-cli service", "--ini <FILE>", "--db <FILE>"}},
        {{"--help"},
         {"usage: kavozr-cli <command>", "compute", "solve", "machine", "service",
          "kavozr-cli <command> --help"}},
    };
    for (const auto& fall : faelle) {
        // The cases share the checks below, so a failure has to name the arguments it came from.
        SCOPED_TRACE(testing::PrintToString(fall.args));
        const TLauf l = Lauf(fall.args);
        EXPECT_EQ(l.code, 0);
        EXPECT_EQ(l.err, "");
        // The first text must open the output; the others may stand anywhere in it.
        EXPECT_TRUE(l.out.starts_with(fall.zeigt.front())) << l.out;
        for (const std::string& teil : fall.zeigt)
            EXPECT_NE(l.out.find(teil), std::string::npos) << teil;
    }
    // Checked once after all cases, since those that name a database name the same file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(db)));
}

// A command line a command cannot take ends with its usage on the error stream, before
// anything runs.
TEST(Befehlszeile, FalscheBefehlszeile) {
    QTemporaryDir tmp;
    const std::string db = (tmp.path() + "/k.sdb").toStdString();
    // Code 2 goes with a usage text. The machine number that is no number differs: it ends with
    // code 1 and a message of its own. In the last case the option stands where the command
    // belongs and is taken for its name.
    const struct {
        std::vector<std::string> args;
        int code;
        std::string err; // the beginning of the error stream
    } faelle[] = {
        // unknown option
        {{"compute", "a.kza", "--db", db, "--fast"}, 2, "usage: kavozr-cli compute"},
        {{"solve", "a.json", "-x"}, 2, "usage: kavozr-cli solve"},
        {{"machine", "list", "--db", db, "--all"}, 2, "usage: kavozr-cli machine"},
        {{"service", "--db", db, "--once"}, 2, "usage: kavozr-cli service"},
        // missing value
        {{"compute", "a.kza", "--db", db, "--machine"}, 2, "usage: kavozr-cli compute"},
        {{"solve", "a.json", "--out"}, 2, "usage: kavozr-cli solve"},
        {{"machine", "add", "--db", db, "--name"}, 2, "usage: kavozr-cli machine"},
        {{"service", "--db"}, 2, "usage: kavozr-cli service"},
        // no number where a number is expected
        {{"compute", "a.kza", "--db", db, "--machine", "eins"}, 2, "usage: kavozr-cli compute"},
        {{"compute", "a.kza", "--db", db, "--max-time", "1.5"}, 2, "usage: kavozr-cli compute"},
        {{"compute", "a.kza", "--db", db, "--max-iter", "x"}, 2, "usage: kavozr-cli compute"},
        {{"machine", "delete", "zwei", "--db", db}, 1, "'zwei' ist kein gültiger Integerwert\n"},
        // a second value for the one output
        {{"solve", "a.json", "--out", "b.json", "--out", "c.json"}, 2, "usage: kavozr-cli solve"},
        // no command
        {{"--db", db}, 2, "unknown command: --db\nusage: kavozr-cli <command>"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.args));
        const TLauf l = Lauf(fall.args);
        EXPECT_EQ(l.code, fall.code);
        // Errors must leave the output empty, so that a script reading it does not take a usage
        // text for a result.
        EXPECT_EQ(l.out, "");
        EXPECT_TRUE(l.err.starts_with(fall.err)) << l.err;
    }
    // Holds for the machine commands too, including the delete that ends with code 1.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(db)));
}

// Options go in the order given: of two values for one column of the machine row, the later
// one counts.
TEST(Befehlszeile, SpaeterGegebenerWertZaehlt) {
    QTemporaryDir tmp;
    const std::string db = (tmp.path() + "/k.sdb").toStdString();
    // Both orders of the two switches are tried, here and in the next call, so a rule that lets
    // one of them win regardless of order would fail. The two calls also cover both ways of
    // writing an option's value, --db=FILE and --db FILE.
    ASSERT_EQ(Lauf({"machine", "add", "--name", "A", "--manual-angles", "--no-manual-angles",
                    "--name", "B", "--db=" + db})
                  .code,
              0);
    ASSERT_EQ(
        Lauf({"machine", "add", "--no-manual-angles", "--name", "C", "--manual-angles", "--db", db})
            .code,
        0);
    // The seventh column holds the switch: 0 for B, where --no-manual-angles came last, and 1 for
    // C, where --manual-angles did. The name A, given first, has left no trace.
    EXPECT_EQ(Lauf({"machine", "list", "--db", db}).out, "1\tB\t\t\t0\t0\t0\t\n"
                                                         "2\tC\t\t\t0\t0\t1\t\n");
}

} // namespace
} // namespace kavozr::cli
