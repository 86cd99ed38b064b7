/*
 * Tests how the paths of settings, database and documents are derived. Unter builds them from the
 * folders and program name it is given, whereas Standard and DesFensters take them from the
 * running application and therefore need a QCoreApplication first.
 */
#include "masterdata/Programmordner.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

// Fixed inputs make the result independent of the machine and its user.
TEST(Programmordner, FoldersBelowTheUsersFoldersAndFilesNamedAfterTheProgram) {
    const TProgrammordner o = TProgrammordner::Unter("/opt/kavozr", "/home/u/.local/share",
                                                     "/home/u/Dokumente", "kavozr");
    EXPECT_EQ(o.Programm, "/opt/kavozr");
    EXPECT_EQ(o.StoreDir, "/home/u/.local/share/KavoZR");
    EXPECT_EQ(o.DataBaseDir, "/home/u/.local/share/KavoZR/DB");
    EXPECT_EQ(o.DataDir, "/home/u/Dokumente/KavoZR");
    EXPECT_EQ(o.ini_filename, "/home/u/.local/share/KavoZR/kavozr.ini");
    EXPECT_EQ(o.ProgrammIni, "/opt/kavozr/kavozr.ini");
    EXPECT_EQ(o.Datenbankdatei(), "/home/u/.local/share/KavoZR/DB/kavozr.sdb");
}

// A program's own settings files carry its name; the other programs beside the window find
// the window's by its name, in the same folders.
TEST(Programmordner, TheWindowsSettingsFilesForTheOtherPrograms) {
    // QCoreApplication keeps references to argc and argv, so they must outlive app. The name given
    // here is the one expected in the program's own settings files.
    int argc = 1;
    char name[] = "kavozr_masterdata_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QString hier = QCoreApplication::applicationDirPath();
    const TProgrammordner eigen = TProgrammordner::Standard();
    const TProgrammordner fenster = TProgrammordner::DesFensters();
    EXPECT_EQ(eigen.ProgrammIni, QDir(hier).filePath("kavozr_masterdata_tests.ini"));
    EXPECT_EQ(eigen.ini_filename, QDir(eigen.StoreDir).filePath("kavozr_masterdata_tests.ini"));
    EXPECT_EQ(fenster.ProgrammIni, QDir(hier).filePath("kavozr.ini"));
    EXPECT_EQ(fenster.ini_filename, QDir(eigen.StoreDir).filePath("kavozr.ini"));
    // Only the settings files differ by program; the database is shared.
    EXPECT_EQ(fenster.Datenbankdatei(), eigen.Datenbankdatei());
}

} // namespace
} // namespace kavozr
