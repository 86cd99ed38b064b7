/*
 * Puts a Qt table model over a grid of texts without copying it: reads and writes go straight to
 * the grid. Model rows count data rows only, and Tabellenzeile adds the header rows on the way to
 * the grid. Edits pass through setData, which checks them and ends in either Bearbeitet or
 * Abgelehnt.
 */
#include "views/order/Textmodell.h"

#include "base/qt/Meldungstext.h"
#include "order/Auftragsdaten.h"

#include <utility>

namespace kavozr {

// Grid and number format are kept as references and must outlive the model.
TTextmodell::TTextmodell(TTextTabelle& tabelle, const TZahlenformat& zahlen, QStringList kopf,
                         int kreuzspalte, QObject* parent)
    : QAbstractTableModel(parent), tabelle(tabelle), zahlen(zahlen), kopf(std::move(kopf)),
      kreuzspalte(kreuzspalte) {}

// A valid parent means a cell, and cells of a table have no children.
int TTextmodell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tabelle.DatenZeilen();
}

int TTextmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tabelle.ColCount();
}

QVariant TTextmodell::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // With one header row, model row 0 is row 1 of the grid.
    const QString& text = tabelle.Cell(index.column(), Tabellenzeile(index.row()));
    // The check box column answers no other role, otherwise its "True" or "False" would stand
    // beside the box.
    if (index.column() == kreuzspalte)
        return role == Qt::CheckStateRole
                   ? QVariant(PrioAusText(text) ? Qt::Checked : Qt::Unchecked)
                   : QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text;
    return {};
}

QVariant TTextmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= tabelle.ColCount())
        return {};
    // A grid's own header row wins over kopf; a column beyond the end of kopf gets an empty
    // heading.
    if (tabelle.FixedRows() > 0)
        return tabelle.Cell(section, 0);
    return section < kopf.size() ? kopf[section] : QString();
}

Qt::ItemFlags TTextmodell::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editierbar)
        f |= index.column() == kreuzspalte ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

bool TTextmodell::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !Editierbar)
        return false;
    QString text;
    if (index.column() == kreuzspalte && role == Qt::CheckStateRole)
        text = PrioText(value.toInt() == Qt::Checked);
    else if (index.column() != kreuzspalte && role == Qt::EditRole)
        text = value.toString();
    else
        return false;
    // An editor closed without a change hands back the cell's own text, which is no entry.
    const bool geaendert = text != tabelle.Cell(index.column(), Tabellenzeile(index.row()));
    // Only a changed text is checked, so a cell whose present text would fail the check can be
    // opened and closed without a refusal.
    if (const auto ablehnung =
            geaendert ? PruefeZelle(zahlen, Zellinhalt(tabelle.ColCount(), index.column()),
                                    index.row(), text)
                      : std::nullopt) {
        emit Abgelehnt(index.row(), index.column(), Meldungstext(ablehnung));
        return false;
    }
    tabelle.SetCell(index.column(), Tabellenzeile(index.row()), text);
    emit dataChanged(index, index);
    emit Bearbeitet();
    return true;
}

// The reset makes views read everything again, row count included, and drops their selection and
// current cell.
void TTextmodell::NeuAufgebaut() {
    beginResetModel();
    endResetModel();
}

} // namespace kavozr
