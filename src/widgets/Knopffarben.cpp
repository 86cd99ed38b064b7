/*
 * Builds one style sheet from the three colours and sets it on the tool buttons found below the
 * widget.
 */
#include "widgets/Knopffarben.h"

#include <QToolButton>

namespace kavozr {

void SetzeKnopffarben(QWidget* besitzer, const TKnopffarben& farben) {
    const QString stil =
        QStringLiteral("QToolButton { background-color: %1; border: 1px solid %3; color: %3; "
                       "padding: 2px 6px; } QToolButton:hover { background-color: %2; } "
                       "QToolButton:checked { background-color: %2; } "
                       "QToolButton:disabled { color: gray; border-color: gray; }")
            .arg(farben.Flaeche.name(), farben.Hover.name(), farben.Rand.name());
    // The search goes through nested widgets too, but finds only buttons that exist now: one added
    // later needs another call.
    for (QToolButton* knopf : besitzer->findChildren<QToolButton*>())
        knopf->setStyleSheet(stil);
}

} // namespace kavozr
