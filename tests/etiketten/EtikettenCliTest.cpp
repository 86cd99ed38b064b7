// kavozr-cli compute --labels as a process, on the sample orders: the PDF read back with
// poppler's pdftotext, pdfinfo and pdftoppm and with zbar's zbarimg. A test whose tool is
// missing skips.

#include "app/cli/Befehl.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace kavozr {
namespace {

const QString Cli = QStringLiteral(KAVOZR_BINARY_DIR "/bin/kavozr-cli");

// Runs a program; its standard output, or nothing when it fails.
std::optional<QString> Lauf(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(-1) || prozess.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    const QString ausgabe = QString::fromUtf8(prozess.readAllStandardOutput());
    // compute ends with 3 when a plan falls short of the order, but writes its files.
    if (prozess.exitCode() != 0 && prozess.exitCode() != 3) {
        ADD_FAILURE() << programm.toStdString() << ": "
                      << prozess.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return ausgabe;
}

class Etiketten : public testing::Test {
protected:
    void SetUp() override {
        for (const char* werkzeug : {"pdftotext", "pdfinfo", "pdftoppm", "zbarimg"})
            if (QStandardPaths::findExecutable(QLatin1String(werkzeug)).isEmpty())
                GTEST_SKIP() << "tool missing: " << werkzeug;
        ASSERT_TRUE(QFile::exists(Cli)) << "kavozr-cli belongs to the same build";
        std::ostringstream out, err;
        ASSERT_EQ(cli::fuehreAus({"machine", "add", "--name", "Säge", "--kerf", "3", "--clamp",
                                  "30", "--angle-from", "-60", "--angle-to", "60", "--db",
                                  db.toStdString()},
                                 out, err),
                  0)
            << err.str();
    }

    // Computes the sample order with the settings file's label sheet into pdf and json.
    void Rechne(const QString& auftrag, const QString& ini = {}) {
        const QString kopie = tmp.filePath(QFileInfo(auftrag).fileName());
        QFile::remove(kopie);
        ASSERT_TRUE(QFile::copy(auftrag, kopie));
        ASSERT_TRUE(Lauf(Cli, {"compute", kopie, "--db", db, "--depth", "S", "--max-iter", "1",
                               "--json", json, "--labels", pdf, "--ini",
                               ini.isEmpty() ? tmp.filePath("leer.ini") : ini}));
    }

    // The pieces the plan of the JSON file cuts.
    int Stuecke() const {
        QFile datei(json);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        int stuecke = 0;
        const QJsonObject plan = QJsonDocument::fromJson(datei.readAll()).object();
        for (const QJsonValue& v : plan["patterns"].toArray()) {
            const QJsonObject muster = v.toObject();
            for (const QJsonValue& n : muster["pieces"].toObject())
                stuecke += muster["count"].toInt() * n.toInt();
        }
        return stuecke;
    }

    // Every label says "Stab" and its bar number once.
    static int Etikettenzahl(const QString& text) {
        return static_cast<int>(text.count(QRegularExpression(QStringLiteral("Stab \\d+"))));
    }

    int Seiten() const {
        const auto info = Lauf(QStringLiteral("pdfinfo"), {pdf});
        const auto treffer = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(*info);
        return treffer.captured(1).toInt();
    }

    QString Ini(const QString& inhalt) {
        const QString pfad = tmp.filePath(QStringLiteral("etiketten.ini"));
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt.toUtf8());
        return pfad;
    }

    QTemporaryDir tmp;
    QString db = tmp.filePath(QStringLiteral("k.sdb"));
    QString json = tmp.filePath(QStringLiteral("plan.json"));
    QString pdf = tmp.filePath(QStringLiteral("etiketten.pdf"));
};

QStringList Beispielauftraege() {
    QStringList pfade;
    const QDir daten(QStringLiteral(KAVOZR_SOURCE_DIR "/data"));
    for (const QString& name : daten.entryList({QStringLiteral("*.kza")}))
        pfade << daten.filePath(name);
    return pfade;
}

TEST_F(Etiketten, OneLabelPerPieceOfEverySampleOrder) {
    const QStringList auftraege = Beispielauftraege();
    ASSERT_GE(auftraege.size(), 4);
    for (const QString& auftrag : auftraege) {
        Rechne(auftrag);
        const int stuecke = Stuecke();
        EXPECT_GT(stuecke, 0) << auftrag.toStdString();
        EXPECT_EQ(Etikettenzahl(*Lauf(QStringLiteral("pdftotext"), {pdf, "-"})), stuecke)
            << auftrag.toStdString();
        EXPECT_EQ(Seiten(), (stuecke + 23) / 24) << auftrag.toStdString();
    }
}

TEST_F(Etiketten, TheSettingsSetTheLabelsPerPage) {
    Rechne(Beispielauftraege().front(),
           Ini(QStringLiteral("[Etiketten]\nSpalten=2\nZeilen=5\nBreite=100\nHoehe=55\n")));
    const int stuecke = Stuecke();
    ASSERT_GT(stuecke, 10);
    EXPECT_EQ(Seiten(), (stuecke + 9) / 10);
    const QString ersteSeite = *Lauf(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
    EXPECT_EQ(Etikettenzahl(ersteSeite), 10);
}

// One label per page: the barcode of each of the first pages decodes to the ID printed above
// it, the page's first line.
TEST_F(Etiketten, TheBarcodeDecodesToTheIdOfItsLabel) {
    Rechne(Beispielauftraege().front(),
           Ini(QStringLiteral("[Etiketten]\nSpalten=1\nZeilen=1\nRandLinks=20\nRandOben=20\n")));
    ASSERT_EQ(Seiten(), Stuecke());
    for (int seite = 1; seite <= 3; ++seite) {
        const QString s = QString::number(seite);
        const QString text = *Lauf(QStringLiteral("pdftotext"), {"-f", s, "-l", s, pdf, "-"});
        const QString id = text.section(QLatin1Char('\n'), 0, 0).trimmed();
        ASSERT_FALSE(id.isEmpty());
        const QString bild = tmp.filePath(QStringLiteral("seite"));
        ASSERT_TRUE(Lauf(QStringLiteral("pdftoppm"),
                         {"-r", "300", "-f", s, "-l", s, "-png", "-singlefile", pdf, bild}));
        const auto gelesen = Lauf(QStringLiteral("zbarimg"), {"-q", bild + ".png"});
        ASSERT_TRUE(gelesen) << "page " << seite;
        EXPECT_EQ(gelesen->trimmed(), QStringLiteral("CODE-128:") + id) << "page " << seite;
    }
}

} // namespace
} // namespace kavozr
