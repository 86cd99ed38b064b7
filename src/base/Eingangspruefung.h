#pragma once

// The gate every number and text from outside passes before it reaches a job, a file or the
// database: order files, grids, the clipboard, the finished-length dialog, piece lists, solve
// jobs, the machine and stock database and command-line options all ask here, so each door
// takes the same values. Each test says only whether a value is acceptable; the door names
// the file row or grid row and field in its own message.

#include <cstdint>
#include <string>
#include <string_view>

namespace kavozr {

// Characters of an ID of a finished length: typed, pasted, imported or read from a file.
inline constexpr int MaxIdZeichen = 20;

// Characters of a machine or stock name (their database columns are VARCHAR(50)).
inline constexpr int MaxNamenZeichen = 50;

// A bar, a finished length or a profile dimension in mm: finite, at least one hundredth
// after rounding (the engine's unit) and at most MaxLaenge.
bool LaengeZulaessig(long double mm);

// Kerf, trim cut, clamping remnant, tolerance and the remnant threshold in mm: finite, 0 or
// more and at most MaxAbzug. A negative deduction would lengthen the bar.
bool AbzugZulaessig(long double mm);

// A count of bars or pieces: a whole number from 0 to MaxAnzahl.
bool AnzahlZulaessig(long double n);

// A cut angle in degrees: finite and strictly between -90 and 90 (a cut along the bar is
// none).
bool WinkelZulaessig(long double grad);

// A cut angle the saw can make: WinkelZulaessig and within [minGrad, maxGrad], ends included.
bool WinkelFuerSaege(long double grad, int32_t minGrad, int32_t maxGrad);

// A text (UTF-8) without control characters (below U+0020, DEL, C1) and of at most
// maxZeichen characters. Control characters break the tab-separated lists and CSV rows
// that carry names and IDs, and ESC reaches a terminal.
bool TextZulaessig(std::string_view utf8, int maxZeichen);

// The first `anzahl` characters of a UTF-8 text (all of it when it is shorter), never cutting
// a character apart.
std::string_view ErsteZeichen(std::string_view utf8, int anzahl);

// A text for one field of a ";"-separated line: ";" and line breaks become blanks, so the
// field can neither shift the columns after it nor split its row.
std::string AlsCsvFeld(std::string_view text);

} // namespace kavozr
