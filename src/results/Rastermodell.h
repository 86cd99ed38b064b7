#pragma once

// A cell grid as a Qt table model, for a view that shows it. A grid's fixed header row becomes
// the horizontal header; edits are handed to the owner of the grid, which applies its rules.

#include "results/Zellraster.h"

#include <QAbstractTableModel>

#include <functional>
#include <memory>

namespace kavozr {

class TErgebnisanzeige;

class TRastermodell : public QAbstractTableModel {
    Q_OBJECT

public:
    // fixeZeilen: 1 when row 0 of the grid is its header row, else 0.
    TRastermodell(const TZellraster& raster, int fixeZeilen, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Grid row of a model row.
    int Rasterzeile(int zeile) const { return zeile + fixeZeilen; }
    // Rows or columns of the grid may have changed.
    void NeuAufgebaut();
    // Cell texts changed in place.
    void WerteGeaendert();

    // Rules in grid coordinates; without them every cell is selectable and none editable.
    std::function<bool(int spalte, int zeile)> Waehlbar;
    std::function<bool(int spalte, int zeile)> Editierbar;
    // Applies an edit; false when the owner refuses the text.
    std::function<bool(int spalte, int zeile, const QString& text)> Bearbeite;
    // The tool tip of a column's header; none without it.
    std::function<QString(int spalte)> Kopfhinweis;

private:
    const TZellraster& raster;
    int fixeZeilen;
};

// The bar pattern grid and the sums grid of a result display, following its rebuilds and
// recounts; edits of G_V go through the display's editing rules. A model must not outlive
// the display.
std::unique_ptr<TRastermodell> G_VModell(TErgebnisanzeige& anzeige);
std::unique_ptr<TRastermodell> G_SModell(TErgebnisanzeige& anzeige);

} // namespace kavozr
