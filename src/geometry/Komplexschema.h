#pragma once

// Geometry of a finished piece computed from its cut schema: lengths in mm, angles in degrees.
// Index 0 of the arrays is unused so that indices read as in the drawings (l[1] .. l[5]).

#include <array>

namespace kavozr {

struct TKomplexschema {
    long double k1 = 0;
    std::array<long double, 3> b{}; // b[1], b[2]
    std::array<long double, 6> l{}; // l[1] .. l[5]
    std::array<long double, 6> a{}; // a[1] .. a[5]
    int anzwa = 1;
    int anzwb = 1;
};

} // namespace kavozr
