#pragma once

// Cross-sections of the nine profiles with their dimensions marked A to D, in the order of
// the profile's dimension fields.

#include <QImage>
#include <QSize>

namespace kavozr::bilder {

inline constexpr QSize Profilgroesse(160, 160);
inline constexpr int AnzahlProfile = 9;

// Profiles whose cross-section lies turned on the saw table, so that lying has a picture of
// its own.
bool HatLiegendesBild(int profil);

// The cross-section of profile 1 to 9 standing, or lying (turned a quarter).
QImage ZeichneProfil(int profil, bool liegend);

} // namespace kavozr::bilder
