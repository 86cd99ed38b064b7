/*
 * Decides where the program keeps its settings, database and orders, and prepares those folders.
 * Unter derives the paths from given base folders, Standard picks the bases from the system, and
 * Einrichten then creates the folders on disk.
 */
#include "app/gui/Programmordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kavozr {

namespace {

const QString KavoZR = QStringLiteral("KavoZR");

// "KavoZR.exe" gives "KavoZR.ini", so a renamed program gets settings of its own. Needs the
// QCoreApplication to exist.
QString iniName(const QString& StoreDir) {
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return StoreDir + QLatin1Char('/') + (programm.isEmpty() ? QStringLiteral("kavozr") : programm) +
           QStringLiteral(".ini");
}

} // namespace

TProgrammordner TProgrammordner::Unter(const QString& programm, const QString& appdata,
                                       const QString& dokumente) {
    TProgrammordner o;
    o.Programm = programm;
    o.StoreDir = appdata + QLatin1Char('/') + KavoZR;
    o.DataBaseDir = o.StoreDir + QStringLiteral("/DB");
    o.DataDir = dokumente + QLatin1Char('/') + KavoZR;
    o.ini_filename = iniName(o.StoreDir);
    return o;
}

TProgrammordner TProgrammordner::Standard() {
    const QString programm = QCoreApplication::applicationDirPath();
    const QString appdata = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!appdata.isEmpty() && !dokumente.isEmpty())
        return Unter(programm, appdata, dokumente);
    // Without the user's folders the program keeps everything, settings included, in its
    // own Data folder.
    TProgrammordner o;
    o.Programm = programm;
    o.DataDir = programm + QStringLiteral("/Data");
    o.DataBaseDir = o.DataDir;
    o.StoreDir = o.DataDir;
    o.ini_filename = iniName(o.StoreDir);
    return o;
}

// Sample orders are copied only when DataDir is new, so those the user deletes do not come back.
// If DataDir is the program's own Data folder, it is also StoreDir and exists after the first
// line, so nothing is copied onto itself.
void TProgrammordner::Einrichten() const {
    QDir().mkpath(StoreDir);
    if (QFileInfo::exists(DataDir))
        return;
    QDir().mkpath(DataDir);
    const QDir quelle(Programm + QStringLiteral("/Data"));
    for (const QString& name : quelle.entryList({QStringLiteral("*.kza")}, QDir::Files))
        QFile::copy(quelle.filePath(name), DataDir + QLatin1Char('/') + name);
}

} // namespace kavozr
