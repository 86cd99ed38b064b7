#pragma once

// A grid of cell texts of the order panel as an editable Qt table model. A grid with a
// header row shows it as the horizontal header; a grid without one takes fixed headers. A
// typed text that its column cannot hold is refused and the cell keeps its text.

#include "order/TextTabelle.h"
#include "order/Zellpruefung.h"
#include "base/qt/Zahlenformat.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace kavozr {

class TTextmodell : public QAbstractTableModel {
    Q_OBJECT

public:
    // zahlen: the format typed numbers are checked in. kopf: headers of a grid without header
    // row. kreuzspalte: a column of "True"/"False" texts shown as check boxes, -1 for none.
    TTextmodell(TTextTabelle& tabelle, const TZahlenformat& zahlen, QStringList kopf = {},
                int kreuzspalte = -1, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The grid's row of a model row.
    int Tabellenzeile(int zeile) const { return zeile + tabelle.FixedRows(); }
    // The grid was changed from outside.
    void NeuAufgebaut();

    bool Editierbar = true;
    // What a column holds, for the check of typed texts (spalten: the grid's column count).
    TZellinhalt (*Zellinhalt)(int spalten, int spalte) = FixlZellinhalt;

signals:
    // A cell was edited in the view.
    void Bearbeitet();
    // A typed text was refused; meldung says why, naming row and field.
    void Abgelehnt(int zeile, int spalte, const QString& meldung);

private:
    TTextTabelle& tabelle;
    const TZahlenformat& zahlen;
    QStringList kopf;
    int kreuzspalte;
};

} // namespace kavozr
