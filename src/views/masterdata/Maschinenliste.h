#pragma once

// The machine grid's columns over the machine model: name, kerf, clamping remnant and the
// miter range, numbers in the user's format.

#include <QSortFilterProxyModel>

namespace kavozr {

class TStammtabelle;

class TMaschinenliste : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TMaschinenliste(TStammtabelle& q_maschinen, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Width of a column in pixels.
    int Spaltenbreite(int spalte) const;

protected:
    bool filterAcceptsColumn(int spalte, const QModelIndex& eltern) const override;

private:
    struct TSpalte;
    // The entry of a field; nullptr for a field the grid does not show.
    static const TSpalte* Eintrag(const QString& feld);
    // The field a grid column shows.
    QString Feld(int spalte) const;

    TStammtabelle& q_maschinen;
};

} // namespace kavozr
