#pragma once

// How a run optimises: the LP stage first and the classic search after it (the default), or
// the classic search alone.

#include "engine/Planstufe.h"

#include <QString>

#include <memory>

namespace kavozr {

enum class Optimierungsart { Kombiniert, Klassisch };

// The kind the settings file iniPfad selects: "klassisch" under "Optionen"/"Optimierung" is
// the classic search alone; anything else, or no file, the default.
Optimierungsart LiesOptimierungsart(const QString& iniPfad);

// The stage a run of this kind starts with; null: the classic search alone.
std::unique_ptr<TPlanstufe> Vorstufe(Optimierungsart art);

} // namespace kavozr
