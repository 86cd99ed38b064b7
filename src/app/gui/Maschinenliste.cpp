/*
 * Presents the machine dataset as a read-only table with a fixed choice of columns. The table in
 * Spalten ties each grid column to a field name, a title and a width, and data, headerData and
 * Spaltenbreite all look there. Rows are passed through one to one, without filter or copy, so the
 * model only has to relay the dataset's signals.
 */
#include "app/gui/Maschinenliste.h"

#include "base/Texte.h"
#include "masterdata/Feldtext.h"
#include "masterdata/Maschinendatensatz.h"
#include "masterdata/Stammdatentext.h"

#include <array>

namespace kavozr {

namespace {

struct TSpalte {
    const char* feld;
    const char* titel;
    int breite;
};

// The position in this array is the grid's column number. A new column needs only a line here and
// the array's size raised in both places.
const std::array<TSpalte, 5>& Spalten() {
    static const std::array<TSpalte, 5> spalten = {{
        {maschinenspalte::BEZ, N_("Bezeichnung"), 265},
        {maschinenspalte::SCHNITTKBREITE, N_("Schnittkanalbreite"), 101},
        {maschinenspalte::RESTSPANNL, N_("Restspannlänge"), 93},
        {maschinenspalte::GEHVONWINKEL, N_("Gehrung von °"), 83},
        {maschinenspalte::GEHBISWINKEL, N_("Gehrung bis °"), 78},
    }};
    return spalten;
}

} // namespace

TMaschinenliste::TMaschinenliste(TDatenmenge& q_maschinen, QObject* parent)
    : QAbstractTableModel(parent), q_maschinen(q_maschinen) {
    // Any change of the dataset is shown as a whole; the table holds a handful of rows.
    const auto neu = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(&q_maschinen, &QAbstractItemModel::modelReset, this, neu);
    connect(&q_maschinen, &QAbstractItemModel::rowsInserted, this, neu);
    connect(&q_maschinen, &QAbstractItemModel::rowsRemoved, this, neu);
    // Changed values leave the rows in place, so passing the signal on is enough and, unlike a
    // reset, keeps the view's selection. Three rows give the range 0, 0 to 2, 4; with no rows
    // there is no valid index to send.
    connect(&q_maschinen, &QAbstractItemModel::dataChanged, this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

int TMaschinenliste::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : q_maschinen.rowCount();
}

// A closed dataset has no columns here, so data refuses every index until it is open.
int TMaschinenliste::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !q_maschinen.Active() ? 0 : static_cast<int>(Spalten().size());
}

QVariant TMaschinenliste::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The field is found by name, so the order of the dataset's own columns does not matter.
    const QString name = QLatin1String(Spalten()[index.column()].feld);
    // An older table may lack the column.
    if (!q_maschinen.HatFeld(name))
        return {};
    const int feld = q_maschinen.Feldnummer(name);
    // A name stored before names were checked may hold control characters.
    return SteuerzeichenAlsLeerzeichen(
        FeldtextAusWert(q_maschinen.data(q_maschinen.index(index.row(), feld), Qt::EditRole)));
}

QVariant TMaschinenliste::headerData(int section, Qt::Orientation orientation, int role) const {
    // The tool tip carries the whole title where a translation outgrows its column.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole) ||
        section < 0 || section >= static_cast<int>(Spalten().size()))
        return {};
    return QString::fromUtf8(_(Spalten()[section].titel));
}

// The column is not checked and must lie between 0 and 4.
int TMaschinenliste::Spaltenbreite(int spalte) {
    return Spalten()[spalte].breite;
}

} // namespace kavozr
