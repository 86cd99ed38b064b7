#pragma once

// The exact bounded knapsack of the pricing step: the most valuable pattern of pieces on one
// bar, each finished length at most so many times, optionally with at most so many different
// finished lengths per bar.

#include <cstddef>
#include <cstdint>
#include <optional>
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
    bool exakt = true;           // no pattern is worth more
};

// The best pattern; lengths of value 0 or below are never chosen. Takes the dynamic
// programme when its table is small, the branch and bound otherwise.
TRucksackLoesung LoeseRucksack(const TRucksackAufgabe& aufgabe);

// A good pattern found quickly, exact only where that is cheap: the branch and bound below
// with a small budget of nodes, unless the table is small. For pricing, where any pattern
// that lowers the cost will do until none is found.
TRucksackLoesung LoeseRucksackVorlaeufig(const TRucksackAufgabe& aufgabe);

// Whether the exact knapsack is cheap: its table is small (lengths of value 0 or below count
// as absent, as everywhere).
bool IstRucksackBillig(const TRucksackAufgabe& aufgabe);

// Dynamic programming over the capacity, divided first by the greatest common divisor of the
// sizes. Throws std::length_error when its table would be too large.
TRucksackLoesung LoeseRucksackTabelle(const TRucksackAufgabe& aufgabe);

// The best pattern for each capacity of kapazitaeten (the task's own is ignored) from one
// table over capacities up to the largest; none where that table costs more than a cheap
// table for each capacity, or is too large. Exact, and the same values as one table each.
std::optional<std::vector<TRucksackLoesung>>
LoeseRucksackGemeinsam(const TRucksackAufgabe& aufgabe, const std::vector<int64_t>& kapazitaeten);

// The list of the best value of each size a pattern can have, grown length by length; fast
// when few sizes are reachable (few long pieces on a long bar). None with a limit of lengths
// per bar, or when the list grows beyond maxZustaende states.
std::optional<TRucksackLoesung> LoeseRucksackPareto(const TRucksackAufgabe& aufgabe,
                                                    size_t maxZustaende);

// Depth-first branch and bound over the counts, best ratio of value to size first, bounded by
// the fractional knapsack; fast when few pieces fill a bar. Throws std::length_error when it
// runs too long.
TRucksackLoesung LoeseRucksackVerzweigt(const TRucksackAufgabe& aufgabe);

} // namespace kavozr
