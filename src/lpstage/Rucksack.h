#pragma once

// The exact bounded knapsack of the pricing step: the most valuable pattern of pieces on one
// bar, each finished length at most so many times, optionally with at most so many different
// finished lengths per bar.

#include <cstdint>
#include <vector>

namespace kavozr {

struct TRucksackAufgabe {
    int64_t kapazitaet = 0;           // usable length of the bar
    std::vector<int64_t> groesse;     // footprint per finished length, same unit
    std::vector<double> wert;         // value per piece
    std::vector<int32_t> hoechstens;  // pieces per finished length at most
    int maxSorten = 0;                // different finished lengths per bar at most; 0: no limit
};

struct TRucksackLoesung {
    double wert = 0;
    std::vector<int32_t> anzahl; // pieces per finished length
};

// Dynamic programming over the capacity, divided first by the greatest common divisor of the
// sizes and the capacity. Lengths of value 0 or below are never chosen.
TRucksackLoesung LoeseRucksack(const TRucksackAufgabe& aufgabe);

// Capacity cells times layers times lengths the dynamic programme would fill; callers refuse
// what they cannot afford.
int64_t RucksackAufwand(const TRucksackAufgabe& aufgabe);

} // namespace kavozr
