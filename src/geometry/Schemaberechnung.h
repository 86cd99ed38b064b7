#pragma once

// Cut length and cut angles of a finished piece from its cut schema and drawing dimensions.

#include "geometry/Komplexschema.h"
#include "geometry/Schnittschema.h"

namespace kavozr {

// Every value 0, anzwa and anzwb 1.
void InitKomplexschema(TKomplexschema& k);

// Applies the schema's calculation instruction to the length L, the angles A to D (degrees)
// and the single-cut material width W; results rounded to 5 decimals. Throws
// std::invalid_argument for an unknown instruction and std::domain_error when the geometry
// has no solution (a triangle whose angles leave no room, a division by zero).
void BerechneKomplexschema(const TSchnittschema& schema, TKomplexschema& k, long double L,
                           long double A, long double B, long double C, long double D,
                           long double W);

} // namespace kavozr
