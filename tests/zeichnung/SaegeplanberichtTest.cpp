// The saw plan report of small hand-built plans, written to a PDF and read back with poppler's
// pdftotext. A test whose tool is missing skips.

#include "zeichnung/Saegeplanbericht.h"

#include "../results/Ergebnisrahmen.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kavozr::test {
namespace {

// The report's text, laid out as on the page.
QString Berichtstext(const TErgebnisanzeige& anzeige) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("saegeplan.pdf"));
    {
        QPdfWriter schreiber(pdf);
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        DruckeSaegeplan(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(),
                        {QStringLiteral("S"), QStringLiteral("16.12.26")}, schreiber);
    }
    QProcess leser;
    leser.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(leser.waitForFinished(60000));
    return QString::fromUtf8(leser.readAllStandardOutput());
}

class Saegeplanbericht : public testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "tool missing: pdftotext";
    }
};

// The output tray of each piece per pattern, as the report's piece tables give them.
using Ablagen = std::vector<std::map<QString, QString>>;

Ablagen GelesenAblagen(const QString& text) {
    const QRegularExpression kopf(QStringLiteral(R"(^\s*Stab\s+\d+\s+Lagerlänge)"));
    // ID, length, both angles, per bar, total, tray.
    const QRegularExpression teil(
        QStringLiteral(R"(^\s*(\S+)\s+\S+ mm\s+\S+\s*°\s+\S+\s*°\s+\d+\s+\d+\s+(\S+)\s*$)"));
    Ablagen gelesen;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        if (kopf.match(zeile).hasMatch())
            gelesen.emplace_back();
        else if (const auto t = teil.match(zeile); t.hasMatch() && !gelesen.empty())
            gelesen.back()[t.captured(1)] = t.captured(2);
    }
    return gelesen;
}

// Each piece goes into the tray the saw plan assigns: lengths of one pattern into different
// trays, a tray taken anew once its length is cut, none ("–") once the trays run out.
TEST_F(Saegeplanbericht, EachPieceNamesItsOutputTray) {
    struct Fall {
        const char* name;
        std::vector<Fertig> fertig;
        int ablagen;
        std::vector<Muster> muster;
        Ablagen erwartet;
    };
    const Fall faelle[] = {
        {"two bars fill both trays and free them after the pattern",
         {{1500, 6, "A"}, {800, 2, "B"}, {1000, 2, "C"}, {500, 2, "D"}},
         2,
         {{1, 2, {{1, 3}, {2, 1}}}, {1, 2, {{3, 1}, {4, 1}}}},
         {{{"A", "1"}, {"B", "2"}}, {{"C", "1"}, {"D", "2"}}}},
        {"a length keeps its tray until its quantity is cut",
         {{1500, 3, "A"}, {800, 1, "B"}, {1000, 1, "C"}},
         2,
         {{1, 1, {{1, 1}, {2, 1}}}, {1, 1, {{1, 1}, {3, 1}}}},
         {{{"A", "1"}, {"B", "2"}}, {{"A", "1"}, {"C", "2"}}}},
        {"one tray takes the lengths of a single bar one after the other",
         {{1500, 1, "A"}, {800, 1, "B"}, {1000, 1, "C"}},
         1,
         {{1, 1, {{1, 1}, {2, 1}}}, {2, 1, {{3, 1}}}},
         {{{"A", "1"}, {"B", "1"}}, {{"C", "1"}}}},
        {"a single tray runs out",
         {{1500, 4, "A"}, {800, 4, "B"}},
         1,
         {{1, 1, {{1, 1}, {2, 1}}}, {1, 1, {{1, 1}}}},
         {{{"A", "1"}, {"B", "–"}}, {{"A", "–"}}}},
    };
    for (const Fall& f : faelle) {
        Ergebnisrahmen r(Auftrag({{6000, 5}, {4000, 3}}, f.fertig));
        r.a->ber_ablageplaetze = f.ablagen - 1;
        r.lauf.cb_ablageplaetze.ItemIndex = f.ablagen - 1;
        r.Zeige(Staebe(*r.a, f.muster));
        EXPECT_EQ(GelesenAblagen(Berichtstext(r.anzeige)), f.erwartet) << f.name;
    }
}

// The header names the order's file as the job has it, and nothing for an order never saved.
TEST_F(Saegeplanbericht, TheHeaderNamesTheOrdersFile) {
    for (const char* datei : {"/auftraege/Regal.kza", ""}) {
        Ergebnisrahmen r(Auftrag({{6000, 5}}, {{1500, 6, "A1"}}));
        r.a->ber_datei = datei;
        r.Zeige(Liste(Stab(*r.a, 1, 1, {{1, 3}})));
        const QString text = Berichtstext(r.anzeige);
        // Beside it in the figures' column: the finished length.
        const auto zeile =
            QRegularExpression(QStringLiteral(R"(Datei(.*)Summe verplanter FL)")).match(text);
        ASSERT_TRUE(zeile.hasMatch()) << datei;
        EXPECT_EQ(zeile.captured(1).trimmed(), QString::fromUtf8(datei));
    }
}

} // namespace
} // namespace kavozr::test
