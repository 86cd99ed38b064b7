#pragma once

// The colour scheme of the tool buttons of a window: face, face under the mouse, and the
// colour of border and caption.

#include <QColor>

class QWidget;

namespace kavozr {

struct TKnopffarben {
    QColor Flaeche;
    QColor Hover;
    QColor Rand; // border, hot border and caption
};

// Applies the scheme to every tool button inside the widget.
void SetzeKnopffarben(QWidget* besitzer, const TKnopffarben& farben);

} // namespace kavozr
