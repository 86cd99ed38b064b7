/*
 * Fills a fresh settings struct from one settings file, each field read through its own key
 * descriptor.
 */
#include "service/ServiceEinstellungen.h"

#include "results/Einstellungen.h"

namespace kavozr {

TServiceEinstellungen TServiceEinstellungen::Lese(const QString& ini_filename) {
    const TEinstellungsdatei ini(ini_filename);
    TServiceEinstellungen e;
    e.InputDir = einstellung::InputDir.Lies(ini);
    e.OutputDir = einstellung::OutputDir.Lies(ini);
    e.MaxTime = einstellung::MaxTime.Lies(ini);
    e.MaxIterations = einstellung::MaxIterations.Lies(ini);
    e.Machine = einstellung::Machine.Lies(ini);
    // Only 1 turns booking on; 0, 2 or -1 leave it off.
    e.Buchen = einstellung::Buchen.Lies(ini) == 1;
    return e;
}

} // namespace kavozr
