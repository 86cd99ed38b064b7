#pragma once

// Pasting into a grid that already holds rows: replace them or append to them.

#include <optional>

class QWidget;

namespace kavozr {

enum class EEinfuegen { Ersetzen, Anhaengen };

// Asks with "Ersetzen" (the default, what pasting did before it asked), "Anhängen" and
// "Abbrechen"; none when the paste is cancelled.
std::optional<EEinfuegen> FrageEinfuegen(QWidget* parent);

} // namespace kavozr
