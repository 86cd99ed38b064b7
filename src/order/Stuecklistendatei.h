#pragma once

// A piece list read from a file the user chose: a workbook (.xlsx, its first sheet) or CSV
// text in UTF-8 (with or without byte-order mark), UTF-16 or Windows-1252.

#include "order/Stueckliste.h"

#include <QString>

namespace kavozr {

// Throws EFehlschlag when the file cannot be read or is too large, and EMeldung when it is
// no table: not a workbook, or text with control characters (binary data).
TStueckliste LeseStuecklistendatei(const QString& pfad, const TStuecklistenoptionen& optionen);

} // namespace kavozr
