#pragma once

// The figures of a plan a workshop judges it by: yield, scrap, the remnants that go back to
// stock, cuts and the stock used per stock length. Lengths in 1/100 mm, like the totals.

#include "engine/Bearbeitung.h"

#include <cstdint>
#include <vector>

namespace kavozr {

// Bars of one stock length used by the plan.
struct TLagerverbrauch {
    int hl = 0;               // engine stock index
    Hundertstel laenge = 0;   // physical length of one bar
    int64_t anzahl = 0;       // bars
    long double summe = 0;    // anzahl × laenge
};

struct TKennzahlen {
    long double verbrauch = 0;     // physical length of the bars used
    long double fertig = 0;        // finished length cut (nominal lengths, tot_flmm)
    long double ausbeute = 0;      // fertig / verbrauch in %, 0 without bars
    int64_t resteAnzahl = 0;       // remnants that go back to stock
    long double resteSumme = 0;    // their length, clamping remnant included
    long double schrott = 0;       // material lost: short remnants, kerf, trim, clamping, miters
    int32_t schnitte = 0;          // tot_sawcnt
    std::vector<TLagerverbrauch> lager; // stock lengths with bars used, in engine order
};

// A remnant per bar r (1/100 mm) goes back to stock when, with the clamping remnant still on
// it, it reaches the order's threshold "Reste zurück ins Lager ab".
bool GehtInsLager(const TAuftrag& job, long double r);

// The figures of a plan whose totals are computed (FillSummen).
TKennzahlen Kennzahlen(const TBearbeitung& plan);

} // namespace kavozr
