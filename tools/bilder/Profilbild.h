#pragma once

// Cross-sections of the nine profiles with their dimensions marked A to D, in the order of
// the profile's dimension fields.

#include "geometry/Profilcodes.h"

#include <QImage>
#include <QSize>

namespace kavozr::bilder {

inline constexpr QSize Profilgroesse(160, 160);

// Profiles whose cross-section lies turned on the saw table, so that lying has a picture of
// its own.
bool HatLiegendesBild(Profilart profil);

// The cross-section of the profile standing, or lying (turned a quarter).
QImage ZeichneProfil(Profilart profil, bool liegend);

} // namespace kavozr::bilder
