/*
 * Writes small INI files into a temporary folder and reads single values back through
 * TEinstellungsabschnitt, which takes the path and the section and is then asked for a key. One
 * test covers the parsing rules, the other the character encoding.
 */
#include "base/qt/Einstellungsdatei.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

class Einstellungsdatei : public testing::Test {
protected:
    // Each call overwrites the same file, so only the latest content can be read. The QFile closes
    // when the function returns, which puts the content on disk before a reader opens the path.
    QString Datei(const QByteArray& inhalt) {
        const QString pfad = tmp.filePath("kavozr.ini");
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
        return pfad;
    }
    QTemporaryDir tmp;
};

// Folder names keep their commas, semicolons and blanks; names match in any letter case.
TEST_F(Einstellungsdatei, ReadsValuesAsTheWindowsProfileFunctionsDo) {
    // The first match wins: MaxTime is 7=8 and not 5, and the second Service section is not
    // searched, so Machine stays empty. Only the first equals sign splits a line. Blanks around a
    // value are cut unless quotes enclose them.
    const QString ini = Datei("; Kommentar\r\n"
                              "[Optionen]\r\n"
                              "ExcelFormat = Quendal \r\n"
                              "[service]\r\n"
                              "inputdir=/srv/Aufträge, Halle 2;neu\r\n"
                              "OutputDir=\"/srv/aus \"\r\n"
                              ";MaxTime=9\r\n"
                              "MaxTime=7=8\r\n"
                              "MaxTime=5\r\n"
                              "[Service]\r\n"
                              "Machine=zweiter Abschnitt\r\n");
    const struct {
        const char* abschnitt;
        const char* schluessel;
        QString wert;
    } faelle[] = {
        {"Optionen", "ExcelFormat", "Quendal"},
        {"Service", "InputDir", "/srv/Aufträge, Halle 2;neu"},
        {"SERVICE", "OutputDir", "/srv/aus "},
        {"Service", "MaxTime", "7=8"},
        {"Service", "Machine", ""},
        {"Service", "ExcelFormat", ""},
        {"Fehlt", "InputDir", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(TEinstellungsabschnitt(ini, fall.abschnitt).Wert(fall.schluessel), fall.wert)
            << fall.abschnitt << "/" << fall.schluessel;
    // A missing file reads like a missing key: empty text and no exception.
    EXPECT_EQ(TEinstellungsabschnitt(tmp.filePath("fehlt.ini"), "Service").Wert("InputDir"), "");
}

// A file saved by a Windows editor in its code page reads as well as a UTF-8 one.
TEST_F(Einstellungsdatei, ReadsWindows1252WhereTheFileIsNoUtf8) {
    // The byte E4 followed by a plain g is not valid UTF-8, which is what makes the reader take
    // the other code page.
    EXPECT_EQ(TEinstellungsabschnitt(Datei("[Service]\nInputDir=/srv/Auftr\xE4ge\n"), "Service")
                  .Wert("InputDir"),
              "/srv/Aufträge");
    // The three bytes in front are the UTF-8 byte order mark. Left in place they would stand
    // before the bracket and hide the section.
    EXPECT_EQ(TEinstellungsabschnitt(
                  Datei("\xEF\xBB\xBF[Service]\nInputDir=/srv/Auftr\xC3\xA4ge\n"), "Service")
                  .Wert("InputDir"),
              "/srv/Aufträge");
}

} // namespace
} // namespace kavozr
