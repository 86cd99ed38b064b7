#pragma once

// The fixed catalogue of cut schemas, their fit to a profile, the single-cut material width
// and decimal rounding.

#include "geometry/Profilcodes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kavozr {

struct TSchnittschema {
    std::string SchemaNr;
    int AnzAbm = 0;
    std::array<std::string, 6> label_abm; // [1..5]
    std::array<bool, 6> IsLength_abm{};   // [1..5]
    Profilart profil{};
    bool ausrichtung_stehend = false;
    int CalcVariant = 0;
};

inline constexpr int AnzahlSchnittschemata = 51;

// Entries 1..51; index 0 is unused.
const std::array<TSchnittschema, AnzahlSchnittschemata + 1>& Schnittschemata();

// The entry whose code equals the text exactly, or nullptr.
const TSchnittschema* FindSchnittschema(const std::string& code);

bool SchemaPasstZuProfil(Profilart auftragsprofil, Profilart schemaprofil);

// The entries that fit the order's profile, in catalogue order; without a profile every entry,
// as no profile rules any out yet.
std::vector<const TSchnittschema*> PassendeSchnittschemata(std::optional<Profilart> auftragsprofil);

// Width of the material where the blade passes through it, in mm.
long double GetSingleCutMatBreite(Profilart profil, Anordnungscode anordnung, long double abm1,
                                  long double abm2);

// x rounded to n decimals, halves away from zero with a small bias.
long double RoundDecimals(int n, long double x);

} // namespace kavozr
