/*
 * Fills the settings record from the Service section of an ini file, one key per field; the two
 * limits go through toInt, so text that is no integer becomes 0.
 */
#include "order/ServiceEinstellungen.h"

#include "order/Einstellungsdatei.h"

namespace kavozr {

TServiceEinstellungen TServiceEinstellungen::Lese(const QString& ini_filename) {
    const auto wert = [&](const char* schluessel) {
        return LeseEinstellung(ini_filename, QStringLiteral("Service"), QLatin1String(schluessel));
    };
    TServiceEinstellungen e;
    e.InputDir = wert("InputDir");
    e.OutputDir = wert("OutputDir");
    e.MaxTime = wert("MaxTime").toInt();
    e.MaxIterations = wert("MaxIterations").toInt();
    e.Machine = wert("Machine");
    return e;
}

} // namespace kavozr
