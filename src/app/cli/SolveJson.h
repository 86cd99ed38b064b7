#pragma once

// The job file of `kavozr-cli solve` (JSON, lengths mm, angles degrees).

#include "engine/Auftrag.h"
#include "order/Laufoptionen.h"

#include <QJsonObject>

namespace kavozr::cli {

// Reads the job file into typed order values and run options, builds the job from them
// (BaueAuftrag), prepares the engine arrays and sets the pattern limits. Returns the run
// options; throws EMeldung with one German message for bad input.
TLaufoptionen LeseSolveAuftrag(const QJsonObject& datei, TAuftrag& job);

} // namespace kavozr::cli
