/*
 * Runs the stock actions and the booking of a plan through cli::fuehreAus against a real database
 * in a temporary directory. Lauf appends the database to the arguments, Stock puts the action
 * group in front and passes on to Lauf, and Liste returns the whole store as text for comparisons
 * before and after. PlanBuchen builds on these helpers: it prepares an order and a machine, lets
 * compute book its plan and compares the store with what the JSON plan implies. Refused calls are
 * checked against the bytes of the database file, so even a change that the list does not show
 * would be noticed.
 */
#include "app/cli/Befehl.h"

#include "../masterdata/Datenbanklesen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace kavozr {
namespace {

class LagerBefehl : public testing::Test {
protected:
    struct TErgebnis {
        int code;
        std::string out, err;
    };

    TErgebnis Lauf(std::vector<std::string> args) {
        // Takes args by value so that the addition stays local; the callers' lists do not contain
        // --db.
        args.insert(args.end(), {"--db", db});
        std::ostringstream out, err;
        const int code = cli::fuehreAus(args, out, err);
        return {code, out.str(), err.str()};
    }

    TErgebnis Stock(std::vector<std::string> args) {
        args.insert(args.begin(), "stock");
        return Lauf(std::move(args));
    }

    // One line per entry with eleven fields separated by tabs: number, profile, four dimensions,
    // length, count, remnant flag, order and date. Dimensions the profile does not have appear as
    // 0.
    std::string Liste() {
        const TErgebnis e = Stock({"list"});
        EXPECT_EQ(e.code, 0) << e.err;
        return e.out;
    }

    // Must stay ahead of db, which is built from its path.
    QTemporaryDir tmp;
    std::string db = (tmp.path() + "/k.sdb").toStdString();
};

TEST_F(LagerBefehl, AnlegenAendernLoeschen) {
    // On success add prints only the new entry's number, which set and delete take as their
    // argument.
    EXPECT_EQ(Stock({"add", "--profile", "4", "--dims", "40x30x2.5", "--length", "6000",
                     "--count", "12"})
                  .out,
              "1\n");
    EXPECT_EQ(Stock({"add", "--profile", "1", "--dims", "20", "--length", "2450.5", "--count",
                     "2", "--remnant", "--order", "Regal", "--date", "2026-12-01"})
                  .out,
              "2\n");
    EXPECT_EQ(Liste(), "1\t4\t40\t30\t2.5\t0\t6000\t12\t0\t\t\n"
                       "2\t1\t20\t0\t0\t0\t2450.5\t2\t1\tRegal\t2026-12-01\n");
    EXPECT_EQ(Stock({"list", "--profile", "1"}).out,
              "2\t1\t20\t0\t0\t0\t2450.5\t2\t1\tRegal\t2026-12-01\n");
    // Dimensions have to match exactly: the stored wall is 2.5, not 3. Finding nothing gives an
    // empty list and no error.
    EXPECT_EQ(Stock({"list", "--profile", "4", "--dims", "40x30x3"}).out, "");

    // Only the named fields change: --stock clears the remnant flag, the empty --order removes the
    // text, and the date stays.
    const TErgebnis s = Stock({"set", "2", "--stock", "--count", "5", "--order", ""});
    EXPECT_EQ(s.code, 0) << s.err;
    // The new profile has two dimensions, so the former third one, 2.5, has to become 0.
    EXPECT_EQ(Stock({"set", "1", "--profile", "2", "--dims", "40x40"}).code, 0);
    EXPECT_EQ(Liste(), "1\t2\t40\t40\t0\t0\t6000\t12\t0\t\t\n"
                       "2\t1\t20\t0\t0\t0\t2450.5\t5\t0\t\t2026-12-01\n");
    // The remaining entry keeps its number 2; numbers do not move up.
    EXPECT_EQ(Stock({"delete", "1"}).code, 0);
    EXPECT_EQ(Liste(), "2\t1\t20\t0\t0\t0\t2450.5\t5\t0\t\t2026-12-01\n");
}

const std::string Auftragsmeldung = "Der Auftrag darf höchstens 50 Zeichen lang sein und keine "
                                    "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten.";

TEST_F(LagerBefehl, FalscheAufrufeAendernNichts) {
    // Entry 1 must exist, so that the set calls below fail because of their values and not because
    // of the number. It also shows that a plain add is no booking: undo still finds nothing to
    // take back.
    ASSERT_EQ(Stock({"add", "--profile", "1", "--dims", "20", "--length", "6000", "--count", "3"})
                  .code,
              0);
    const QByteArray vorher = test::DateiInhalt(QString::fromStdString(db));
    // Code 1 goes with a message about a value, code 2 with the usage text for actions or options
    // that do not fit together.
    const struct {
        std::vector<std::string> args;
        int code;
        std::string meldung; // the first line of stderr; empty: the usage
    } faelle[] = {
        {{"add", "--dims", "20", "--length", "6000", "--count", "1"},
         1,
         "Sie müssen ein Profil angeben."},
        {{"add", "--profile", "4", "--dims", "40x30", "--length", "6000", "--count", "1"},
         1,
         "Das Profil Vierkantrohr hat 3 Abmessungen."},
        {{"add", "--profile", "1", "--dims", "zwanzig", "--length", "6000", "--count", "1"},
         1,
         "Die Abmessung 1 ist keine Zahl."},
        {{"add", "--profile", "1", "--dims", "20", "--length", "6000.001", "--count", "1"},
         1,
         "Die Länge darf nur zwei Nachkommastellen umfassen."},
        {{"add", "--profile", "1", "--dims", "20", "--length", "0", "--count", "1"},
         1,
         "Die Länge muss größer als 0 und höchstens 100000 mm sein."},
        {{"add", "--profile", "1", "--dims", "20", "--length", "6000", "--count", "-2"},
         1,
         "Die Anzahl muss eine ganze Zahl von 0 bis 1000000 sein."},
        {{"add", "--profile", "1", "--dims", "20", "--length", "6000", "--date", "1.2.2026"},
         1,
         "Das Datum muss leer sein oder die Form JJJJ-MM-TT haben."},
        {{"set", "1", "--remnant", "--order", "Regal\t2"}, 1, Auftragsmeldung},
        {{"set", "1", "--remnant", "--order", "Regal\n2"}, 1, Auftragsmeldung},
        {{"set", "1", "--remnant", "--order", "Regal\r"}, 1, Auftragsmeldung},
        {{"set", "1", "--remnant", "--order", "\x1b[31mRegal"}, 1, Auftragsmeldung},
        {{"set", "1", "--remnant", "--order", std::string(50, 'R') + "ä"}, 1, Auftragsmeldung},
        {{"set", "1", "--remnant", "--date", "2026-12-01\t"},
         1,
         "Das Datum muss leer sein oder die Form JJJJ-MM-TT haben."},
        {{"set", "7", "--count", "1"}, 1, "Es gibt keinen Lagereintrag mit der Nummer 7."},
        {{"set", "x", "--count", "1"}, 1, "'x' ist kein gültiger Integerwert"},
        {{"delete", "9"}, 1, "Es gibt keinen Lagereintrag mit der Nummer 9."},
        {{"undo"}, 1, "Es gibt keine Lagerbuchung, die zurückgenommen werden kann."},
        {{"add", "--remnant", "--stock"}, 2, ""},
        {{"list", "--count", "1"}, 2, ""},
        {{"list", "--dims", "20"}, 2, ""},
        {{"delete"}, 2, ""},
        {{"undo", "--count", "1"}, 2, ""},
        {{"move", "1"}, 2, ""},
        {{"add", "--colour", "rot"}, 2, ""},
    };
    for (const auto& fall : faelle) {
        const TErgebnis e = Stock(fall.args);
        const std::string aufruf = fall.args[0] + " " + fall.args.back();
        EXPECT_EQ(e.code, fall.code) << aufruf << ": " << e.err;
        // Only the beginning is compared, because the usage text continues after this.
        const std::string erwartet = fall.meldung.empty() ? "usage: kavozr-cli stock" : fall.meldung;
        EXPECT_EQ(e.err.substr(0, erwartet.size()), erwartet) << aufruf;
        EXPECT_EQ(e.out, "") << aufruf;
    }
    // Compared once after all cases. If it fails, some call wrote to the database, but not which
    // one is known.
    EXPECT_EQ(test::DateiInhalt(QString::fromStdString(db)), vorher);
}

// Rows stored before texts were checked keep the list one line of tab-separated fields per
// row, and no escape sequence reaches the terminal.
TEST_F(LagerBefehl, ListeZeigtSteuerzeichenAlsLeerzeichen) {
    // 49 letters and "ä" make 50 characters but 51 bytes in UTF-8. That add accepts them shows
    // that the limit counts characters; one more is refused in the test above.
    ASSERT_EQ(Stock({"add", "--profile", "1", "--dims", "20", "--length", "6000", "--count", "3",
                     "--remnant", "--order", std::string(49, 'R') + "ä"})
                  .code,
              0);
    // Written directly to the database, since the command itself refuses such texts. QChar(0x9b)
    // is joined separately because in "\x9bB" the B would be read as another hex digit.
    test::SchreibeAmProgrammVorbei(
        QString::fromStdString(db), "UPDATE LAGER SET AUFTRAG = ?, DATUM = ?",
        {QString("Regal\t2\x1b[2J\r\n") + QChar(0x9b) + "B", "2026-12-01\x1b"});
    // Each control character turns into exactly one space, so \r, \n and 0x9b give three before
    // the B. The "[2J" consists of printable characters and stays.
    EXPECT_EQ(Liste(), "1\t1\t20\t0\t0\t0\t6000\t3\t1\tRegal 2 [2J   B\t2026-12-01 \n");
}

TEST_F(LagerBefehl, HilfeNenntDieAktionen) {
    std::ostringstream out, err;
    // Called without the helpers and so without --db: the help needs no database.
    EXPECT_EQ(cli::fuehreAus({"stock", "--help"}, out, err), 0);
    for (const char* wort : {"list", "add", "set", "delete", "undo", "--remnant", "--dims"})
        EXPECT_NE(out.str().find(wort), std::string::npos) << wort;
}

class PlanBuchen : public LagerBefehl {
protected:
    void SetUp() override {
        // The sample order with its threshold "Reste zurück ins Lager ab" lowered from 1000 to
        // 100 mm, so that its plan has remnants to book.
        QFile beispiel(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza");
        // Opened without text mode, so the line ends stay \r\n as the pattern below expects them.
        ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
        QByteArray inhalt = beispiel.readAll();
        const QByteArray schwelle = "Regal-Rundstahl\r\n0\r\n1000\r\n";
        // replace does nothing when the pattern is absent. Without this check a changed sample
        // would keep its threshold of 1000 unnoticed.
        ASSERT_TRUE(inhalt.contains(schwelle));
        inhalt.replace(schwelle, "Regal-Rundstahl\r\n0\r\n100\r\n");
        QFile kopie(auftrag);
        ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
        kopie.write(inhalt);
        // Makes sure the content is on disk before compute opens the file.
        kopie.close();
        // The clamp of 30 mm comes back as the 3000 hundredths in the booking test; the two have
        // to be changed together.
        ASSERT_EQ(Lauf({"machine", "add", "--name", "Säge", "--kerf", "3", "--clamp", "30"}).code,
                  0);
    }

    TErgebnis Compute() {
        return Lauf({"compute", auftrag.toStdString(), "--depth", "S", "--max-time", "20",
                     "--json", json.toStdString(), "--book"});
    }

    // Bars of each length (hundredths of a mm) the store holds of the order's profile
    // (Rundstahl 20).
    std::map<int, int> Bestand() const {
        // Entries of the same length add up: 20 bars and 5 remnants of 6000 mm give 25 under the
        // key 600000. Rounding is needed because a product such as 2450.5 * 100 need not be exact
        // in floating point.
        std::map<int, int> staebe;
        for (const auto& z : test::LiesZeilen(QString::fromStdString(db),
                                              "select LAENGE, ANZAHL from LAGER where PROFIL = 1 "
                                              "and ABM1 = 20"))
            staebe[qRound(z[0].toDouble() * 100)] += z[1].toInt();
        return staebe;
    }

    // The base class is constructed first, so tmp already exists here.
    QString auftrag = tmp.path() + "/Regal.kza";
    QString json = tmp.path() + "/plan.json";
};

TEST_F(PlanBuchen, ErfuellterPlanNimmtStaebeUndLegtResteZurueck) {
    // The order holds 20 × 6000, 10 × 3000 (priority) and 5 × 6000 (priority); the store has
    // them all, and more of another profile that stays untouched.
    for (const auto& zeile : std::vector<std::vector<std::string>>{
             {"--length", "6000", "--count", "20"},
             {"--length", "3000", "--count", "10", "--remnant"},
             {"--length", "6000", "--count", "5", "--remnant"}}) {
        std::vector<std::string> args{"add", "--profile", "1", "--dims", "20"};
        args.insert(args.end(), zeile.begin(), zeile.end());
        ASSERT_EQ(Stock(args).code, 0);
    }
    ASSERT_EQ(Stock({"add", "--profile", "1", "--dims", "25", "--length", "6000", "--count", "9"})
                  .code,
              0);
    // Taken after the last add, so that undo can be compared with the state just before the
    // booking.
    const std::string vorher = Liste();
    const std::map<int, int> bestandVorher = Bestand();

    const TErgebnis e = Compute();
    ASSERT_EQ(e.code, 0) << e.err;
    EXPECT_NE(e.out.find("Entnommen: "), std::string::npos) << e.out;

    QFile planDatei(json);
    ASSERT_TRUE(planDatei.open(QIODevice::ReadOnly));
    const QJsonObject plan = QJsonDocument::fromJson(planDatei.readAll()).object();
    ASSERT_TRUE(plan["tot_komplett"].toBool());
    // What the plan cuts, and its remnants with the clamping remnant from 100 mm on (the
    // order's threshold).
    std::map<int, int> erwartet = bestandVorher;
    int reste = 0;
    for (const QJsonValue& m : plan["patterns"].toArray()) {
        const QJsonObject muster = m.toObject();
        const int anzahl = muster["count"].toInt();
        // Both sides use hundredths of a mm, so the plan's stock_length is the map key without
        // conversion.
        erwartet[muster["stock_length"].toInt()] -= anzahl;
        // The plan's rest does not include the clamped 30 mm, which is 3000 hundredths. A rest of
        // 7000 gives 10000 and just reaches the threshold of 100 mm; 6999 stays below and is not
        // booked.
        const int rest = muster["hl_rest"].toInt() + 3000;
        if (rest >= 10000) {
            erwartet[rest] += anzahl;
            reste += anzahl;
        }
    }
    // Without a remnant in the plan the checks on remnants would pass without testing anything.
    ASSERT_GT(reste, 0);
    // A length used up completely counts as equal whether the store keeps an entry with 0 or none
    // at all.
    std::erase_if(erwartet, [](const auto& e) { return e.second == 0; });
    std::map<int, int> nachher = Bestand();
    std::erase_if(nachher, [](const auto& e) { return e.second == 0; });
    EXPECT_EQ(nachher, erwartet);
    // Booked remnants carry the name from inside the order, not that of the file Regal.kza. The
    // priority bars added above have no order name and so do not count. coalesce turns the NULL
    // that sum gives for no rows into 0.
    EXPECT_EQ(test::LiesZeilen(QString::fromStdString(db),
                               "select coalesce(sum(ANZAHL), 0) from LAGER where REST = 1 and "
                               "AUFTRAG = 'Regal-Rundstahl'")[0][0]
                  .toInt(),
              reste);
    EXPECT_EQ(test::LiesZeilen(QString::fromStdString(db),
                               "select count(*) from LAGER where ABM1 = 25 and ANZAHL = 9")[0][0]
                  .toInt(),
              1);

    ASSERT_EQ(Stock({"undo"}).code, 0);
    // The text includes the entry numbers, so undo has to bring back the same entries and not just
    // equal amounts.
    EXPECT_EQ(Liste(), vorher);
}

TEST_F(PlanBuchen, ZuWenigImLagerBuchtNichtsUndSchreibtNichts) {
    ASSERT_EQ(Stock({"add", "--profile", "1", "--dims", "20", "--length", "6000", "--count", "1"})
                  .code,
              0);
    // Taken after the machine and the bar were stored, so any difference stems from compute.
    const QByteArray vorher = test::DateiInhalt(QString::fromStdString(db));
    const TErgebnis e = Compute();
    EXPECT_EQ(e.code, 1);
    // rfind with position 0 only looks at the start of the text, so the message has to be the
    // first thing on stderr.
    EXPECT_EQ(e.err.rfind("Im Lager fehlen ", 0), 0u) << e.err;
    EXPECT_EQ(test::DateiInhalt(QString::fromStdString(db)), vorher);
    // The missing bars have to be noticed before the CSV is written, not only when booking.
    EXPECT_FALSE(QFile::exists(tmp.path() + "/Regal.csv"));
}

} // namespace
} // namespace kavozr
