#pragma once

// The rows of the cutting instructions of one bar: one row per saw action, a cut with its
// angle or a feed with its length.

#include "results/Zellraster.h"

#include <QLocale>

#include <string>

namespace kavozr {

// Header "Anweisung" and one row per token of the bar's instruction string (fl_sawanw),
// at least the four data rows the dialog starts with. Throws EMeldung for a feed whose
// length is not a number.
TZellraster Schnittanweisungen(const std::string& anweisungen,
                               const QLocale& locale = QLocale::system());

} // namespace kavozr
