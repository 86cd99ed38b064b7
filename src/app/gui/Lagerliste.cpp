/*
 * Presents the store dataset as a read-only table, narrowed to one profile if wanted. Filtere
 * collects the numbers of the dataset rows that pass the filter in FZeilen; each cell is fetched
 * through Quellzeile and Wert when a view asks for it, so no values are kept here. As FZeilen
 * holds plain row numbers, it is rebuilt inside a model reset whenever the dataset or the filter
 * changes.
 */
#include "app/gui/Lagerliste.h"

#include "base/Texte.h"
#include "masterdata/Feldtext.h"
#include "masterdata/Lagerdatensatz.h"
#include "masterdata/Stammdatentext.h"
#include "order/Profilliste.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace kavozr {

namespace {

// In the order of the enum Spalte, because headerData uses the column number as the index. The
// translation is looked up there, not here.
const std::array<const char*, TLagerliste::AnzahlSpalten> Titel = {
    N_("Profil"), N_("Abmessungen"), N_("Länge mm"), N_("Stück"),
    N_("Art"),    N_("Auftrag"),     N_("Datum")};

} // namespace

TLagerliste::TLagerliste(TDatenmenge& q_lager, QObject* parent)
    : QAbstractTableModel(parent), q_lager(q_lager) {
    // Any change of the dataset is shown as a whole.
    const auto neu = [this] {
        beginResetModel();
        Filtere();
        endResetModel();
    };
    connect(&q_lager, &QAbstractItemModel::modelReset, this, neu);
    connect(&q_lager, &QAbstractItemModel::rowsInserted, this, neu);
    connect(&q_lager, &QAbstractItemModel::rowsRemoved, this, neu);
    // An edited profile can move a row into or out of the filter, so a changed value needs the
    // full rebuild too.
    connect(&q_lager, &QAbstractItemModel::dataChanged, this, neu);
    Filtere();
}

void TLagerliste::SetzeProfil(int profil) {
    beginResetModel();
    FProfil = profil;
    Filtere();
    endResetModel();
}

// With the profiles 1, 3, 1 and FProfil 1, FZeilen becomes 0, 2. Quellzeile(1) is then 2,
// Listenzeile(2) is 1 and Listenzeile(1) is -1. Callers wrap this in a model reset, except the
// constructor, which no view is watching yet.
void TLagerliste::Filtere() {
    FZeilen.clear();
    for (int zeile = 0; zeile < q_lager.rowCount(); ++zeile)
        if (FProfil == 0 || Wert(zeile, lagerspalte::PROFIL).toInt() == FProfil)
            FZeilen.push_back(zeile);
}

int TLagerliste::Listenzeile(int quellzeile) const {
    const auto it = std::ranges::find(FZeilen, quellzeile);
    return it == FZeilen.end() ? -1 : static_cast<int>(it - FZeilen.begin());
}

QVariant TLagerliste::Wert(int zeile, const char* feld) const {
    // A table made by another program may lack the column.
    const QString name = QLatin1String(feld);
    // The empty value reads as 0 in toInt, so without a PROFIL column the rows show only while the
    // filter is 0.
    if (!q_lager.HatFeld(name))
        return {};
    return q_lager.data(q_lager.index(zeile, q_lager.Feldnummer(name)), Qt::EditRole);
}

int TLagerliste::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FZeilen.size());
}

int TLagerliste::columnCount(const QModelIndex& parent) const {
    // Not tied to the dataset being open: reading it anew resets the grid before it is open.
    return parent.isValid() ? 0 : AnzahlSpalten;
}

QVariant TLagerliste::data(const QModelIndex& index, int role) const {
    // Quellzeile does not check its row, so an index outside the grid must be turned away here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == Laenge || index.column() == Anzahl
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    const int zeile = Quellzeile(index.row());
    const TProfil* profil = ProfilEintrag(static_cast<Profilart>(Wert(zeile, lagerspalte::PROFIL).toInt()));
    switch (index.column()) {
    case Profil:
        return profil ? QString::fromUtf8(_(profil->Name)) : QString();
    case Abmessungen: {
        QStringList abm;
        // A row whose profile is unknown shows all four dimensions, so that none of its stored
        // values is hidden.
        const int anzahl = profil ? PflichtAbmessungen(profil->Nr) : 4;
        for (int i = 0; i < anzahl; ++i)
            abm << FeldtextAusWert(Wert(zeile, Abmessungsspalten[static_cast<std::size_t>(i)]));
        return abm.join(QStringLiteral(" × "));
    }
    case Laenge:
        return FeldtextAusWert(Wert(zeile, lagerspalte::LAENGE));
    case Anzahl:
        return FeldtextAusWert(Wert(zeile, lagerspalte::ANZAHL));
    // Only 1 means a remnant; an empty field or a missing column shows as "Lagerlänge".
    case Art:
        return QString::fromUtf8(Wert(zeile, lagerspalte::REST).toInt() == 1 ? _("Rest")
                                                                             : _("Lagerlänge"));
    // Texts stored before they were checked may hold control characters.
    case Auftrag:
        return SteuerzeichenAlsLeerzeichen(Wert(zeile, lagerspalte::AUFTRAG).toString());
    case Datum:
        return SteuerzeichenAlsLeerzeichen(Wert(zeile, lagerspalte::DATUM).toString());
    default:
        return {};
    }
}

QVariant TLagerliste::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole) ||
        section < 0 || section >= AnzahlSpalten)
        return {};
    return QString::fromUtf8(_(Titel[static_cast<std::size_t>(section)]));
}

} // namespace kavozr
