/*
 * Gives a page its undo and redo actions, wires them to a QUndoStack and keeps line edits from
 * taking the keys for themselves. A key press in a field passes the event filter, reaches the
 * page's action and from there the stack, whose signals switch the actions on and off.
 */
#include "widgets/Verlaufsaktionen.h"

#include "widgets/Uebersetzt.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoStack>
#include <QWidget>

namespace kavozr {

namespace {

// Lets the undo and redo keys pass a field to the page's actions.
class TVerlaufstasten : public QObject {
public:
    using QObject::QObject;

    // Qt offers a key to the focused widget as ShortcutOverride before it looks for shortcuts. A
    // line edit would accept undo and redo there; returning true keeps the event from it, so the
    // shortcut is found.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::ShortcutOverride) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            // What counts as the standard redo key depends on the platform, so Ctrl+Y, which the
            // page's action uses, is tested by itself.
            if (taste->matches(QKeySequence::Undo) || taste->matches(QKeySequence::Redo) ||
                taste->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y))
                return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

QAction* Verlaufsaktion(QWidget* seite, const QString& text, const char* name,
                        const QList<QKeySequence>& tasten) {
    auto* aktion = new QAction(text, seite);
    aktion->setObjectName(QLatin1String(name));
    aktion->setShortcuts(tasten);
    aktion->setShortcutContext(Qt::WindowShortcut);
    // Being the action's parent is not enough: only an action added to a widget reacts to its
    // keys.
    seite->addAction(aktion);
    return aktion;
}

} // namespace

void SetzeVerlaufsaktionen(QWidget* seite, QUndoStack& stapel) {
    QAction* rueckgaengig = Verlaufsaktion(seite, Uebersetzt("Rückgängig"), "a_rueckgaengig",
                                           {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* wiederholen = Verlaufsaktion(
        seite, Uebersetzt("Wiederholen"), "a_wiederholen",
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The stack's signals tell only of changes, so its present state is taken over first.
    rueckgaengig->setEnabled(stapel.canUndo());
    wiederholen->setEnabled(stapel.canRedo());
    QObject::connect(rueckgaengig, &QAction::triggered, &stapel, &QUndoStack::undo);
    QObject::connect(wiederholen, &QAction::triggered, &stapel, &QUndoStack::redo);
    QObject::connect(&stapel, &QUndoStack::canUndoChanged, rueckgaengig, &QAction::setEnabled);
    QObject::connect(&stapel, &QUndoStack::canRedoChanged, wiederholen, &QAction::setEnabled);
}

void LasseVerlaufstastenDurch(QLineEdit* feld) {
    // The filter is a child of the field and goes with it.
    feld->installEventFilter(new TVerlaufstasten(feld));
}

// The key comes from the object name, so fields of one page need different names: two with the
// same name, or with none, would have their successive edits joined into one step.
int Feldschluessel(const QObject* feld) {
    // Any value but -1, which QUndoStack reads as "never joined".
    return static_cast<int>(qHash(feld->objectName()) & 0x7fffffff);
}

} // namespace kavozr
