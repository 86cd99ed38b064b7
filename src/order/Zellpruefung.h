#pragma once

// What a typed cell of the stock grid and the finished-length grids takes. Both grids hold
// the count in their first column and the length in their second.

#include "base/Fehler.h"
#include "base/qt/Zahlenformat.h"

#include <QString>

#include <optional>

namespace kavozr {

// A count is a whole number of 0 or more, a length a number in the user's format; an empty
// cell and the other columns take any text (rows without count or length go when the grid is
// left). zeile: data row counted from 0. Returns the refusal, naming row and field.
std::optional<EMeldung> PruefeZelle(const TZahlenformat& zahlen, int spalte, int zeile,
                                    const QString& text);

} // namespace kavozr
