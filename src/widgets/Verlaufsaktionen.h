#pragma once

// "Rückgängig" (Ctrl+Z) and "Wiederholen" (Ctrl+Y) of a page's undo history.

class QLineEdit;
class QObject;
class QUndoStack;
class QWidget;

namespace kavozr {

// Adds both actions to the page; their keys work while the page is shown.
void SetzeVerlaufsaktionen(QWidget* seite, QUndoStack& stapel);

// The field leaves the undo and redo keys to the page's actions instead of undoing its own
// text: what it holds is already a step of the page's history.
void LasseVerlaufstastenDurch(QLineEdit* feld);

// The key under which the keystrokes of one field become one step of the history.
int Feldschluessel(const QObject* feld);

} // namespace kavozr
