#include "results/Einstellungen.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

// Every case on a store of its own in a temporary folder, never the user's preferences.
class Einstellungen : public testing::Test {
protected:
    QString Datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = tmp.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
        return pfad;
    }
    QString Benutzer() const { return tmp.filePath("benutzer.ini"); }
    QTemporaryDir tmp;
};

TEST_F(Einstellungen, MissingKeysGiveTheirDefaults) {
    const TBenutzereinstellungen benutzer(Benutzer());
    EXPECT_EQ(einstellung::Rechentiefe.Lies(benutzer), 1);
    EXPECT_FALSE(einstellung::Expertenmodus.Lies(benutzer));
    for (const QString& pfad :
         {tmp.filePath("fehlt.ini"), Datei("andere.ini", "[Service]\nInputDir=/ein\n")}) {
        const TEinstellungsdatei ini(pfad);
        EXPECT_EQ(einstellung::OutputDir.Lies(ini), QString()) << pfad.toStdString();
        EXPECT_EQ(einstellung::MaxTime.Lies(ini), 0);
        EXPECT_EQ(einstellung::MaxIterations.Lies(ini), 0);
        EXPECT_EQ(einstellung::ExcelFormat.Lies(ini), QString());
    }
}

// The stored depth is an index into the depth box: clamped to its items; a value that is no
// number converts to 0, as a QVariant does, and is not the default.
TEST_F(Einstellungen, StoredDepthIsConvertedAndClampedToTheDepthItems) {
    const int letzte = static_cast<int>(Rechentiefen.size()) - 1;
    ASSERT_EQ(letzte, 2);
    const std::pair<QVariant, int> faelle[] = {{0, 0},      {2, 2},     {3, letzte},
                                               {7, letzte}, {-1, 0},    {"2", 2},
                                               {"abc", 0},  {"1.5", 0}, {QString(), 0}};
    for (const auto& [gespeichert, tiefe] : faelle) {
        QSettings(Benutzer(), QSettings::IniFormat).setValue("Options/Rechentiefe", gespeichert);
        EXPECT_EQ(einstellung::Rechentiefe.Lies(TBenutzereinstellungen(Benutzer())), tiefe)
            << gespeichert.toString().toStdString();
    }
}

TEST_F(Einstellungen, IniNumbersThatAreNoWholeNumbersReadAsZero) {
    const TEinstellungsdatei ini(
        Datei("kavozr.ini", "[Service]\nMaxTime=30s\nMaxIterations= 250 \n"));
    EXPECT_EQ(einstellung::MaxTime.Lies(ini), 0);
    EXPECT_EQ(einstellung::MaxIterations.Lies(ini), 250);
}

TEST_F(Einstellungen, IniSectionAndKeyNamesMatchInAnyLetterCase) {
    const TEinstellungsdatei ini(Datei("kavozr.ini", "[SERVICE]\n"
                                                     "inputdir=/srv/ein\n"
                                                     "OUTPUTDIR=/srv/aus\n"
                                                     "maxTime=30\n"
                                                     "[optionen]\n"
                                                     "excelformat=Quendal\n"));
    EXPECT_EQ(einstellung::InputDir.Lies(ini), "/srv/ein");
    EXPECT_EQ(einstellung::OutputDir.Lies(ini), "/srv/aus");
    EXPECT_EQ(einstellung::MaxTime.Lies(ini), 30);
    EXPECT_EQ(einstellung::ExcelFormat.Lies(ini), "Quendal");
}

// One instance reads a section once, so values read together come from one reading of the
// file; the next instance sees the file's changes.
TEST_F(Einstellungen, AnIniStoreReadsEachSectionOnce) {
    const QString pfad = Datei("kavozr.ini", "[Service]\nMaxTime=10\nMachine=Säge 1\n");
    const TEinstellungsdatei vorher(pfad);
    EXPECT_EQ(einstellung::MaxTime.Lies(vorher), 10);
    Datei("kavozr.ini", "[Service]\nMaxTime=20\nMachine=Säge 2\n");
    EXPECT_EQ(einstellung::Machine.Lies(vorher), "Säge 1");
    EXPECT_EQ(einstellung::Machine.Lies(TEinstellungsdatei(pfad)), "Säge 2");
}

TEST_F(Einstellungen, AWrittenUserSettingReadsBack) {
    for (const bool an : {true, false}) {
        {
            TBenutzereinstellungen benutzer(Benutzer());
            einstellung::Expertenmodus.Schreibe(benutzer, an);
        }
        EXPECT_EQ(einstellung::Expertenmodus.Lies(TBenutzereinstellungen(Benutzer())), an);
        // Where the window has always kept it.
        EXPECT_EQ(
            QSettings(Benutzer(), QSettings::IniFormat).value("Options/Expertenmodus").toBool(),
            an);
    }
}

} // namespace
} // namespace kavozr::test
