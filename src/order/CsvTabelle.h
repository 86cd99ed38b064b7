#pragma once

// The rows of a CSV text as spreadsheets write it: fields separated by ';', ',' or tab, a
// field in double quotes may hold the separator, line breaks and "" for a quote.

#include "order/Stueckliste.h"

#include <QChar>
#include <QString>

namespace kavozr {

// Of ';', tab and ',' the one found most often in the first non-empty line outside quotes;
// ';' when none is.
QChar ErkenneFeldtrenner(const QString& text);

// Rows numbered by the line on which they start. Throws EMeldung as TDateitabelle does.
TDateitabelle LeseCsvTabelle(const QString& text, QChar feldtrenner);

} // namespace kavozr
