#pragma once

// The job file of `kavozr-cli solve` (JSON, lengths mm, angles degrees) and its result.

#include "engine/Auftrag.h"

#include <QJsonObject>

namespace kavozr::cli {

// The settings a job file gives besides the job itself.
struct TSolveEinstellungen {
    int maxtiefe = 2000;
};

// Fills the job's settings and order entries from a job file, prepares the engine arrays and
// sets the limit boxes. Throws EMeldung with one German message for bad input.
TSolveEinstellungen LeseSolveAuftrag(const QJsonObject& datei, TAuftrag& job);

// Totals and patterns of a plan in engine units.
QJsonObject SchreibeSolveErgebnis(const TAuftrag& job, const TBearbeitung& plan);

} // namespace kavozr::cli
