#pragma once

// Drawings of the cut schemas and of a piece with two free end angles.

#include "geometry/Schnittschema.h"

#include <QImage>
#include <QSize>

namespace kavozr::bilder {

inline constexpr QSize Schemagroesse(300, 200);

QImage ZeichneSchema(const TSchnittschema& schema);

// The piece of the length-and-angles page: Winkel 2 at the left end, Winkel 1 at the right.
QImage ZeichneFreieWinkel();

} // namespace kavozr::bilder
