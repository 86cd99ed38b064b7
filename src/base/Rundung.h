#pragma once

// Conversions of millimetre values into the engine's whole hundredths.

#include <cmath>
#include <cstdint>

namespace kavozr {

// Round to the nearest integer, halves to the even integer.
inline long double RundeHalbGerade(long double x) {
    return std::nearbyintl(x);
}

inline int32_t RundeInt(long double x) {
    return static_cast<int32_t>(std::nearbyintl(x));
}

// Cut toward zero.
inline int32_t TruncInt(long double x) {
    return static_cast<int32_t>(std::truncl(x));
}

// Hundredths of a setting that is validated to two decimals (kerf, trim cut, clamping
// remnant, tolerance): its hundredths are a whole number, but x * 100 may lie just below it
// in binary floating point (4.2 * 100 = 419.99...), so a tiny fraction is added before the
// value is cut toward zero.
inline int32_t HundertstelAbgeschnitten(long double mm) {
    const long double h = mm * 100.0L;
    return static_cast<int32_t>(std::truncl(h + (h >= 0 ? 1e-6L : -1e-6L)));
}

} // namespace kavozr

namespace kavozr {

// Entered lengths (trim cut, tolerance, threshold, kerf, clamping remnant) may have at most
// two decimals: v * 100 rounded half to even lies within 0.00001 of v * 100.
inline bool HatHoechstensZweiNachkommastellen(long double v) {
    const long double h = v * 100.0L;
    return std::fabs(std::nearbyintl(h) - h) <= 0.00001L;
}

} // namespace kavozr
