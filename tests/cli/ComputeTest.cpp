/*
 * Runs the compute command in-process through cli::fuehreAus and judges it by exit code, stderr
 * and the CSV, JSON and workbook it leaves behind. Each test has its own temporary directory,
 * which holds the database, the order and the outputs. Control mostly runs the same way: store a
 * machine, place an order file, call Lauf, read the results. Expected values are taken from the
 * sample order as the engine prepares it, from the JSON plan of the same run, or from literal
 * texts. Exit code 1 stands for a refused input, 2 for wrong usage and 3 for a plan that leaves
 * pieces missing.
 */
#include "app/cli/Befehl.h"

#include "../results/XlsxLeser.h"
#include "base/qt/Textdatei.h"
#include "results/Auftragsberechnung.h"
#include "masterdata/DM.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace kavozr {
namespace {

// The macro has to be a plain string literal, since it is joined with the path at compile time.
// Tests work on a copy or on changed lines, because the CSV is written beside the order.
const QString Beispiel = QStringLiteral(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza");

class Compute : public testing::Test {
protected:
    struct TErgebnis {
        int code;
        std::string err;
    };

    // Stdout is captured so that it does not mix with the test log, then dropped.
    TErgebnis Lauf(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = cli::fuehreAus(args, out, err);
        return {code, err.str()};
    }

    // Must run before any compute that is meant to succeed. It returns void because ASSERT leaves
    // a function with a bare return, and that ends only this helper, not the calling test.
    void LegeMaschineAn() {
        ASSERT_EQ(Lauf({"machine", "add", "--name", "Säge", "--kerf", "3", "--clamp", "30",
                        "--angle-from", "-60", "--angle-to", "60", "--db", db})
                      .code,
                  0);
    }

    // The sample order as the engine sees it after "Berechnung" with the database's machine.
    void BereiteVor(TAuftragsberechnung& erwartet) {
        // Opens the same k.sdb that the command used, so LegeMaschineAn has to come first. The
        // result is filled in through the reference because ASSERT needs a void function.
        ASSERT_NO_THROW(erwartet.LadeDatei(Beispiel));
        TDM dm(tmp.path(), "k.sdb");
        erwartet.Berechnung(dm.AktuelleMaschine(), 0, 0);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the file
    // cannot be read the object is empty, and the lookups in the tests then give 0, false or empty
    // lists.
    QJsonObject LiesJson() {
        QFile datei(json);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(datei.readAll()).object();
    }

    // Without a line break find gives npos, and substr then returns the whole text.
    std::string ErsteZeile(const std::string& text) { return text.substr(0, text.find('\n')); }

    // Has to stay the first member: the paths below are built from it in order of declaration. Its
    // destructor removes the directory with all files.
    QTemporaryDir tmp;
    std::string db = (tmp.path() + "/k.sdb").toStdString();
    QString auftrag = tmp.path() + "/Regal 1.kza";
    // Not handed to the command by the tests: it is where compute is expected to write by default,
    // beside the order and with the same base name.
    QString csv = tmp.path() + "/Regal 1.csv";
    QString json = tmp.path() + "/plan.json";
};

// Empty parts are kept, so a trailing ";" adds one empty field at the end. The column counts rely
// on that.
QStringList Felder(const QString& zeile) {
    return zeile.split(';');
}

// The plan itself is not fixed here. The CSV is compared with the JSON of the same run, and the
// pieces delivered with the order, so the test holds for whichever complete plan the search ends
// with.
TEST_F(Compute, CsvRowsMatchThePlanAndFulfilTheOrder) {
    LegeMaschineAn();
    ASSERT_TRUE(QFile::copy(Beispiel, auftrag));
    const TErgebnis e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--depth", "S",
                              "--max-time", "20", "--json", json.toStdString()});
    ASSERT_EQ(e.code, 0) << e.err;

    // What was ordered, in the engine's order of finished lengths.
    TAuftragsberechnung erwartet;
    BereiteVor(erwartet);
    const TAuftrag& job = *erwartet.Auftrag();

    const QJsonObject plan = LiesJson();
    EXPECT_TRUE(plan["tot_komplett"].toBool());

    const QStringList zeilen = LeseTextdatei(csv);
    ASSERT_GT(zeilen.size(), 5);
    const int n = job.anzprodl, m = job.anzfixl;
    const QStringList kopf = Felder(zeilen[3]);
    // Field 0 is the row number, 1 to n are the stock lengths, five further fields follow, then m
    // finished lengths, the rest and the empty field. With n = 3 and m = 2 that makes 13 fields:
    // pieces in 9 and 10, the rest in 11, the empty one in 12.
    ASSERT_EQ(kopf.size(), 1 + n + 5 + m + 2); // ... "Rest/LL", then the trailing ";"
    EXPECT_EQ(kopf[n + 6 + m], "Rest/LL");

    std::map<int, int> geliefert; // finished length -> pieces
    int staebe = 0;
    const QJsonArray muster = plan["patterns"].toArray();
    // Five heading lines precede the data, and each pattern of the plan has one row.
    ASSERT_EQ(zeilen.size() - 5, muster.size());
    for (int z = 5; z < zeilen.size(); ++z) {
        const QStringList f = Felder(zeilen[z]);
        const QJsonObject p = muster[f[0].toInt() - 1].toObject(); // "Nr." is the plan row
        // Counts from 1 like the CSV columns, so it serves directly as the field index of the bar
        // count.
        const int lager = p["stock_index"].toInt();
        // A pattern is cut from one stock length: that column holds the number of bars and the
        // others hold "X".
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(f[i], i == lager ? QString::number(p["count"].toInt()) : "X");
        const int anzahl = f[lager].toInt();
        staebe += anzahl;
        for (int j = 1; j <= m; ++j) {
            const int stueck = f[n + 5 + j].toInt();
            // A missing JSON key and an empty CSV field both read as 0, so a length the pattern
            // does not cut compares equal.
            EXPECT_EQ(stueck, p["pieces"].toObject()[QString::number(j)].toInt());
            // The pieces are per bar, so they are multiplied by the bars: 3 bars with 2 pieces
            // each deliver 6.
            geliefert[j] += anzahl * stueck;
        }
        // The JSON holds hundredths of a mm and the CSV mm, so 12345 there is 123.45 here.
        EXPECT_DOUBLE_EQ(f[n + 6 + m].toDouble(), p["hl_rest"].toInt() / 100.0);
    }
    EXPECT_EQ(staebe, plan["tot_hl"].toInt());
    // More pieces than ordered are allowed, fewer are not. A length that no row delivered is
    // created as 0 by the map and fails here.
    for (int j = 1; j <= m; ++j)
        EXPECT_GE(geliefert[j], job.fixORGanzahlen[j]) << "finished length " << j;
}

// The figures beside the totals: recomputed here from the JSON's own patterns.
TEST_F(Compute, JsonHoldsTheFiguresOfThePlan) {
    LegeMaschineAn();
    ASSERT_TRUE(QFile::copy(Beispiel, auftrag));
    // One iteration is enough, because the figures are recomputed from whatever plan comes out.
    const TErgebnis e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--depth", "S",
                              "--max-iter", "1", "--json", json.toStdString()});
    ASSERT_EQ(e.code, 0) << e.err;
    TAuftragsberechnung erwartet;
    BereiteVor(erwartet);
    const TAuftrag& job = *erwartet.Auftrag();
    const QJsonObject plan = LiesJson();
    const QJsonObject k = plan["figures"].toObject();

    std::map<int, int> staebe; // stock length (1/100 mm) -> bars
    int reste = 0;
    double resteMm = 0;
    for (const QJsonValue& v : plan["patterns"].toArray()) {
        const QJsonObject p = v.toObject();
        const int anzahl = p["count"].toInt();
        // Keyed by length, so patterns from two stock entries of the same length fall together, as
        // the figures are expected to list them.
        staebe[p["stock_length"].toInt()] += anzahl;
        // hl_rest is in hundredths of a mm and ber_rsl in mm, hence the division first: 97000 with
        // a ber_rsl of 30 gives 1000 mm.
        const double rest = p["hl_rest"].toInt() / 100.0 + static_cast<double>(job.ber_rsl);
        // The threshold itself still counts as reusable. The first condition keeps bars without
        // any rest out when the threshold is 0.
        if (rest > 0 && rest >= job.ber_waisttostock) {
            reste += anzahl;
            resteMm += anzahl * rest;
        }
    }
    double verbrauch = 0;
    int gesamt = 0;
    const QJsonArray lager = k["stock_used"].toArray();
    // Equal sizes together with the count check below mean that no length is missing from either
    // side. It has to run before the loop, since looking up an unknown length would add it to the
    // map.
    ASSERT_EQ(lager.size(), static_cast<int>(staebe.size()));
    for (const QJsonValue& v : lager) {
        const QJsonObject l = v.toObject();
        // Back to the hundredths used as map key: 6000 mm becomes 600000.
        const int laenge = static_cast<int>(l["stock_length_mm"].toDouble() * 100);
        EXPECT_EQ(l["count"].toInt(), staebe[laenge]) << laenge;
        EXPECT_DOUBLE_EQ(l["mm"].toDouble(), staebe[laenge] * laenge / 100.0);
        verbrauch += l["mm"].toDouble();
        gesamt += l["count"].toInt();
    }
    EXPECT_EQ(gesamt, plan["tot_hl"].toInt());
    EXPECT_EQ(k["cuts"].toInt(), plan["tot_sawcnt"].toInt());
    // tot_flmm is in hundredths of a mm in spite of its name, the figure is in mm.
    EXPECT_DOUBLE_EQ(k["finished_mm"].toDouble(), plan["tot_flmm"].toDouble() / 100);
    EXPECT_DOUBLE_EQ(k["consumed_mm"].toDouble(), verbrauch);
    EXPECT_NEAR(k["yield_percent"].toDouble(), 100 * k["finished_mm"].toDouble() / verbrauch,
                1e-9);
    EXPECT_GT(k["yield_percent"].toDouble(), 0);
    EXPECT_EQ(k["reusable_remnants"].toObject()["count"].toInt(), reste);
    EXPECT_NEAR(k["reusable_remnants"].toObject()["mm"].toDouble(), resteMm, 1e-6);
    // Scrap is what neither the finished pieces nor the reusable remnants account for: 6000 mm
    // consumed, 5000 finished and 900 reusable leave 100. The tolerance absorbs rounding from sums
    // built in a different order.
    EXPECT_NEAR(k["scrap_mm"].toDouble(), verbrauch - k["finished_mm"].toDouble() - resteMm, 1e-6);
}

TEST_F(Compute, RefusalsGiveTheMessageAndNoCsv) {
    // The order is valid at first, so the first two refusals can only come from the machine. Each
    // later step removes the earlier cause before it adds the next.
    ASSERT_TRUE(QFile::copy(Beispiel, auftrag));
    // An empty machine table.
    TErgebnis e = Lauf({"compute", auftrag.toStdString(), "--db", db});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(ErsteZeile(e.err), "Sie müssen zunächst eine Maschine anlegen!");

    LegeMaschineAn();
    e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--machine", "99"});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(ErsteZeile(e.err), "Es gibt keine Maschine mit der Nummer 99.");

    SchreibeTextdatei(auftrag, {"KEIN AUFTRAG"});
    e = Lauf({"compute", auftrag.toStdString(), "--db", db});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(ErsteZeile(e.err), "Die Auftragsdaten sind ungültig.");
    // One check covers all three calls, since nothing removes the file in between.
    EXPECT_FALSE(QFile::exists(csv));
}

// A plan that leaves pieces missing: exit code 3, "Auftrag nicht erfüllt!" and the reason on
// stderr, and the CSV only when the plan cuts a bar at all.
TEST_F(Compute, AnUnfulfilledOrderSaysWhyAndEndsWithThree) {
    LegeMaschineAn();
    // Becomes machine 2 after the fixture's machine 1, as the cases below name them. Its angle
    // range of 0 to 0 leaves only square cuts.
    ASSERT_EQ(Lauf({"machine", "add", "--name", "Kappsäge", "--kerf", "3", "--clamp", "30",
                    "--angle-from", "0", "--angle-to", "0", "--db", db})
                  .code,
              0);
    const QStringList regal = LeseTextdatei(Beispiel);
    // Returns a changed copy and leaves regal as it was, so the cases do not affect one another.
    // The numbers are list indexes from 0, so 19 replaces the 20th line, which must exist.
    const auto mit = [&](std::initializer_list<std::pair<int, QString>> zeilen) {
        QStringList z = regal;
        for (const auto& [nr, text] : zeilen)
            z[nr] = text;
        return z;
    };
    const struct {
        const char* name;
        QStringList zeilen;
        const char* maschine;
        std::string grund; // the second line of stderr, as a pattern
        // False only where no finished length fits on any bar, so that there is nothing to cut.
        bool csv;
    } faelle[] = {
        {"one piece too long", mit({{19, "12\t7000\tSteher"}}), "1",
         "Die Fixlänge 7000 mm ist länger als jede verwendbare Lagerlänge\\.", true},
        {"every piece too long",
         mit({{19, "12\t7000\tSteher"},
              {20, "24\t7100\tBoden"},
              {21, "8\t7200\tStrebe"},
              {23, "6\t7300\tLängsträger"},
              {24, "6\t7400\tQuerträger"}}),
         "1", "Die Fixlänge 7[0-9]00 mm ist länger als jede verwendbare Lagerlänge\\.", false},
        {"too little stock",
         mit({{15, "1\t6000\tFalse"}, {16, "0\t3000\tTrue"}, {17, "0\t6000\tTrue"}}), "1",
         "Es fehlen [0-9]+ Fixlängen mit zusammen [0-9.]+ mm: die Lagerlängen reichen nicht "
         "aus\\.",
         true},
        {"miter pieces on a square-cut saw",
         LeseTextdatei(QStringLiteral(KAVOZR_SOURCE_DIR "/data/Gelaender-Winkel.kza")), "2",
         "Die Fixlänge [0-9.]+ mm lässt sich auf dieser Maschine aus keiner Lagerlänge "
         "schneiden\\.",
         true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A CSV left by the case before would otherwise decide the last check of this one.
        QFile::remove(csv);
        SchreibeTextdatei(auftrag, fall.zeilen);
        const TErgebnis e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--machine",
                                  fall.maschine, "--depth", "S"});
        EXPECT_EQ(e.code, 3) << e.err;
        EXPECT_EQ(ErsteZeile(e.err), "Auftrag nicht erfüllt!");
        // MatchesRegex has to match the whole text, so after the first line there may be exactly
        // one reason and its line break.
        EXPECT_THAT(e.err.substr(e.err.find('\n') + 1), testing::MatchesRegex(fall.grund + "\n"));
        EXPECT_EQ(QFile::exists(csv), fall.csv);
    }
}

// The saw plan workbook in the layout that "ExcelFormat" of the settings file selects: only
// "Quendal", exactly, gives the customer's list of every piece to cut.
TEST_F(Compute, XlsxWritesTheLayoutTheSettingsSelect) {
    LegeMaschineAn();
    ASSERT_TRUE(QFile::copy(Beispiel, auftrag));
    const QString ini = tmp.path() + "/kavozr.ini";
    const QString xlsx = tmp.path() + "/plan.xlsx";
    const QStringList standard{"Optimierung", "Sägeplan"};
    struct Fall {
        const char* name;
        const char* excelFormat; // nullptr: no settings file
        QStringList blaetter;
    };
    for (const Fall& fall :
         {Fall{"no file", nullptr, standard}, Fall{"other case", "quendal", standard},
          Fall{"customer", "Quendal", {"Sägeplan"}}}) {
        SCOPED_TRACE(fall.name);
        // Keeps the cases independent of their order: one without a settings file must not find
        // that of another.
        QFile::remove(ini);
        // In the first case --ini names a file that does not exist, which must not be an error and
        // gives the standard layout.
        if (fall.excelFormat)
            SchreibeTextdatei(ini, {"[Optionen]", QString("ExcelFormat=") + fall.excelFormat});
        const TErgebnis e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--depth", "S",
                                  "--max-iter", "1", "--json", json.toStdString(), "--xlsx",
                                  xlsx.toStdString(), "--ini", ini.toStdString()});
        ASSERT_EQ(e.code, 0) << e.err;
        const test::XlsxLeser mappe(xlsx);
        EXPECT_EQ(mappe.Namen(), fall.blaetter);
        // Refers into mappe, so it is valid only within this pass of the loop.
        const test::XlsxBlatt& blatt = mappe.blaetter.front();
        if (fall.blaetter == standard) {
            // The first cell of the standard layout is the name of the machine stored by
            // LegeMaschineAn.
            EXPECT_EQ(blatt.Text(1, 1), "Säge");
            continue;
        }
        EXPECT_EQ(blatt.Zeile(1), (QStringList{"Lagerlänge Lfd Nr", "Lagerlänge", "Fixlänge", "ID",
                                               "Fixlänge Lfd Nr."}));
        QFile planDatei(json);
        ASSERT_TRUE(planDatei.open(QIODevice::ReadOnly));
        // Counts every single piece: a pattern with 3 bars, each with 2 pieces of one length and 1
        // of another, adds 9. Iterating the JSON object yields its values, here the pieces per
        // bar, and not its keys.
        int stuecke = 0;
        for (const QJsonValue p :
             QJsonDocument::fromJson(planDatei.readAll())["patterns"].toArray())
            for (const QJsonValue k : p["pieces"].toObject())
                stuecke += p["count"].toInt() * k.toInt();
        // Without this a sheet with only the heading would pass for a plan without pieces.
        EXPECT_GT(stuecke, 0);
        // One heading row, then one row per piece: 9 pieces end in row 10.
        EXPECT_EQ(blatt.LetzteZeile(), 1 + stuecke);
    }
}

// The LP stage runs first unless the option or the settings file says classic.
TEST_F(Compute, ClassicModeByOptionOrSettings) {
    LegeMaschineAn();
    ASSERT_TRUE(QFile::copy(Beispiel, auftrag));
    const QString ini = tmp.path() + "/kavozr.ini";
    struct Fall {
        const char* name;
        std::vector<std::string> option;
        const char* optimierung; // nullptr: no settings file
        const char* stufe;
    };
    // The last case shows that an unknown value in the settings is no error and leaves the LP
    // stage on.
    for (const Fall& fall : {Fall{"default", {}, nullptr, "lp"},
                             Fall{"option", {"--classic"}, nullptr, "classic"},
                             Fall{"settings", {}, "klassisch", "classic"},
                             Fall{"other value", {}, "schnell", "lp"}}) {
        SCOPED_TRACE(fall.name);
        QFile::remove(ini);
        if (fall.optimierung)
            SchreibeTextdatei(ini, {"[Optionen]", QString("Optimierung=") + fall.optimierung});
        std::vector<std::string> args{"compute", auftrag.toStdString(), "--db", db, "--depth",
                                      "S", "--max-iter", "1", "--json", json.toStdString(),
                                      "--ini", ini.toStdString()};
        // Appended at the end, so the same argument list serves the cases with and without the
        // option.
        args.insert(args.end(), fall.option.begin(), fall.option.end());
        const TErgebnis e = Lauf(args);
        ASSERT_EQ(e.code, 0) << e.err;
        QFile planDatei(json);
        ASSERT_TRUE(planDatei.open(QIODevice::ReadOnly));
        const QJsonObject plan = QJsonDocument::fromJson(planDatei.readAll()).object();
        EXPECT_TRUE(plan["tot_komplett"].toBool());
        EXPECT_EQ(plan["stage_of_best"].toString(), fall.stufe);
        // Only a plan from the LP stage carries a lower bound. The conversion to std::string makes
        // this compare text; two char pointers would compare addresses.
        EXPECT_EQ(plan.contains("lower_bound"), std::string(fall.stufe) == "lp");
    }
}

TEST_F(Compute, RefusalsWriteNoWorkbook) {
    ASSERT_TRUE(QFile::copy(Beispiel, auftrag));
    const std::string xlsx = (tmp.path() + "/plan.xlsx").toStdString();
    // The order is valid here, so the refusal comes from the empty machine table. The second call
    // then has a machine but no valid order.
    TErgebnis e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--xlsx", xlsx});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(ErsteZeile(e.err), "Sie müssen zunächst eine Maschine anlegen!");
    LegeMaschineAn();
    SchreibeTextdatei(auftrag, {"KEIN AUFTRAG"});
    e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--xlsx", xlsx});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(ErsteZeile(e.err), "Die Auftragsdaten sind ungültig.");
    // Checked once at the end for both calls, as no file is deleted in between.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(xlsx)));
    EXPECT_FALSE(QFile::exists(csv));
}

// A piece list replaces the order's finished lengths; a list with bad rows names them and
// nothing is computed.
TEST_F(Compute, PiecesFromAListReplaceTheOrdersFinishedLengths) {
    LegeMaschineAn();
    ASSERT_TRUE(QFile::copy(Beispiel, auftrag));
    const QString gut = tmp.filePath("teile.csv");
    // The lengths are listed ascending on purpose for the column checks below, where they appear
    // in descending order.
    SchreibeTextdatei(gut, {"Anzahl;Länge;ID", "4;1000;P", "2;1500;Q"});
    TErgebnis e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--depth", "S", "--max-time",
                        "20", "--json", json.toStdString(), "--pieces", gut.toStdString()});
    ASSERT_EQ(e.code, 0) << e.err;
    QFile planDatei(json);
    ASSERT_TRUE(planDatei.open(QIODevice::ReadOnly));
    const QJsonObject plan = QJsonDocument::fromJson(planDatei.readAll()).object();
    EXPECT_TRUE(plan["tot_komplett"].toBool());
    // tot_flmm is in hundredths of a mm: 4 × 1000 + 2 × 1500 = 7000 mm gives 700000. The sample
    // order's own pieces would change this sum.
    EXPECT_EQ(plan["tot_flmm"].toDouble(), (4 * 1000 + 2 * 1500) * 100);
    const QStringList zeilen = LeseTextdatei(csv);
    ASSERT_GT(zeilen.size(), 4);
    // The longer length comes first, whatever the order in the list, and the IDs in the next line
    // have to follow the same order: Q belongs to 1500 and P to 1000.
    EXPECT_THAT(zeilen[3].toStdString(), testing::EndsWith(";1500;1000;Rest/LL;"));
    EXPECT_THAT(zeilen[4].toStdString(), testing::EndsWith(";Q;P;"));

    // The successful run left a CSV. It has to go, or the checks below could not tell that the
    // refused runs wrote none.
    ASSERT_TRUE(QFile::remove(csv));
    const QString schlecht = tmp.filePath("schlecht.csv");
    SchreibeTextdatei(schlecht, {"Anzahl;Länge;ID", "x;1000;P", "2;1500;Q", "2;;R"});
    e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--pieces", schlecht.toStdString()});
    EXPECT_EQ(e.code, 1);
    // Lines are counted from 1 with the heading, so the bad rows are 2 and 4. Both are reported in
    // one run, and the valid row 3 between them is not mentioned.
    EXPECT_EQ(e.err, "Zeile 2: Die Stückzahl in Zeile 2 muss eine ganze Zahl ab 0 sein.\n"
                     "Zeile 4: In Zeile 4 fehlt die Länge.\n");
    EXPECT_FALSE(QFile::exists(csv));

    e = Lauf({"compute", auftrag.toStdString(), "--db", db, "--pieces",
              tmp.filePath("fehlt.csv").toStdString()});
    EXPECT_EQ(e.code, 1);
    EXPECT_THAT(e.err, testing::StartsWith("Die Datei "));
    EXPECT_FALSE(QFile::exists(csv));
}

TEST_F(Compute, UsageErrors) {
    // Only the first element spells out its type; the list type is deduced from it and the bare
    // braces convert to it. The test creates no a.kza, so code 2 instead of 1 shows that the
    // arguments are judged before the order file.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"compute"},
                                                 {"compute", "a.kza", "--depth", "X"},
                                                 {"compute", "a.kza", "--max-time", "-1"},
                                                 {"compute", "a.kza", "--csv"},
                                                 {"compute", "a.kza", "--xlsx"},
                                                 {"compute", "a.kza", "--pieces"}})
        EXPECT_EQ(Lauf(args).code, 2);
}

} // namespace
} // namespace kavozr
