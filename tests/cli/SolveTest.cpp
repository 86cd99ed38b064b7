/*
 * Feeds JSON jobs to the solve command in-process and checks exit code, messages and the resulting
 * plan. Each test writes its job to a file in a temporary directory, runs the command and parses
 * the plan from the result file or from standard output. The example order is checked by one
 * shared function that adds the patterns up again, so it holds for both search modes. Output and
 * error streams belong to the fixture and gather text over several calls, so tests that run the
 * command in a loop empty them where they need the text of a single call.
 */
#include "app/cli/Befehl.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kavozr::cli {
namespace {

// 10 bars of 6000 mm, trim 5, clamp 30, kerf 3; 7 x 1500, 5 x 1200, 9 x 800, 12 x 350 mm.
const char* const Beispiel = R"({
  "stock": [{"length": 6000, "count": 10, "prio": false}],
  "pieces": [{"length": 1500, "count": 7, "id": "A1", "angle1": 0, "angle2": 0, "group": 1},
             {"length": 1200, "count": 5}, {"length": 800, "count": 9},
             {"length": 350, "count": 12, "group": 2}],
  "kerf": 3, "trim": 5, "clamp": 30, "tolerance": 0, "miter": false, "profile": 1,
  "arrangement": 121, "dims": [40, 0, 0, 0], "minAngle": -90, "maxAngle": 90, "depth": "S",
  "maxTime": 0, "maxIterations": 0, "kbis": null, "trays": null})";

struct Solve : ::testing::Test {
    QTemporaryDir ordner;
    std::ostringstream out, err;

    std::string pfad(const char* name) const { return ordner.filePath(name).toStdString(); }
    // Each call overwrites the same file, so a test has one job on disk at a time. The file is
    // closed and flushed when f goes out of scope, before the caller can use the returned path.
    std::string auftrag(const std::string& json) const {
        QFile f(QString::fromStdString(pfad("auftrag.json")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json.c_str());
        return pfad("auftrag.json");
    }
    // Appends to out and err without clearing them; a second plan in out would no longer parse as
    // one JSON document.
    int solve(std::vector<std::string> args) {
        args.insert(args.begin(), "solve");
        return fuehreAus(args, out, err);
    }
};

// Checks totals against fixed numbers, then rebuilds them from the patterns. Lengths in the plan
// are hundredths of a millimetre: a 6000 mm bar is 600000. The exact split into patterns is left
// open, since several may reach five bars.
void pruefeBeispielplan(const QJsonObject& o) {
    EXPECT_TRUE(o["tot_komplett"].toBool());
    EXPECT_EQ(o["tot_hl"].toInt(), 5);
    // Five times 596200, that is 6000 mm less 38 mm per bar, the sum of trim 5, clamp 30 and kerf
    // 3.
    EXPECT_EQ(o["tot_hlmm"].toDouble(), 2981000);
    // The ordered pieces: 7 x 150000 + 5 x 120000 + 9 x 80000 + 12 x 35000 = 2790000.
    EXPECT_EQ(o["tot_flmm"].toDouble(), 2790000);
    EXPECT_GE(o["improvements"].toInt(), 1);
    EXPECT_LE(o["seconds_to_best"].toDouble(), o["seconds"].toDouble());
    // The patterns add up to the totals and deliver every piece ordered.
    int balken = 0;
    double stueckmm = 0;
    // Slot 0 stays empty because the plan numbers the pieces from 1, in the order of the job.
    std::vector<int> geliefert(5, 0);
    for (const QJsonValue& v : o["patterns"].toArray()) {
        const QJsonObject m = v.toObject();
        const int anzahl = m["count"].toInt();
        balken += anzahl;
        // The job has a single stock entry, and the index counts from 1.
        EXPECT_EQ(m["stock_index"].toInt(), 1);
        EXPECT_EQ(m["stock_length"].toInt(), 600000);
        EXPECT_GE(m["hl_rest"].toInt(), 0);
        EXPECT_FALSE(m["fl_saworder"].toString().isEmpty());
        // Maps the piece number, written as a string key, to the pieces cut from one bar;
        // multiplied by the pattern's bar count it gives the pieces delivered.
        const QJsonObject stuecke = m["pieces"].toObject();
        for (auto it = stuecke.begin(); it != stuecke.end(); ++it)
            geliefert[it.key().toInt()] += anzahl * it.value().toInt();
    }
    const int laengen[] = {0, 150000, 120000, 80000, 35000};
    for (int i = 1; i <= 4; ++i)
        stueckmm += static_cast<double>(geliefert[i]) * laengen[i];
    EXPECT_EQ(balken, 5);
    EXPECT_EQ(stueckmm, 2790000);
    // Exact equality rules out surplus pieces as well as missing ones.
    EXPECT_EQ(geliefert, (std::vector<int>{0, 7, 5, 9, 12}));
}

TEST_F(Solve, ExampleOrderToFileAndToStdout) {
    const std::string job = auftrag(Beispiel);
    ASSERT_EQ(solve({job, "--out", pfad("ergebnis.json")}), 0) << err.str();
    // With "--out" the plan goes to the file and standard output stays empty, so the second call
    // can be parsed from out without clearing it.
    EXPECT_EQ(out.str(), "");
    QFile f(QString::fromStdString(pfad("ergebnis.json")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    pruefeBeispielplan(QJsonDocument::fromJson(f.readAll()).object());

    ASSERT_EQ(solve({job}), 0) << err.str();
    pruefeBeispielplan(QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object());
    EXPECT_EQ(err.str(), "");
}

// The default runs the LP stage first and proves the five bars; classic, by the option or the
// job file, finds them by the search alone and knows no bound.
TEST_F(Solve, BothModesGiveTheExampleFiveBarsAndOnlyTheDefaultProvesThem) {
    std::string klassischerAuftrag = Beispiel;
    // Inserts before the last closing brace, which ends the whole job; an earlier one would belong
    // to a piece or stock entry.
    klassischerAuftrag.insert(klassischerAuftrag.rfind('}'), R"(, "classic": true)");
    const struct {
        std::vector<std::string> args;
        std::string json;
        bool klassisch;
    } faelle[] = {
        {{}, Beispiel, false}, {{"--classic"}, Beispiel, true}, {{}, klassischerAuftrag, true}};
    for (const auto& fall : faelle) {
        // Drops the plan of the previous case, otherwise two JSON documents would stand one after
        // the other.
        out.str("");
        std::vector<std::string> args = fall.args;
        args.insert(args.begin(), auftrag(fall.json));
        ASSERT_EQ(solve(args), 0) << err.str();
        const QJsonObject o =
            QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
        pruefeBeispielplan(o);
        EXPECT_EQ(o["stage_of_best"].toString(), fall.klassisch ? "classic" : "lp");
        EXPECT_EQ(o["proven_optimal"].toBool(), !fall.klassisch);
        // In classic mode the key is missing altogether, not present with 0 or null.
        EXPECT_EQ(o.contains("lower_bound"), !fall.klassisch);
        if (!fall.klassisch) {
            // Given in whole millimetres, unlike the plan's other lengths: 5 bars x 6000 mm =
            // 30000.
            EXPECT_EQ(o["lower_bound"].toDouble(), 30000);
            EXPECT_EQ(o["lower_bound_bars"].toInt(), 5);
        }
    }
}

TEST_F(Solve, UsageErrorsExitWithTwo) {
    const std::string job = auftrag(Beispiel);
    // In turn: no job, an option without its value and no job, a job with "--out" lacking its
    // value, an unknown option, and two jobs.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"--out"}, {job, "--out"}, {job, "--fast"}, {job, job}})
        EXPECT_EQ(solve(args), 2) << args.size();
    EXPECT_NE(err.str().find("usage: kavozr-cli solve JOB.json [--out RESULT.json]"),
              std::string::npos);
}

// Covers missing keys, wrong types, values outside the choices and files that aren't a JSON
// object. Entries are counted from 1 in the messages.
TEST_F(Solve, BadInputGivesOneMessageAndExitOne) {
    struct Fall {
        std::string json;
        std::string meldung;
    };
    // Valid halves of a job; each case joins them with the one part that is wrong, so no other
    // error can be reported first.
    const std::string stueck = R"("pieces": [{"length": 1000, "count": 2}])";
    const std::string lager = R"("stock": [{"length": 6000, "count": 3}])";
    // In the miter case a 45 degree cut through 100 mm takes up 100 mm along the bar, more than
    // the 50 mm piece has. The number in that message is the length as given in the job, in
    // millimetres.
    const Fall faelle[] = {
        {"{" + stueck + "}", "Die Angabe \"stock\" ist ungültig."},
        {"{" + lager + "}", "Die Angabe \"pieces\" ist ungültig."},
        {R"({"stock": [], )" + stueck + "}", "Sie haben keine Lagerlängen angegeben!"},
        {"{" + lager + R"(, "pieces": [{"length": 1000, "count": 1, "group": 4}]})",
         "Die Angabe \"group\" des 1. Eintrags von \"pieces\" ist ungültig."},
        {"{" + lager + ", " + stueck + R"(, "kerf": 3.333})",
         "Die Schnittkanalbreite darf nur zwei Nachkommastellen umfassen."},
        {"{" + lager + ", " + stueck + R"(, "trim": "5"})", "Die Angabe \"trim\" ist ungültig."},
        {"{" + lager + ", " + stueck + R"(, "depth": "XL"})", "Die Angabe \"depth\" ist ungültig."},
        {"{" + lager + ", " + stueck + R"(, "kbis": 1})", "Die Angabe \"kbis\" ist ungültig."},
        {"{" + lager + R"(, "miter": true, "dims": [100],
            "pieces": [{"length": 50, "count": 1, "angle1": 45}]})",
         "Die Fixlänge 50 ergibt durch die Winkel kein gültiges Fertigteil."},
        {"[1, 2]", "Die Datei " + pfad("auftrag.json") + " enthält keinen gültigen Auftrag."},
        {"{ \"stock\": ",
         "Die Datei " + pfad("auftrag.json") + " enthält keinen gültigen Auftrag."},
    };
    for (const Fall& f : faelle) {
        // Without this the comparison below would also see the messages of earlier cases.
        err.str("");
        EXPECT_EQ(solve({auftrag(f.json), "--out", pfad("ergebnis.json")}), 1) << f.json;
        EXPECT_EQ(err.str(), f.meldung + "\n") << f.json;
    }
    // Holds after all cases: a refused job must not create the result file, even though "--out"
    // names one.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pfad("ergebnis.json"))));
    err.str("");
    EXPECT_EQ(solve({pfad("fehlt.json")}), 1);
    EXPECT_EQ(err.str(), "Die Datei " + pfad("fehlt.json") + " kann nicht gelesen werden.\n");
}

// What no plan can be made of is refused at the door, naming the key and the entry: never a
// plan with yields above 100 %, negative scrap or pieces of "-1 mm".
TEST_F(Solve, ImpossibleJobsAreRefusedNamingKeyAndEntry) {
    const std::string lager = R"("stock": [{"length": 6000, "count": 3}])";
    // Puts the piece under test behind a valid one, so the message must say entry 2 and not simply
    // the first. The second argument adds further keys after the list of pieces.
    const auto mitStueck = [&](const std::string& stueck, const std::string& rest = "") {
        return "{" + lager + R"(, "pieces": [{"length": 1000, "count": 2}, )" + stueck + "]" +
               rest + "}";
    };
    // Builds the expected message for a bad key in that second piece.
    const auto stueck = [](const char* schluessel) {
        return "Die Angabe \"" + std::string(schluessel) +
               "\" des 2. Eintrags von \"pieces\" ist ungültig.";
    };
    // Lengths must be more than just positive: 0.001 mm is below the hundredth of a millimetre the
    // plan counts in, and 5e-324 is the smallest double above 0. In the raw string "\n" is JSON's
    // escape, so the parsed id holds a real line break. An angle of 30 is refused when the job
    // doesn't switch miter on, and with limits 50 and 45 the message names the lower one.
    const struct {
        std::string json;
        std::string meldung;
    } faelle[] = {
        {mitStueck(R"({"length": 1000, "count": 9})", R"(, "trim": -3000)"),
         "Die Angabe \"trim\" ist ungültig."},
        {mitStueck(R"({"length": 1000, "count": 1})", R"(, "kerf": -5)"),
         "Die Angabe \"kerf\" ist ungültig."},
        {mitStueck(R"({"length": 1000, "count": 1})", R"(, "clamp": -2000)"),
         "Die Angabe \"clamp\" ist ungültig."},
        {mitStueck(R"({"length": 1000, "count": 1})", R"(, "tolerance": -1000)"),
         "Die Angabe \"tolerance\" ist ungültig."},
        {mitStueck(R"({"length": -5, "count": 8})", R"(, "kerf": 3)"), stueck("length")},
        {mitStueck(R"({"length": -1, "count": 1})"), stueck("length")},
        {mitStueck(R"({"length": 0, "count": 1})"), stueck("length")},
        {mitStueck(R"({"length": 0.001, "count": 1})"), stueck("length")},
        {mitStueck(R"({"length": 5e-324, "count": 1})"), stueck("length")},
        {mitStueck(R"({"length": 500, "count": -8})"), stueck("count")},
        {mitStueck(R"({"length": 500, "count": 1, "id": "ABCDEFGHIJKLMNOPQRSTUVWXYZ"})"),
         stueck("id")},
        {mitStueck(R"({"length": 500, "count": 1, "id": "a\nb"})"), stueck("id")},
        // An angle section on a saw that cuts 0 to 45 degrees.
        {mitStueck(R"({"length": 500, "count": 1, "angle1": 90})",
                   R"(, "miter": true, "profile": 9, "dims": [50, 50], "minAngle": 0,
                      "maxAngle": 45)"),
         stueck("angle1")},
        {mitStueck(R"({"length": 500, "count": 1, "angle2": -30})",
                   R"(, "miter": true, "dims": [50], "minAngle": 0, "maxAngle": 45)"),
         stueck("angle2")},
        {mitStueck(R"({"length": 500, "count": 1, "angle1": 30})"), stueck("angle1")},
        {R"({"stock": [{"length": 6000, "count": -3}], "pieces": [{"length": 1000}]})",
         "Die Angabe \"count\" des 1. Eintrags von \"stock\" ist ungültig."},
        {R"({"stock": [{"length": 0, "count": 3}], "pieces": [{"length": 1000}]})",
         "Die Angabe \"length\" des 1. Eintrags von \"stock\" ist ungültig."},
        {mitStueck(R"({"length": 500})", R"(, "minAngle": 50, "maxAngle": 45)"),
         "Die Angabe \"minAngle\" ist ungültig."},
        {mitStueck(R"({"length": 500})", R"(, "maxAngle": 91)"),
         "Die Angabe \"maxAngle\" ist ungültig."},
    };
    for (const auto& f : faelle) {
        err.str("");
        EXPECT_EQ(solve({auftrag(f.json), "--out", pfad("ergebnis.json")}), 1) << f.json;
        // The whole error text is compared, so a second message after the first would fail too.
        EXPECT_EQ(err.str(), f.meldung + "\n") << f.json;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pfad("ergebnis.json"))));
}

// The keys "kbis" and "trays" hold positions in a list, not amounts: "trays" 0 means one tray. So
// 600 and 300, which together need 900 of 1000 mm, take two bars with index 0 and one bar with
// index 1.
TEST_F(Solve, LimitBoxesTakeItemIndices) {
    // Both pieces fit one bar, but with one tray a bar may begin only one length; the last
    // "Kürzen bis" entry then leaves no pattern, as it accepts only bars with no room left.
    struct Fall {
        const char* boxen;
        bool komplett;
        int balken;
    };
    // The second case uses null for "kbis", which stands for the last entry; the fourth leaves
    // both keys out and isn't limited to one length per bar.
    for (const Fall& f :
         {Fall{R"("kbis": 0, "trays": 0)", true, 2}, Fall{R"("kbis": null, "trays": 0)", false, 0},
          Fall{R"("kbis": 0, "trays": 1)", true, 1}, Fall{R"("depth": "L")", true, 1}}) {
        out.str("");
        const std::string json = R"({"stock": [{"length": 1000, "count": 10}],
            "pieces": [{"length": 600, "count": 1}, {"length": 300, "count": 1}], )" +
                                 std::string(f.boxen) + "}";
        // An order that can't be completed still ends with 0; the plan itself tells it by
        // tot_komplett.
        ASSERT_EQ(solve({auftrag(json)}), 0) << err.str();
        const QJsonObject o =
            QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
        EXPECT_EQ(o["tot_komplett"].toBool(), f.komplett) << f.boxen;
        EXPECT_EQ(o["tot_hl"].toInt(), f.balken) << f.boxen;
    }
}

// Two pieces and their kerfs fill the bar exactly; the second piece still needs its own cut at
// the far end, or it comes out a kerf too long.
TEST_F(Solve, PiecesThatFillTheBarWithTheirKerfsEndWithACut) {
    // 2 x 497 mm and 2 x 3 mm kerf make exactly 1000 mm.
    ASSERT_EQ(solve({auftrag(R"({"stock": [{"length": 1000, "count": 5}],
        "pieces": [{"length": 497, "count": 2}], "kerf": 3})")}),
              0)
        << err.str();
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    const QJsonArray muster = o["patterns"].toArray();
    ASSERT_EQ(muster.size(), 1);
    // Each V step is 50000, the 497 mm piece plus 3 mm kerf in hundredths, and each is followed by
    // its own S step. Without the last one the second piece would keep the kerf's 3 mm.
    EXPECT_EQ(muster[0].toObject()["fl_sawanw"].toString(), "V50000;S0;V50000;S0");
    EXPECT_EQ(muster[0].toObject()["hl_rest"].toInt(), 0);
    EXPECT_EQ(o["tot_sawcnt"].toInt(), 2);
}

} // namespace
} // namespace kavozr::cli
