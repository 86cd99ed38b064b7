#include "views/order/Eingaberaster.h"

#include "widgets/Meldung.h"
#include "widgets/PassendeKopfzeile.h"

#include <QApplication>
#include <QKeyEvent>

#include <utility>

namespace kavozr {

TEingaberaster::TEingaberaster(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new TPassendeKopfzeile(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing starts editing the current cell; moving the cursor does not.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed | SelectedClicked);
    connect(qApp, &QApplication::focusChanged, this, &TEingaberaster::FokusGewechselt);
}

void TEingaberaster::GeheZu(int zeile, int spalte) {
    if (zeile < 0 || zeile >= model()->rowCount() || spalte < 0 || spalte >= model()->columnCount())
        return;
    setCurrentIndex(model()->index(zeile, spalte));
}

bool TEingaberaster::UebernimmEditor() {
    if (state() == EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    return !ZeigeAblehnung();
}

void TEingaberaster::Ablehnen(int zeile, int spalte, const QString& meldung) {
    FAblehnung = TAblehnung{zeile, spalte, meldung};
}

bool TEingaberaster::ZeigeAblehnung() {
    if (!FAblehnung)
        return false;
    const TAblehnung ablehnung = *std::exchange(FAblehnung, std::nullopt);
    Meldung(this, ablehnung.Meldung);
    setFocus(Qt::OtherFocusReason);
    GeheZu(ablehnung.Zeile, ablehnung.Spalte);
    return true;
}

bool TEingaberaster::Enthaelt(const QWidget* w) const {
    return w && (w == this || isAncestorOf(w));
}

void TEingaberaster::FokusGewechselt(QWidget*, QWidget* neu) {
    // Focus that goes to another window (a message box) or to no widget has not left the
    // grid; it comes back there.
    if (!neu || neu->window() != window())
        return;
    const bool drin = Enthaelt(neu);
    if (drin && !FDrin) {
        FDrin = true;
        if (Betreten)
            Betreten();
    } else if (!drin && FDrin) {
        // A refused cell takes the focus back: the grid is not left.
        if (FAblehnung)
            return;
        FDrin = false;
        if (Verlassen)
            Verlassen();
    }
}

bool TEingaberaster::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && TabTaste) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mod = taste->modifiers() & ~Qt::KeypadModifier;
        const bool vor = taste->key() == Qt::Key_Tab && mod == Qt::NoModifier;
        const bool zurueck = taste->key() == Qt::Key_Backtab;
        if ((vor || zurueck) && TabTaste(zurueck)) {
            e->accept();
            return true;
        }
    }
    return QTableView::event(e);
}

void TEingaberaster::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (FAblehnung) {
        // The cursor stays on the refused cell, also after Tab. The focus that went elsewhere
        // is taken back once that change has run its course.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (Enthaelt(QApplication::focusWidget()))
            ZeigeAblehnung();
        else
            QMetaObject::invokeMethod(
                this, [this] { ZeigeAblehnung(); }, Qt::QueuedConnection);
        return;
    }
    const bool tab = hint == QAbstractItemDelegate::EditNextItem ||
                     hint == QAbstractItemDelegate::EditPreviousItem;
    if (!tab || !TabTaste) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    const bool zurueck = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (TabTaste(zurueck))
        return;
    // Not the owner's case: on to the neighbouring cell, as the grid does without an owner.
    const QModelIndex naechste = moveCursor(zurueck ? MovePrevious : MoveNext, Qt::NoModifier);
    if (naechste.isValid()) {
        setCurrentIndex(naechste);
        // A check cell is toggled, not edited.
        if (model()->flags(naechste) & Qt::ItemIsEditable)
            edit(naechste);
    }
}

} // namespace kavozr
