/*
 * Checks which workbook layout an export picks, when it refuses, and what a failed write leaves on
 * disk. Cases that write a workbook put a job on an Ergebnisrahmen, show a hand-made pattern with
 * Zeige and hand the display's job, plan and figures to an export function. The xlsx is then read
 * back, and the sheet names tell the layouts apart: one sheet for the customer layout, two for the
 * standard one.
 */
#include "results/ExcelExport.h"

#include "Ergebnisrahmen.h"
#include "ExcelTestmappe.h"
#include "base/Fehler.h"
#include "results/ExcelMappe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kavozr::test {
namespace {

// Patterns name lengths by position, counted from 1. Two bars of {{1, 3}, {2, 1}} meet this order
// exactly: 2 x 3 = 6 pieces of 1500 and 2 x 1 = 2 pieces of 800.
std::unique_ptr<TAuftrag> Beispiel() {
    return Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, "A1"}, {800, 2, "A2"}});
}

// Without the Text flag the bytes reach the disk as given, so the CRLF case keeps its line ends. A
// failed ASSERT leaves this helper alone, and the caller runs on. The QFile destructor closes the
// file, so its content is complete on return.
void SchreibeIni(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

TEST(ExcelExport, OnlyExactlyQuendalInSectionOptionenSelectsTheCustomerLayout) {
    const QStringList standard = {"Optimierung", "Sägeplan"};
    const QStringList kunde = {"Sägeplan"};
    struct Fall {
        const char* ini; // nullptr: no file
        QStringList blaetter;
    };
    // A missing file and each near miss in value, key or section fall back to two sheets; the kind
    // of line end makes no difference.
    const Fall faelle[] = {
        {nullptr, standard},
        {"[Optionen]\nExcelFormat=Quendal\n", kunde},
        {"[Optionen]\r\nExcelFormat=Quendal\r\n", kunde},
        {"[Optionen]\nExcelFormat=quendal\n", standard},
        {"[Optionen]\nExcelFormat=QUENDAL\n", standard},
        {"[Optionen]\nExcelFormat=Standard\n", standard},
        {"[Optionen]\nFormat=Quendal\n", standard},
        {"[Service]\nExcelFormat=Quendal\n", standard},
    };
    Ergebnisrahmen r(Beispiel());
    r.a->ber_ablageplaetze = 1; // a tray for each length
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
    for (const Fall& f : faelle) {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("kavozr.ini"));
        if (f.ini)
            SchreibeIni(ini, f.ini);
        const QString pfad = dir.filePath(QStringLiteral("saegeplan.xlsx"));
        EXPECT_EQ(ExcelExportSelect(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(),
                                    pfad, ini),
                  QString());
        EXPECT_EQ(XlsxLeser(pfad).Namen(), f.blaetter) << (f.ini ? f.ini : "no file");
    }
}

TEST(ExcelExport, TheSettingIsReadAnewOnEveryCall) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kavozr.ini"));
    const std::pair<const char*, bool> schritte[] = {
        {"[Optionen]\nExcelFormat=Quendal\n", true},
        {"[Optionen]\nExcelFormat=Standardlayout\n", false},
        {"[Optionen]\nExcelFormat=Quendal\n", true},
    };
    // The same path is rewritten each time, so a value kept from an earlier call would fail the
    // second step. Removing the file must also drop the choice.
    for (const auto& [inhalt, kunde] : schritte) {
        SchreibeIni(ini, inhalt);
        EXPECT_EQ(KundenlayoutGewaehlt(ini), kunde) << inhalt;
    }
    ASSERT_TRUE(QFile::remove(ini));
    EXPECT_FALSE(KundenlayoutGewaehlt(ini));
}

TEST(ExcelExport, TheSettingsFileLiesBesideTheProgram) {
    // QCoreApplication keeps references to argc and argv, so they are declared before app and
    // outlive it. The object must exist before applicationDirPath can be asked.
    int argc = 1;
    char name[] = "kavozr_results_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_EQ(ProgrammIniPfad(),
              QDir(QCoreApplication::applicationDirPath()).filePath("kavozr_results_tests.ini"));
}

// A running computation outranks the missing job: with both, the first message appears. r never
// calls Zeige, so a job without shown bars already passes the check.
TEST(ExcelExport, CheckRefusesWhileComputingAndWithoutJob) {
    Ergebnisrahmen r(Beispiel());
    TLaufsteuerung leer;
    TErgebnisanzeige ohneAuftrag(leer);
    EXPECT_EQ(
        CheckCanExcelExport(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(), true),
        QStringLiteral("Die Berechnung läuft noch."));
    EXPECT_EQ(CheckCanExcelExport(ohneAuftrag.GetAuftrag(), ohneAuftrag.Plan(),
                                  ohneAuftrag.Zahlen(), true),
              QStringLiteral("Die Berechnung läuft noch."));
    EXPECT_EQ(CheckCanExcelExport(ohneAuftrag.GetAuftrag(), ohneAuftrag.Plan(),
                                  ohneAuftrag.Zahlen(), false),
              QStringLiteral("Die Berechnung lieferte keine Lösung."));
    EXPECT_EQ(
        CheckCanExcelExport(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(), false),
        QString());
    QTemporaryDir dir;
    // The writers also refuse on their own, by throwing instead of returning a text.
    EXPECT_THROW(DoExcelExportStandard(ohneAuftrag.GetAuftrag(), ohneAuftrag.Plan(),
                                       ohneAuftrag.Zahlen(), dir.filePath("a.xlsx")),
                 EMeldung);
    EXPECT_THROW(ExcelExportPieceList(ohneAuftrag.GetAuftrag(), ohneAuftrag.Plan(),
                                      ohneAuftrag.Zahlen(), dir.filePath("a.xlsx")),
                 EMeldung);
}

TEST(ExcelExport, EveryValueIsTextEvenWhenItLooksLikeAFormulaOrANumber) {
    Ergebnisrahmen r(Auftrag({{6000, 5}}, {{1500, 6, "=1+1"}, {800, 2, "@SUM(A1)"}}));
    r.a->masch_bez = "=HYPERLINK(\"x\")";
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
    const XlsxLeser mappe = SchreibeStandard(r.anzeige);
    const XlsxBlatt& optimierung = mappe.Blatt(QStringLiteral("Optimierung"));
    EXPECT_EQ(optimierung.Text(1, 1), QStringLiteral("=HYPERLINK(\"x\")"));
    EXPECT_EQ(optimierung.Zeile(4), (QStringList{"ID", "", "", "=1+1", "@SUM(A1)"}));
    int zellen = 0;
    for (const XlsxBlatt& blatt : mappe.blaetter)
        for (const auto& [adresse, zelle] : blatt.zellen) {
            EXPECT_FALSE(zelle.formel) << adresse.first << "," << adresse.second;
            EXPECT_TRUE(zelle.text.isEmpty() || !zelle.zahl)
                << blatt.name.toStdString() << " " << adresse.first << "," << adresse.second;
            zellen += !zelle.text.isEmpty();
        }
    // Keeps the loop from passing on nearly empty sheets.
    EXPECT_GT(zellen, 20);
}

TEST(ExcelExport, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    Ergebnisrahmen r(Beispiel());
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("saegeplan.xlsx"));
    // This one-sheet workbook serves as the old file: a standard export that got through would
    // replace it with two sheets, and the name check below would show that.
    ExcelExportPieceList(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(), pfad);
    // A cell holds at most 32767 characters.
    r.a->fixOrgIDS[1] = std::string(40000, 'x');
    EXPECT_THROW(
        DoExcelExportStandard(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(), pfad),
        std::runtime_error);
    EXPECT_THROW(DoExcelExportStandard(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(),
                                       dir.filePath("fehlt/saegeplan.xlsx")),
                 std::runtime_error);

    EXPECT_EQ(XlsxLeser(pfad).Namen(), QStringList{"Sägeplan"});
    // Hidden files are listed as well, so a dot-file left beside the target would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"saegeplan.xlsx"});
}

TEST(ExcelExport, ANewTemporaryFileForEveryWorkbook) {
    // The file already exists when its name is returned, so the export below has to overwrite it.
    // The test removes both files itself, as they lie in the shared temp folder.
    const QString erste = TExcelMappe::NeueTemporaereDatei();
    const QString zweite = TExcelMappe::NeueTemporaereDatei();
    for (const QString& datei : {erste, zweite}) {
        EXPECT_TRUE(QFile::exists(datei));
        EXPECT_TRUE(datei.endsWith(QStringLiteral(".xlsx")));
        EXPECT_EQ(QFileInfo(datei).absolutePath(),
                  QFileInfo(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                      .absoluteFilePath());
    }
    EXPECT_NE(erste, zweite);

    Ergebnisrahmen r(Beispiel());
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
    DoExcelExportStandard(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(), erste);
    EXPECT_EQ(XlsxLeser(erste).Namen(), (QStringList{"Optimierung", "Sägeplan"}));
    QFile::remove(erste);
    QFile::remove(zweite);
}

} // namespace
} // namespace kavozr::test
