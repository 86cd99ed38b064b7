#pragma once

// A result grid as the frame shows it: a table view over a cell grid whose first column stays
// in place while the rest scrolls, cells painted in their colours with black text from the
// top-left corner, and header cells that may hold two lines.

#include "results/Rastermodell.h"
#include "results/Zellfarbe.h"

#include <QTableView>

#include <functional>

namespace kavozr {

// The platform's colour for a colour role, the colour itself otherwise.
QColor Farbe(const TZellfarbe& farbe, const QPalette& palette);

class TRasteransicht : public QTableView {
    Q_OBJECT

public:
    explicit TRasteransicht(QWidget* parent = nullptr);

    void SetzeModell(TRastermodell* modell);
    TRastermodell* Modell() const { return FModell; }

    // Background of a cell in grid coordinates (the header row, when there is one, is row 0).
    std::function<TZellfarbe(int spalte, int zeile, bool ausgewaehlt)> Zellfarbe;
    // The lines a header cell shows in place of its text; empty: the text in one line.
    std::function<QStringList(int spalte)> Kopfzeilen;

    // The lines the header cell of the column shows.
    QStringList Titelzeilen(int spalte) const;

    // Column widths, row and header heights from the grid; a column is widened where the
    // header of titel (this view or the one it scrolls with) needs more for its title.
    void UebernimmMasse(const TZellraster& raster, const TRasteransicht& titel);

    // Called with the edited cell when the user confirms it with Enter.
    std::function<void()> EnterGedrueckt;

    // The open editor of the current cell hands its text over and closes, as it would on
    // losing the focus.
    void UebernimmEditor();

    QTableView* FesteSpalte;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void PlatziereFesteSpalte();

    TRastermodell* FModell = nullptr;
};

} // namespace kavozr
