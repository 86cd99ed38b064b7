#pragma once

// Lengths in the engine's unit, whole hundredths of a millimetre, and every conversion between
// them and the millimetres of orders, settings and outputs. A conversion into hundredths names
// how it rounds: each caller keeps the rounding it has always had.

#include "base/Grenzen.h"
#include "base/Rundung.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace kavozr {

// A length in hundredths of a millimetre. Plain int32_t, so the engine's hot arrays stay as
// they are; the name says the unit.
using Hundertstel = int32_t;

// Millimetres as hundredths, not rounded: for sums and for values rounded later.
constexpr long double InHundertstel(long double mm) {
    return mm * 100.0L;
}

// Hundredths (a length, a sum of lengths or a count times a length) as millimetres.
constexpr long double InMillimeter(long double hundertstel) {
    return hundertstel / 100.0L;
}

// Rounded to the nearest hundredth, halves to even.
inline Hundertstel HundertstelGerundet(long double mm) {
    return RundeInt(InHundertstel(mm));
}

// As HundertstelGerundet, but empty when the value is not finite or more than `grenze` mm
// either way (a bound of Grenzen.h).
inline std::optional<Hundertstel> HundertstelGerundetImBereich(long double mm, long double grenze) {
    if (!BetragHoechstens(mm, grenze))
        return std::nullopt;
    return HundertstelGerundet(mm);
}

// Hundredths of a setting that is validated to two decimals (kerf, trim cut, clamping
// remnant, tolerance): its hundredths are a whole number, but x * 100 may lie just below it
// in binary floating point (4.2 * 100 = 419.99...), so a tiny fraction is added before the
// value is cut toward zero.
inline Hundertstel HundertstelAbgeschnitten(long double mm) {
    const long double h = InHundertstel(mm);
    return static_cast<Hundertstel>(std::truncl(h + (h >= 0 ? 1e-6L : -1e-6L)));
}

// Entered lengths (trim cut, tolerance, threshold, kerf, clamping remnant) may have at most
// two decimals: their hundredths rounded half to even lie within 0.00001 of the hundredths.
inline bool HatHoechstensZweiNachkommastellen(long double mm) {
    const long double h = InHundertstel(mm);
    return std::fabs(std::nearbyintl(h) - h) <= 0.00001L;
}

} // namespace kavozr
