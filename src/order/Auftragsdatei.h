#pragma once

// Order files (.kza): the order panel's texts, one value per line, versions 1 to 5 read,
// version 5 written.

#include "base/Fehler.h"
#include "order/Auftragsdaten.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kavozr {

// Appends the version 5 lines of the order.
void AuftragToStrings(const TAuftragsdaten& daten, QStringList& zeilen);

// Reads an order from line `zeile` on and advances `zeile` past every line read. Returns
// nothing, or the refusal of a unit other than "mm" or of a list that does not reach the
// start line (the order is then untouched): an unattended run answers those with the message
// alone. Throws EMeldung for a first line that names no version and for a grid row holding
// what a typed cell could not, naming the line and field (order untouched both times),
// EFehlschlag for a count that is no whole number and for lines that end early (the
// order keeps what was read).
std::optional<EMeldung> StringsToAuftrag(TAuftragsdaten& daten, const QStringList& zeilen,
                                         int& zeile);

// StringsToAuftrag; returns the error text to show, empty when there is none.
QString LadeAuftragsdaten(TAuftragsdaten& daten, const QStringList& zeilen, int& zeile);

// "Auftrag speichern" to a chosen file: the order takes the file's name, then the file is
// replaced as a whole and becomes the order's file.
void AuftragSpeichern(TAuftragsdaten& daten, const QString& datei);
// "Auftragsdaten laden": returns the error text to show, empty when there is none; rows
// without stock count are dropped afterwards. A file read without error becomes the order's
// file.
QString AuftragLaden(TAuftragsdaten& daten, const QString& datei);

} // namespace kavozr
