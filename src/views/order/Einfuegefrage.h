#pragma once

// Pasting into a grid that already holds rows: replace them or append to them.

#include <optional>

class QWidget;

namespace kavozr {

enum class EEinfuegen { Ersetzen, Anhaengen };
// Where the new rows come from; the question names it.
enum class EHerkunft { Zwischenablage, Datei, Lager };

// Asks with "Ersetzen" (the default, what pasting did before it asked), "Anhängen" and
// "Abbrechen"; none when the paste is cancelled.
std::optional<EEinfuegen> FrageEinfuegen(QWidget* parent,
                                         EHerkunft herkunft = EHerkunft::Zwischenablage);

} // namespace kavozr
