#pragma once

// Operations on one finished-length grid: a header row, then data rows of count, length and
// ID, with miter a details column before the ID.

#include "order/TextTabelle.h"
#include "base/qt/Zahlenformat.h"

#include <cstdint>

namespace kavozr {

inline constexpr int FixlSpalteAnzahl = 0;
inline constexpr int FixlSpalteLaenge = 1;
inline constexpr int FixlSpalteDetails = 2; // only with miter
inline constexpr int FixlSpalteIDOhneGehrung = 2;
inline constexpr int FixlSpalteIDMitGehrung = 3;
inline constexpr int FixlSpaltenOhneGehrung = 3;
inline constexpr int FixlSpaltenMitGehrung = 4;

// A grid of three columns, its header row and one empty data row.
TTextTabelle NeueFixlTabelle();

// Back to the header row and one empty data row.
void LeereFixlTabelle(TTextTabelle& grid);

// True when the grid has at most one data row and that row is empty.
bool FixlTabelleLeer(const TTextTabelle& grid);

// A data row for the grid's layout: count, length (user's format) and ID; with miter the
// angles in between as details, "WSW" angle 2 and angle 1.
QStringList NeueFixlZeile(const TTextTabelle& grid, const TZahlenformat& zahlen, int32_t anzahl,
                          long double laenge, long double winkel2, long double winkel1,
                          const QString& id);

// Headers of the count and length columns, which the stock grid shares.
QStringList StueckUndLaengeKopf();

// Header texts for the grid's column count.
void SetzeFixlKopfzeile(TTextTabelle& grid);

// Miter on: a details column before the ID, empty in every row. Off: the IDs go back into
// the third column and all details are lost.
void WendeGehrungslayoutAn(TTextTabelle& grid, bool gehrung);

// Trims count and length and drops every row whose count or length is empty or "0"; the
// grid keeps at least one (then empty) data row.
void BereinigeFixlaengen(TTextTabelle& grid);

// Longest first; a length that is not a number counts as 0; equal lengths are exchanged
// only by the pass that finds a longer row below them. Each length is parsed once; a grid of
// more than MaxEintraege data rows is left unsorted.
void SortiereFixlaengen(TTextTabelle& grid, const TZahlenformat& zahlen);

// Removes a data row (empties it when it is the only one); returns the row the cursor is on
// afterwards. Nothing happens to a grid of only the header row.
int DeleteFixlRow(TTextTabelle& grid, int zeile);

// `nach` takes every row of `von`; `von` is left with one empty data row.
void MoveFixlGroup(TTextTabelle& von, TTextTabelle& nach);

} // namespace kavozr
