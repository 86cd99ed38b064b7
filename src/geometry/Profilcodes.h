#pragma once

// The codes of profile kinds and arrangements. Each enumerator keeps its code's number, so order
// files, the job, the schema catalogue, the pictures and the machine file keep their numbers. A
// number read from outside becomes a code here and nowhere else, unchanged: a number outside the
// table is kept and matches no kind, as it always has.

#include <cstdint>
#include <type_traits>

namespace kavozr {

// The profile number of the job, the schema catalogue and the pictures.
enum class Profilart : int32_t {
    Rundstahl = 1,
    Vierkantstahl = 2,
    Rundrohr = 3,
    Vierkantrohr = 4,
    Sechskant = 5,
    Sechskantrohr = 6,
    UProfil = 7,
    DoppelTTraeger = 8,
    Winkel = 9,
};
inline constexpr int AnzahlProfile = 9;

// The arrangement of the bars on the saw table as the order window numbers it.
enum class Anordnung : int32_t {
    Liegend = 0,
    Stehend = 1,
    Geschachtelt = 2,
};

// The arrangement as the job and the machine file carry it: three digits, the middle one 2 for
// lying and 1 for standing.
enum class Anordnungscode : int32_t {
    Stehend = 111,
    Liegend = 121,
};

// The code of a number read from a file, the window or the command line, kept as it is.
template <class Code>
requires std::is_enum_v<Code>
constexpr Code AusNummer(int32_t nummer) {
    return static_cast<Code>(nummer);
}

// The number a code is written with.
template <class Code>
requires std::is_enum_v<Code>
constexpr int32_t Nummer(Code code) {
    return static_cast<int32_t>(code);
}

// The code of the job for an arrangement of the window: lying for lying, standing for any other.
constexpr Anordnungscode AnordnungscodeFuer(Anordnung anordnung) {
    return anordnung == Anordnung::Liegend ? Anordnungscode::Liegend : Anordnungscode::Stehend;
}

// The middle digit of the code written with at least three digits ('2' for 121). A code read
// from a file may be any number, so this is the test for lying, not a comparison with 121.
char Anordnungsziffer(Anordnungscode code);

} // namespace kavozr
