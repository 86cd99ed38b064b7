/*
 * Computes sample orders with the built program, turns the PDF report back into text and compares
 * it with the order and with the JSON plan of the same run. A machine is first stored in a
 * temporary database, which the program then reads for its calculation. The order is also loaded
 * in-process to learn the identifiers the report must name. Pattern counts and yield are taken
 * from the JSON, so the comparison doesn't depend on which plan the search finds.
 */
#include "app/cli/Befehl.h"

#include "masterdata/DM.h"
#include "results/Auftragsberechnung.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace kavozr {
namespace {

const QString Cli = QStringLiteral(KAVOZR_BINARY_DIR "/bin/kavozr-cli");

// The parameter is the file name of a sample order in the source tree's data folder.
class SaegeplanPdf : public testing::TestWithParam<const char*> {
protected:
    // Runs the program, as a user does: drawing the PDF needs its own GUI application.
    int Fuehreaus(const QStringList& args) {
        QProcess prozess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points settings and data at the temporary directory, so that those of the user running
        // the tests neither influence the result nor get changed.
        env.insert("XDG_CONFIG_HOME", tmp.path() + "/config");
        env.insert("XDG_DATA_HOME", tmp.path() + "/data");
        prozess.setProcessEnvironment(env);
        prozess.start(Cli, args);
        // Waits up to five minutes, far beyond the five seconds given to the search.
        EXPECT_TRUE(prozess.waitForFinished(300000));
        fehler = QString::fromUtf8(prozess.readAllStandardError());
        return prozess.exitCode();
    }

    QString Text(const QString& pdf) {
        QProcess prozess;
        // "-layout" keeps text that stands side by side on one line, which the patterns below rely
        // on; the final "-" sends the text to standard output.
        prozess.start(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
        EXPECT_TRUE(prozess.waitForFinished(60000));
        return QString::fromUtf8(prozess.readAllStandardOutput());
    }

    QTemporaryDir tmp;
    // Needs tmp to be constructed first, so it must stay declared after it.
    QString db = tmp.path() + "/k.sdb";
    QString fehler;
};

// The report of a sample order names every piece of the order, heads each pattern with its
// number and bar count as the plan has them, and numbers its pages.
TEST_P(SaegeplanPdf, HoldsThePiecesCountsFiguresAndPageNumbers) {
    // A missing external tool skips the test instead of failing it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString auftrag = QStringLiteral(KAVOZR_SOURCE_DIR "/data/") + GetParam();
    std::ostringstream out, err;
    // Writes to the same database file that the separate process opens afterwards.
    ASSERT_EQ(cli::fuehreAus({"machine", "add", "--name", "Säge", "--kerf", "3", "--clamp", "30",
                              "--angle-from", "-60", "--angle-to", "60", "--db",
                              db.toStdString()},
                             out, err),
              0);
    const QString pdf = tmp.path() + "/plan.pdf", json = tmp.path() + "/plan.json";
    const int code = Fuehreaus({"compute", auftrag, "--db", db, "--csv", tmp.path() + "/plan.csv",
                                "--depth", "S", "--max-time", "5", "--json", json, "--pdf", pdf});
    // Exit code 3 is accepted beside 0; the report has to exist in both cases, and the error
    // output is shown for other codes.
    ASSERT_TRUE(code == 0 || code == 3) << fehler.toStdString();
    const QString text = Text(pdf);
    ASSERT_FALSE(text.isEmpty());

    TAuftragsberechnung erwartet;
    ASSERT_NO_THROW(erwartet.LadeDatei(auftrag));
    TDM dm(tmp.path(), "k.sdb");
    erwartet.Berechnung(dm.AktuelleMaschine(), 0, 0);
    const TAuftrag& job = *erwartet.Auftrag();
    // Piece entries are counted from 1, so the last index is anzfixl itself.
    for (int j = 1; j <= job.anzfixl; ++j)
        EXPECT_TRUE(text.contains(QString::fromStdString(job.fixOrgIDS[j])))
            << job.fixOrgIDS[j];
    EXPECT_TRUE(text.contains(QString::fromStdString(job.ber_abez)));
    // The order's file, beside the finished length of the figures' column; a long path is
    // shortened in its middle.
    const auto datei =
        QRegularExpression(QStringLiteral(R"(Datei\s+(\S.*\S)\s+Summe verplanter FL)")).match(text);
    ASSERT_TRUE(datei.hasMatch());
    // The slash in front makes sure the whole file name is there and not just its end.
    EXPECT_TRUE(datei.captured(1).endsWith(QLatin1Char('/') + QString::fromUtf8(GetParam())))
        << datei.captured(1).toStdString();

    QFile planDatei(json);
    ASSERT_TRUE(planDatei.open(QIODevice::ReadOnly));
    const QJsonObject plan = QJsonDocument::fromJson(planDatei.readAll()).object();
    const QJsonArray muster = plan["patterns"].toArray();
    std::map<int, int> anzahlen; // pattern number -> bars, as the report heads them
    const QRegularExpression kopf(QStringLiteral(R"(Stab\s+(\d+)\s+Lagerlänge\s+\S+\s+mm\s+Anzahl\s+(\d+))"));
    for (auto treffer = kopf.globalMatch(text); treffer.hasNext();) {
        const auto m = treffer.next();
        anzahlen[m.captured(1).toInt()] = m.captured(2).toInt();
    }
    // Has to come before the loop: operator[] would add a missing number with count 0. As the map
    // holds each number once, a heading repeated on a further page doesn't disturb the size.
    ASSERT_EQ(anzahlen.size(), static_cast<std::size_t>(muster.size()));
    // The JSON array starts at 0, the report's pattern numbers at 1.
    for (int i = 0; i < muster.size(); ++i)
        EXPECT_EQ(anzahlen[i + 1], muster[i].toObject()["count"].toInt()) << i;

    // The yield as the plan's figures give it, to two decimals in the program's locale.
    const QRegularExpression ausbeute(QStringLiteral(R"(Ausbeute\s+(\S+) %)"));
    const auto gefunden = ausbeute.match(text);
    ASSERT_TRUE(gefunden.hasMatch());
    EXPECT_EQ(gefunden.captured(1),
              QLocale::system().toString(plan["figures"].toObject()["yield_percent"].toDouble(), 'f', 2));

    const auto seiten = QRegularExpression(QStringLiteral(R"(Seite (\d+) von (\d+))")).globalMatch(text);
    int gezaehlt = 0, angegeben = 0;
    for (auto treffer = seiten; treffer.hasNext();) {
        const auto m = treffer.next();
        // Page numbers must run 1, 2, 3 without a gap or repeat, in the order of the text.
        EXPECT_EQ(m.captured(1).toInt(), ++gezaehlt);
        angegeben = m.captured(2).toInt();
    }
    EXPECT_GE(gezaehlt, 1);
    // The total kept is the one printed on the last page.
    EXPECT_EQ(gezaehlt, angegeben);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SaegeplanPdf,
                         testing::Values("Regal-Rundstahl.kza", "Gestell-Vierkantrohr.kza",
                                         "Gelaender-Winkel.kza", "Treppe-U-Profil.kza"));

} // namespace
} // namespace kavozr
