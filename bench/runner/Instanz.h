#pragma once

// Benchmark instances with known optima: BPPLIB cutting-stock files (one stock length, no
// kerf) and the constructed bar-cutting files (several stock lengths, kerf, trim and clamp).

#include "BenchAuftrag.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kavozr::bench {

struct TInstanz {
    std::string name;
    std::string klasse;
    bool bpplib = true; // objective: bars; otherwise total stock length
    long double kerf = 0, trim = 0, clamp = 0;
    TLaengen lager;           // length, bars available
    TLaengen stuecke;         // length, demand
    long double optimum = -1; // bars or total length; -1 unknown
    std::string optimumText;  // as shown in the table
    long double kuerzesterStab() const;
    int anzahlStuecke() const;
};

// One BPPLIB "CSP format" file: m, capacity, then m lines of length and demand. The stock
// length gets as many bars as there are pieces.
TInstanz LeseBpplib(const std::string& pfad);

// One constructed ".bars" file (kerf, trim, clamp, stock and piece lines).
TInstanz LeseBars(const std::string& pfad);

// optima.tsv: file (relative to the data folder) -> class, instance name and optimum.
struct TOptimum {
    std::string klasse, name;
    long double wert = 0;
};
std::map<std::string, TOptimum> LeseOptima(const std::string& pfad);

} // namespace kavozr::bench
