#pragma once

// The first sheet of an .xlsx workbook as rows of cell texts: shared strings, inline strings,
// numbers as stored (decimal point), the sheet found through the workbook and its relations.

#include "order/Stueckliste.h"

#include <QByteArray>
#include <QString>

namespace kavozr {

// Whether the bytes start as a zip archive does.
bool IstZipArchiv(const QByteArray& bytes);

// Rows numbered as the sheet numbers them. name: the file, for the messages. Throws EMeldung
// when the bytes are no workbook, or a part of it is larger than MaxEingabeBytes, and as
// TDateitabelle does.
TDateitabelle LeseXlsxTabelle(const QByteArray& bytes, const QString& name);

} // namespace kavozr
