#pragma once

// The machine CSV file ("Maschinen-Steuerungsdatei"): a job's result plan, row by row as the
// result grid shows it, for the saw's controller.

#include "base/Fehler.h"
#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"

#include <QString>

#include <optional>

namespace kavozr {

// Nothing when the export of plan may proceed, otherwise the refusal; job null: no job.
std::optional<EMeldung> AblehnungCSVMaschine(const TAuftrag* job, const TErgebnisplan& plan,
                                             const TZahlenformat& zahlen, bool berechnungLaeuft);
// The refusal's text, empty when the export may proceed.
QString CheckCanSaveCSVMaschine(const TAuftrag* job, const TErgebnisplan& plan,
                                const TZahlenformat& zahlen, bool berechnungLaeuft);

// Writes the file (Windows-1252, CR LF) in place of any file of that name; the old file stays
// untouched when writing fails. Numbers in zahlen's format. A job without serial number gets
// "UNBOUND". Throws EFehlschlag with the system's reason when the file cannot be written.
void SaveCSVMaschine(TAuftrag& job, const TErgebnisplan& plan, const TZahlenformat& zahlen,
                     const QString& fn);

} // namespace kavozr
