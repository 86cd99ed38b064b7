#pragma once

// The store dialog's grid over the store model: profile, dimensions, length, count, kind,
// order and date of each row, numbers in the user's format, filtered by profile.

#include <QSortFilterProxyModel>

namespace kavozr {

class TStammtabelle;

class TLagerliste : public QSortFilterProxyModel {
    Q_OBJECT

public:
    enum Spalte { Profil, Abmessungen, Laenge, Anzahl, Art, Auftrag, Datum, AnzahlSpalten };

    explicit TLagerliste(TStammtabelle& q_lager, QObject* parent = nullptr);

    // Only rows of this profile number; 0: all.
    void SetzeProfil(int profil);
    // The model's row of a grid row, and back (-1 when it is not shown).
    int Quellzeile(int zeile) const;
    int Listenzeile(int quellzeile) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override;
    // One grid column per shown field; the dimensions show in the first one's column.
    bool filterAcceptsColumn(int spalte, const QModelIndex& eltern) const override;

private:
    TStammtabelle& q_lager;
    int FProfil = 0;
};

} // namespace kavozr
