#pragma once

// The small buttons beside the order grids: a drawn symbol, their text as tool tip. Like the
// form's tool buttons they leave the focus, and with it the cursor, in the grid.

#include <QToolButton>

namespace kavozr {

enum class TSymbol { Hinzufuegen, Entfernen, Einfuegen, Importieren, Lager };

QToolButton* Symbolknopf(const QString& text, const QString& name, TSymbol symbol,
                         QWidget* parent);

} // namespace kavozr
