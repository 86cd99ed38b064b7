#pragma once

// Bounds on the numbers that come from outside: order files, pasted cells (checked when the
// order is assembled), solve jobs and the machine database. Readers check them before any
// arithmetic or allocation; the job preparation checks them again, so no job reaches the
// engine without.
//
// Why the engine's 32-bit sums cannot overflow for bounded input (hundredths of a mm):
// - A length is at most MaxLaenge mm = 1e7 hundredths; a deduction (kerf, trim cut, clamping
//   remnant, tolerance) at most MaxAbzug mm = 1e6. A usable bar length is the bar less four
//   deductions: within -4e6 .. 1e7.
// - The offsets and extra kerf an angle adds to a piece are checked against MaxLaenge after
//   they are computed, so whatever angle and width give them, each is at most 1e7. The
//   distance a piece takes on the bar is its length, one kerf, two offsets and one extra kerf:
//   at most 5e7; positions along the bar are summed in 64 bits anyway.
// - A count is at most MaxAnzahl = 1e6 per job entry and there are at most MaxEintraege = 400
//   entries, so bars on hand, bars used and pieces planned stay below 4e8; saw cuts, at most two
//   per piece and one per bar, below 1.2e9 < 2^31.
// - What does not fit 32 bits is summed wider: remnants over all patterns (one per pattern,
//   up to one pattern per bar) in 64 bits, stock and finished length times counts in long
//   double.

#include <cmath>
#include <cstdint>

namespace kavozr {

// Stock entries, finished-length entries and rows of one grid.
inline constexpr int MaxEintraege = 400;

// Pieces or bars of one entry.
inline constexpr int32_t MaxAnzahl = 1'000'000;

// A bar, a finished length or a profile dimension, mm (100 m).
inline constexpr long double MaxLaenge = 100'000;

// Kerf, trim cut, clamping remnant, tolerance, remnant threshold, mm.
inline constexpr long double MaxAbzug = 10'000;

// A cut angle, degrees either way; offsets it makes are bounded by MaxLaenge as well.
inline constexpr long double MaxWinkel = 90;

// A file read as a whole: an order file, a solve job (bytes). An order of 400 stock and 401
// finished-length rows with long texts stays far below.
inline constexpr int64_t MaxEingabeBytes = 4 * 1024 * 1024;

static_assert(MaxLaenge * 100 * 5 < INT32_MAX, "a piece's distance on the bar fits 32 bits");
static_assert(int64_t{MaxAnzahl} * MaxEintraege * 3 < INT32_MAX, "counts and cuts fit 32 bits");

// Seconds a command-line run may last when its job sets neither a time nor an iteration
// limit, so that no job runs unbounded.
inline constexpr int32_t ZeitgrenzeOhneVorgabe = 600;

// The time limit of a command-line run: as given, or the cap when no limit is given at all.
inline int32_t Zeitgrenze(int32_t maxTime, int32_t maxIter) {
    return maxTime == 0 && maxIter == 0 ? ZeitgrenzeOhneVorgabe : maxTime;
}

inline bool AnzahlImBereich(long double n) {
    return n >= 0 && n <= MaxAnzahl;
}

// Finite and at most `grenze` either way.
inline bool BetragHoechstens(long double x, long double grenze) {
    return std::isfinite(x) && std::fabs(x) <= grenze;
}

} // namespace kavozr
