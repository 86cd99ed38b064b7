#pragma once

// One row of the machine table as a value, for readers that must not hold the dataset
// (order assembly, service mode). NULL columns are empty optionals.

#include <cstdint>
#include <optional>
#include <string>

namespace kavozr {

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
