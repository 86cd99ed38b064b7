#pragma once

// The machine CSV file ("Maschinen-Steuerungsdatei"): the displayed result grid for the saw's
// controller.

#include "base/Fehler.h"
#include "results/Ergebnisanzeige.h"

#include <QString>

#include <optional>

namespace kavozr {

// Nothing when the export may proceed, otherwise the refusal.
std::optional<EMeldung> AblehnungCSVMaschine(const TErgebnisanzeige& anzeige,
                                             bool berechnungLaeuft);
// The refusal's text, empty when the export may proceed.
QString CheckCanSaveCSVMaschine(const TErgebnisanzeige& anzeige, bool berechnungLaeuft);

// Writes the file (Windows-1252, CR LF) in place of any file of that name; the old file stays
// untouched when writing fails. A job without serial number gets "UNBOUND". Throws
// EFehlschlag with the system's reason when the file cannot be written.
void SaveCSVMaschine(TErgebnisanzeige& anzeige, const QString& fn);

} // namespace kavozr
