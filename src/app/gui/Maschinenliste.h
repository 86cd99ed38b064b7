#pragma once

// The machine grid's columns over the machine dataset: name, kerf, clamping remnant and the
// miter range, numbers in the user's format.

#include "masterdata/Datenmenge.h"

#include <QAbstractTableModel>

namespace kavozr {

class TMaschinenliste : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TMaschinenliste(TDatenmenge& q_maschinen, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Width of a column in pixels.
    static int Spaltenbreite(int spalte);

private:
    TDatenmenge& q_maschinen;
};

} // namespace kavozr
