#pragma once

// "Übergabe an Excel": the saw plan of the displayed result as a workbook file, in the
// standard layout or in the customer layout that the settings file beside the program
// selects. The view writes it into TExcelMappe::NeueTemporaereDatei() and opens it with the
// desktop's program.

#include "base/Fehler.h"
#include "results/Ergebnisanzeige.h"

#include <QString>

#include <optional>

namespace kavozr {

// Nothing when a workbook may be written, otherwise the refusal.
std::optional<EMeldung> AblehnungExcelExport(const TErgebnisanzeige& anzeige,
                                             bool berechnungLaeuft);
// The refusal's text, empty when a workbook may be written.
QString CheckCanExcelExport(const TErgebnisanzeige& anzeige, bool berechnungLaeuft);

// Write the workbook to pfad in place of any file of that name. They throw EMeldung without a
// displayed job and EFehlschlag with the reason when the file cannot be written.
// The standard layout returns the message to show when the trays do not suffice for a bar
// pattern (the workbook then ends with it), else the empty text.
QString DoExcelExportStandard(const TErgebnisanzeige& anzeige, const QString& pfad);
void ExcelExportPieceList(const TErgebnisanzeige& anzeige, const QString& pfad);

// The settings file beside the program: its folder, its name with ".ini".
QString ProgrammIniPfad();
// Section "Optionen", key "ExcelFormat" = "Quendal" (exactly) selects the customer layout;
// the file is read anew on every call.
bool KundenlayoutGewaehlt(const QString& iniPfad);

// Writes the layout the settings select; returns the message to show, as above.
QString ExcelExportSelect(const TErgebnisanzeige& anzeige, const QString& pfad,
                          const QString& iniPfad = ProgrammIniPfad());

} // namespace kavozr
