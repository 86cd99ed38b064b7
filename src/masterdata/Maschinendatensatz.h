#pragma once

// The machine table's name and column names, and one row of it as a value, for readers that
// must not hold the dataset (order assembly, service mode). NULL columns are empty optionals.

#include <cstdint>
#include <optional>
#include <string>

namespace kavozr {

inline constexpr const char* Maschinentabelle = "MASCHINEN";

// Every statement and field access names the columns through these.
namespace maschinenspalte {
inline constexpr const char* NR = "NR";
inline constexpr const char* BEZ = "BEZ";
inline constexpr const char* SCHNITTKBREITE = "SCHNITTKBREITE";
inline constexpr const char* RESTSPANNL = "RESTSPANNL";
inline constexpr const char* GEHRUNG = "GEHRUNG";
inline constexpr const char* ANSCHNITTLVORG = "ANSCHNITTLVORG";
inline constexpr const char* GEHVONWINKEL = "GEHVONWINKEL";
inline constexpr const char* GEHBISWINKEL = "GEHBISWINKEL";
inline constexpr const char* QUVETSNR = "QUVETSNR";
inline constexpr const char* FIXWINKEL = "FIXWINKEL";
inline constexpr const char* KOLLISIONSPROC = "KOLLISIONSPROC";
inline constexpr const char* MAXCLAMPPOSITION = "MAXCLAMPPOSITION";
} // namespace maschinenspalte

struct TMaschinendatensatz {
    int32_t NR = 0; // 0: no machine
    std::string BEZ;
    std::optional<long double> SCHNITTKBREITE;
    std::optional<long double> RESTSPANNL;
    std::optional<int32_t> GEHRUNG;
    std::optional<long double> ANSCHNITTLVORG;
    std::optional<int32_t> GEHVONWINKEL;
    std::optional<int32_t> GEHBISWINKEL;
    std::string QUVETSNR;
    std::optional<int32_t> FIXWINKEL;
    std::optional<int32_t> KOLLISIONSPROC;
    std::optional<int32_t> MAXCLAMPPOSITION;
};

} // namespace kavozr
