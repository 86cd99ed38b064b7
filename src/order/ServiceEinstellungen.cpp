#include "order/ServiceEinstellungen.h"

#include <QSettings>

namespace kavozr {

TServiceEinstellungen TServiceEinstellungen::Lese(const QString& ini_filename) {
    // A new reader each time: a kept QSettings may answer from its cache.
    QSettings ini(ini_filename, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Service"));
    TServiceEinstellungen e;
    e.InputDir = ini.value(QStringLiteral("InputDir")).toString();
    e.OutputDir = ini.value(QStringLiteral("OutputDir")).toString();
    e.MaxTime = ini.value(QStringLiteral("MaxTime")).toInt();
    e.MaxIterations = ini.value(QStringLiteral("MaxIterations")).toInt();
    e.Machine = ini.value(QStringLiteral("Machine")).toString();
    return e;
}

} // namespace kavozr
