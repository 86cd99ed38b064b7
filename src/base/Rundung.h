#pragma once

// Rounding to whole numbers: halves to even, or toward zero.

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

} // namespace kavozr
