#pragma once

// A grid of the order panel: reports when the focus enters and leaves it (the cell editor
// counts as inside), and lets its owner take over the Tab keys, also while a cell is edited.
// A cell whose model refused the typed text shows why and keeps the cursor and the focus.

#include <QTableView>

#include <functional>
#include <optional>

namespace kavozr {

class TEingaberaster : public QTableView {
    Q_OBJECT

public:
    explicit TEingaberaster(QWidget* parent = nullptr);

    // The Tab key (rueckwaerts: Shift+Tab); true when the owner handled it.
    std::function<bool(bool rueckwaerts)> TabTaste;
    std::function<void()> Betreten;
    std::function<void()> Verlassen;

    // Current cell in model coordinates; -1 when there is none.
    int Zeile() const { return currentIndex().row(); }
    int Spalte() const { return currentIndex().column(); }
    void GeheZu(int zeile, int spalte);
    // Hands the text of an open cell editor to the model and closes it; the focus stays.
    // False when the model refused the text (its message was shown).
    bool UebernimmEditor();

    // The model refused the text typed into a cell; said when the editor has closed.
    void Ablehnen(int zeile, int spalte, const QString& meldung);
    // Shows a refusal not yet shown and puts the focus back on its cell; false when there
    // is none.
    bool ZeigeAblehnung();

protected:
    bool event(QEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool Enthaelt(const QWidget* w) const;
    void FokusGewechselt(QWidget* alt, QWidget* neu);

    struct TAblehnung {
        int Zeile;
        int Spalte;
        QString Meldung;
    };

    bool FDrin = false;
    std::optional<TAblehnung> FAblehnung;
};

} // namespace kavozr
