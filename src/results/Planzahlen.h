#pragma once

// The totals of a result plan, counted from its rows so that they follow an expert's edits,
// and the texts the information box and the print show for them.

#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"
#include "results/Kennzahlen.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kavozr {

struct TPlanzahlen {
    std::vector<int64_t> staebe; // [i], i from 1: bars planned per stock length
    std::vector<int64_t> teile;  // [j], j from 1: pieces planned per finished length
    int64_t schnitte = 0;
    long double verbrauch = 0; // stock planned, 1/100 mm
    long double fertig = 0;    // finished length planned (from the areas), 1/100 mm; 0 without
                               // a plan of the job
    long double rest = 0;      // remnants of all bars, mm
    long double maschrest = 0; // trim, kerf and clamping remnants, mm
    long double lagerrest = 0; // remnants back to stock, mm
    long double brest = 0;     // the rest of the stock planned, mm
    TKennzahlen kennzahlen;    // only with a plan of the job
};

// The totals of plan's rows for job; fertig and kennzahlen only while the job holds a
// displayed plan (bdisplay).
TPlanzahlen Planzahlen(const TAuftrag& job, const TErgebnisplan& plan);

// "1h 2min ": hours, minutes, and seconds only up to ten minutes.
QString FormatDuration(int t);

// A total in m (or inches for an order in inches), from millimetres.
QString Laengentext(const TAuftrag& job, long double millimeter, const TZahlenformat& zahlen);

// The totals as texts; the ones that need a plan of the job are empty without one.
struct TPlantexte {
    QString hlSumme, fixlSumme, lagerRest, maschrest, rest;
    QString anzSchnitte, estTime;
    // Yield, scrap, remnants back to stock and, one line per stock length, the bars used.
    QString ausbeute, schrott, reste, lagerverbrauch;
};
TPlantexte Plantexte(const TAuftrag& job, const TPlanzahlen& z, const TZahlenformat& zahlen);

} // namespace kavozr
