#pragma once

// The store dialog's grid over the store dataset: profile, dimensions, length, count, kind,
// order and date of each row, numbers in the user's format, filtered by profile.

#include "masterdata/Datenmenge.h"

#include <QAbstractTableModel>

#include <vector>

namespace kavozr {

class TLagerliste : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Spalte { Profil, Abmessungen, Laenge, Anzahl, Art, Auftrag, Datum, AnzahlSpalten };

    explicit TLagerliste(TDatenmenge& q_lager, QObject* parent = nullptr);

    // Only rows of this profile number; 0: all.
    void SetzeProfil(int profil);
    // The dataset's row of a grid row, and back (-1 when it is not shown).
    int Quellzeile(int zeile) const { return FZeilen[static_cast<std::size_t>(zeile)]; }
    int Listenzeile(int quellzeile) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void Filtere();
    QVariant Wert(int zeile, const char* feld) const;

    TDatenmenge& q_lager;
    int FProfil = 0;
    std::vector<int> FZeilen;
};

} // namespace kavozr
