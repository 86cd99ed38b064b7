#pragma once

// The colours of the drawings: one per finished length, the same wherever it appears in a
// plan, light enough for black text and for black-and-white print.

#include <QColor>

namespace kavozr {

QColor Fixlaengenfarbe(int k);

} // namespace kavozr
