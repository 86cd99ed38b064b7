#pragma once

// Lines and tab-separated fields of order files and pasted spreadsheet cells.

#include <QString>
#include <QStringList>

namespace kavozr {

// Lines ending in CR LF, LF or CR; a break at the very end starts no further line.
QStringList ZerlegeInZeilen(const QString& text);

// The first `anzahl` fields of a line split at `trenner` (NextToken); missing fields are
// empty, further ones are ignored.
QStringList Felder(const QString& zeile, const QString& trenner, int anzahl);

} // namespace kavozr
