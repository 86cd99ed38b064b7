#pragma once

// "Übergabe an Excel": the saw plan of a job's result plan as a workbook file, in the
// standard layout or in the customer layout that the settings file beside the program
// selects. The view writes it into TExcelMappe::NeueTemporaereDatei() and opens it with the
// desktop's program.

#include "base/Fehler.h"
#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"

#include <QString>

#include <optional>

namespace kavozr {

// Nothing when a workbook of plan may be written, otherwise the refusal; job null: no job.
std::optional<EMeldung> AblehnungExcelExport(const TAuftrag* job, const TErgebnisplan& plan,
                                             const TZahlenformat& zahlen, bool berechnungLaeuft);
// The refusal's text, empty when a workbook may be written.
QString CheckCanExcelExport(const TAuftrag* job, const TErgebnisplan& plan,
                            const TZahlenformat& zahlen, bool berechnungLaeuft);

// Write the workbook to pfad in place of any file of that name. They throw EMeldung without a
// job and EFehlschlag with the reason when the file cannot be written.
// The standard layout returns the message to show when the trays do not suffice for a bar
// pattern (the workbook then ends with it), else the empty text.
QString DoExcelExportStandard(const TAuftrag* job, const TErgebnisplan& plan,
                              const TZahlenformat& zahlen, const QString& pfad);
void ExcelExportPieceList(const TAuftrag* job, const TErgebnisplan& plan,
                          const TZahlenformat& zahlen, const QString& pfad);

// The settings file beside the program: its folder, its name with ".ini".
QString ProgrammIniPfad();
// Section "Optionen", key "ExcelFormat" = "Quendal" (exactly) selects the customer layout;
// the file is read anew on every call.
bool KundenlayoutGewaehlt(const QString& iniPfad);

// Writes the layout the settings select; returns the message to show, as above.
QString ExcelExportSelect(const TAuftrag* job, const TErgebnisplan& plan,
                          const TZahlenformat& zahlen, const QString& pfad,
                          const QString& iniPfad = ProgrammIniPfad());

} // namespace kavozr
