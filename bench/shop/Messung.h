#pragma once

// One run of a job file in one mode, in a child process of its own: the child's peak memory
// is the run's, and a run that does not end is killed at a cap instead of holding the bench.

#include "engine/Bearbeitung.h"

#include <QJsonObject>

#include <cstdint>

namespace kavozr::bench {

enum class Modus { Klassisch, Kombiniert };

// Plain data: the child writes it through a pipe.
struct TMessung {
    enum class Ende { Fertig, Abgebrochen, Fehler } ende = Ende::Fehler;
    bool plan = false, komplett = false;
    double ersterPlan = -1; // s until the first complete plan
    double endPlan = -1;    // s until the final consumption was first reached
    double dauer = 0;       // s of the whole run (until the kill when Abgebrochen)
    long double verbrauch = 0; // stock length of the plan's bars, mm
    long double grenze = -1;   // the run's bound in stock length, mm; -1: none
    bool bewiesen = false;     // the run claims its plan optimal
    // The totals the plans are compared by.
    long double hlmm = 0, flmm = 0, realrest = 0;
    int64_t rest = 0;
    long maxrssKB = 0; // the child's peak resident memory

    bool hatKomplettenPlan() const { return ende == Ende::Fertig && komplett; }
};

// Whether a's plan is better than b's by the engine's comparison of plans (IstBessererPlan).
bool IstBesser(const TMessung& a, const TMessung& b);

// Runs the job file (maxTime set) in a forked child; kills it after `abbruch` seconds.
TMessung Miss(const QJsonObject& datei, Modus modus, double abbruch);

} // namespace kavozr::bench
