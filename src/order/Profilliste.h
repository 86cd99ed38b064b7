#pragma once

// The fixed tables of profile kinds and arrangements of the bars on the saw table.

#include "geometry/Profilcodes.h"

#include <QString>

#include <array>

namespace kavozr {

struct TProfil {
    Profilart Nr;
    const char* Name;
    std::array<const char*, 4> Abmessungen; // labels of dimensions 1..4, nullptr: none
};

struct TAnordnung {
    Anordnung Nr;
    const char* Name;
};

// Profile numbers 1..9 in table order (index = number - 1).
const std::array<TProfil, AnzahlProfile>& ProfilListe();
// 0 "liegend", 1 "stehend", 2 "geschachtelt" (index = number).
const std::array<TAnordnung, 3>& AnordnungsListe();
// The arrangement box offers only the first two.
inline constexpr int AnzahlAnordnungenImFeld = 2;

// Number of the entry whose name equals the text exactly, or -1.
int ProfilNrAusText(const QString& text);
int AnordnungNrAusText(const QString& text);

// The table's entry of the profile, or nullptr for a number outside the table.
const TProfil* ProfilEintrag(Profilart profil);

// How many leading dimensions an order of this profile must give (all four for numbers
// outside the table).
int PflichtAbmessungen(Profilart profil);

} // namespace kavozr
