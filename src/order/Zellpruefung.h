#pragma once

// What a cell of the stock grid and the finished-length grids takes, typed or read from an
// order file, and the refusals every door that takes such rows gives: named by row and field.

#include "base/Fehler.h"
#include "base/qt/Zahlenformat.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kavozr {

enum class TZellinhalt { Anzahl, Laenge, Details, ID, Sonstiges };

// The content of a column of the stock grid, and of a finished-length grid of that many
// columns.
TZellinhalt LagerZellinhalt(int spalte);
TZellinhalt FixlZellinhalt(int spalten, int spalte);

// An empty cell takes anything (rows without count or length go when the grid is left). A
// count is a whole number from 0 to MaxAnzahl; a length a number in the user's format, 0
// (not given yet, as in a new stock row) or a length the gate takes; details one of their
// forms, free angles strictly between -90 and 90; an ID at most MaxIdZeichen characters
// without control characters. zeile: data row counted from 0. Returns the refusal.
std::optional<EMeldung> PruefeZelle(const TZahlenformat& zahlen, TZellinhalt inhalt, int zeile,
                                    const QString& text);

// The refusals of a row's value that is read but out of bounds, for the doors that take
// whole rows; zeile counted from 0, named from 1.
// anzahl: the count as read, nothing when it is no whole number.
EMeldung UngueltigeAnzahl(const std::optional<int32_t>& anzahl, int zeile);
EMeldung UngueltigeLaenge(const TZahlenformat& zahlen, int zeile);
EMeldung UngueltigeDetails(const QString& details, int zeile);
EMeldung UngueltigeID(int zeile);
// Angle 1 or 2 of a row that gives them in columns of their own.
EMeldung UngueltigerWinkel(int winkel, int zeile);

} // namespace kavozr
