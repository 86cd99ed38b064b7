/*
 * Puts together the paths of settings, database and order files, and sets the folders up on first
 * use. Standard and DesFensters differ only in the program name that goes into the settings file
 * names. Both let Benutzerordner choose between the user's folders and the program's own, and
 * Ordner fills the struct. All of this only joins strings; Einrichten alone creates folders and
 * copies files.
 */
#include "masterdata/Programmordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kavozr {

namespace {

const QString KavoZR = QStringLiteral("KavoZR");

QString Ininame(const QString& programmname) {
    return programmname + QStringLiteral(".ini");
}

TProgrammordner Ordner(const QString& programm, const QString& store, const QString& datenbank,
                       const QString& daten, const QString& programmname) {
    TProgrammordner o;
    o.Programm = programm;
    o.StoreDir = store;
    o.DataBaseDir = datenbank;
    o.DataDir = daten;
    o.ini_filename = store + QLatin1Char('/') + Ininame(programmname);
    o.ProgrammIni = programm + QLatin1Char('/') + Ininame(programmname);
    return o;
}

TProgrammordner Benutzerordner(const QString& programmname) {
    const QString programm = QCoreApplication::applicationDirPath();
    const QString appdata = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // One missing location is enough for the fallback, so settings and orders are never split
    // between the two schemes.
    if (!appdata.isEmpty() && !dokumente.isEmpty())
        return TProgrammordner::Unter(programm, appdata, dokumente, programmname);
    // Without the user's folders the program keeps everything, settings included, in its
    // own Data folder.
    const QString daten = programm + QStringLiteral("/Data");
    return Ordner(programm, daten, daten, daten, programmname);
}

} // namespace

QString Programmname() {
    // Only the last suffix is dropped: kavozr.test.exe gives kavozr.test, and its settings file
    // becomes kavozr.test.ini.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? Fensterprogramm : name;
}

TProgrammordner TProgrammordner::Unter(const QString& programm, const QString& appdata,
                                       const QString& dokumente, const QString& programmname) {
    const QString store = appdata + QLatin1Char('/') + KavoZR;
    return Ordner(programm, store, store + QStringLiteral("/DB"),
                  dokumente + QLatin1Char('/') + KavoZR, programmname);
}

TProgrammordner TProgrammordner::Standard() {
    return Benutzerordner(Programmname());
}

TProgrammordner TProgrammordner::DesFensters() {
    return Benutzerordner(Fensterprogramm);
}

QString TProgrammordner::Datenbankdatei() const {
    return DataBaseDir + QLatin1Char('/') + Datenbankdateiname;
}

void TProgrammordner::Einrichten() const {
    QDir().mkpath(StoreDir);
    // An existing DataDir counts as a start already made, so samples the user deleted do not come
    // back. In the fallback StoreDir and DataDir are the same folder, which mkpath has just made,
    // so nothing is copied onto itself.
    if (QFileInfo::exists(DataDir))
        return;
    QDir().mkpath(DataDir);
    const QDir quelle(Programm + QStringLiteral("/Data"));
    for (const QString& name : quelle.entryList({QStringLiteral("*.kza")}, QDir::Files))
        QFile::copy(quelle.filePath(name), DataDir + QLatin1Char('/') + name);
}

} // namespace kavozr
