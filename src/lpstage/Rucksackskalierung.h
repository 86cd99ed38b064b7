#pragma once

// A knapsack task reduced to what the exact methods work on: the lengths worth choosing, their
// sizes and the capacity in units of the sizes' greatest common divisor.

#include "lpstage/Rucksack.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavozr {

struct TSkaliert {
    std::vector<size_t> sorte;       // entries of the task
    std::vector<int64_t> groesse;    // their sizes in units
    std::vector<int32_t> hoechstens; // pieces at most, no more than fit
    int64_t kapazitaet = 0;
    int64_t teiler = 1; // the task's unit per unit here
    int ebenen = 1; // layers of a table that counts the different lengths; 1: no limit
};

TSkaliert skaliere(const TRucksackAufgabe& a);

// Capacity cells times layers times pieces the dynamic programme works through.
int64_t aufwand(const TSkaliert& s);

} // namespace kavozr
