#pragma once

// The job file of `kavozr-cli solve` (JSON, lengths mm, angles degrees) and its result.

#include "engine/Auftrag.h"

#include <QJsonObject>

namespace kavozr::cli {

// The settings a job file gives besides the job itself.
struct TSolveEinstellungen {
    int maxtiefe = 2000;
    bool klassisch = false; // the classic search alone, without the LP stage
};

// Fills the job's settings and order entries from a job file, prepares the engine arrays and
// sets the limit boxes. Throws EMeldung with one German message for bad input.
TSolveEinstellungen LeseSolveAuftrag(const QJsonObject& datei, TAuftrag& job);

// Totals and patterns of a plan in engine units, with the run's bound (SchreibeUntergrenze).
QJsonObject SchreibeSolveErgebnis(const TAuftrag& job, const TBearbeitung& plan);

// The last run's lower bound of the consumed stock ("lower_bound", mm of stock length like
// the consumption; "lower_bound_bars" with one stock length), whether plan meets it
// ("proven_optimal") and the stage that found the run's best plan ("stage_of_best": "quick",
// "lp" or "classic").
void SchreibeUntergrenze(const TAuftrag& job, const TBearbeitung& plan, QJsonObject& o);

} // namespace kavozr::cli
