#pragma once

// Order files (.kza): the order panel's texts, one value per line, versions 1 to 5 read,
// version 5 written.

#include "base/Fehler.h"
#include "order/Auftragsdaten.h"

#include <QString>
#include <QStringList>

namespace kavozr {

// Appends the version 5 lines of the order.
void AuftragToStrings(const TAuftragsdaten& daten, QStringList& zeilen);

// Reads an order from line `zeile` on and advances `zeile` past every line read. Throws
// EMeldung for a first line that names no version and for a grid row holding what a typed cell
// could not, naming the line and field; EFehlschlag for a list that does not reach the start
// line and for a unit other than "mm" (the order untouched all these times), for a count that
// is no whole number and for lines that end early (the order keeps what was read).
void StringsToAuftrag(TAuftragsdaten& daten, const QStringList& zeilen, int& zeile);

// "Auftrag speichern" to a chosen file: the order takes the file's name, then the file is
// replaced as a whole and becomes the order's file.
void AuftragSpeichern(TAuftragsdaten& daten, const QString& datei);
// The one loader of order files, for the window, the service and the command line: the file
// read with StringsToAuftrag from line 0, then rows without stock count dropped, also when the
// unit is refused. A file read without error becomes the order's file. Throws as
// StringsToAuftrag, and EFehlschlag for a file that cannot be read.
void AuftragLaden(TAuftragsdaten& daten, const QString& datei);

} // namespace kavozr
