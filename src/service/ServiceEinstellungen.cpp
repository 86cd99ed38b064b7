#include "service/ServiceEinstellungen.h"

#include "base/qt/Einstellungsdatei.h"

namespace kavozr {

TServiceEinstellungen TServiceEinstellungen::Lese(const QString& ini_filename) {
    const TEinstellungsabschnitt service(ini_filename, QStringLiteral("Service"));
    TServiceEinstellungen e;
    e.InputDir = service.Wert(QStringLiteral("InputDir"));
    e.OutputDir = service.Wert(QStringLiteral("OutputDir"));
    e.MaxTime = service.Wert(QStringLiteral("MaxTime")).toInt();
    e.MaxIterations = service.Wert(QStringLiteral("MaxIterations")).toInt();
    e.Machine = service.Wert(QStringLiteral("Machine"));
    return e;
}

} // namespace kavozr
