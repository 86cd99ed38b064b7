/*
 * Picks the machine table's columns for the grid and gives them titles and widths. All three come
 * from the one list in Eintrag, which is searched by field name, so a field without an entry has
 * no column. The columns stand in the table's order, not in that of the list.
 */
#include "views/masterdata/Maschinenliste.h"

#include "base/Texte.h"
#include "masterdata/Maschinendatensatz.h"
#include "masterdata/Stammdatentext.h"
#include "masterdata/Stammtabelle.h"

#include <QSqlRecord>

#include <array>

namespace kavozr {

// One shown field: its name in the table, its title still untranslated, and its width in pixels.
struct TMaschinenliste::TSpalte {
    const char* feld;
    const char* titel;
    int breite;
};

TMaschinenliste::TMaschinenliste(TStammtabelle& q_maschinen, QObject* parent)
    : QSortFilterProxyModel(parent), q_maschinen(q_maschinen) {
    setSourceModel(&q_maschinen);
}

const TMaschinenliste::TSpalte* TMaschinenliste::Eintrag(const QString& feld) {
    // The list is static, so the returned pointer stays valid after the call.
    static const std::array<TSpalte, 5> spalten = {{
        {maschinenspalte::BEZ, N_("Bezeichnung"), 265},
        {maschinenspalte::SCHNITTKBREITE, N_("Schnittkanalbreite"), 101},
        {maschinenspalte::RESTSPANNL, N_("Restspannlänge"), 93},
        {maschinenspalte::GEHVONWINKEL, N_("Gehrung von °"), 83},
        {maschinenspalte::GEHBISWINKEL, N_("Gehrung bis °"), 78},
    }};
    for (const TSpalte& s : spalten)
        if (feld == QLatin1String(s.feld))
            return &s;
    return nullptr;
}

bool TMaschinenliste::filterAcceptsColumn(int spalte, const QModelIndex&) const {
    return Eintrag(q_maschinen.record().fieldName(spalte)) != nullptr;
}

QVariant TMaschinenliste::data(const QModelIndex& index, int role) const {
    // Other roles get nothing, so the view falls back on its own alignment and colours.
    if (role != Qt::DisplayRole)
        return {};
    // A name stored before names were checked may hold control characters.
    return SteuerzeichenAlsLeerzeichen(QSortFilterProxyModel::data(index, role).toString());
}

QVariant TMaschinenliste::headerData(int section, Qt::Orientation orientation, int role) const {
    // The tool tip carries the whole title where a translation outgrows its column.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const TSpalte* spalte = Eintrag(Feld(section));
    return spalte ? QVariant(QString::fromUtf8(_(spalte->titel))) : QVariant();
}

int TMaschinenliste::Spaltenbreite(int spalte) const {
    // Expects a column the grid has, since only those are sure to have an entry.
    return Eintrag(Feld(spalte))->breite;
}

// Asks the base class by name: the headerData above calls Feld itself, and the two would call each
// other without end.
QString TMaschinenliste::Feld(int spalte) const {
    // The source's title of a column is its field name.
    return QSortFilterProxyModel::headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
}

} // namespace kavozr
