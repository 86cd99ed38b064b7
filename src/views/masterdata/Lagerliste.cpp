/*
 * Turns the store table into the grid's rows and columns. The filters let through the fields named
 * in Felder and the rows of the chosen profile, and data builds each text from the fields of the
 * table row behind the cell. Felder, Titel and the enum Spalte have to keep one order, which must
 * also be the order of these fields in the table, because the proxy does not rearrange columns.
 */
#include "views/masterdata/Lagerliste.h"

#include "base/Texte.h"
#include "masterdata/Feldtext.h"
#include "masterdata/Lagerdatensatz.h"
#include "masterdata/Stammdatentext.h"
#include "masterdata/Stammtabelle.h"
#include "order/Profilliste.h"

#include <QSqlRecord>
#include <QStringList>

#include <array>
#include <cstring>

namespace kavozr {

namespace {

// The field of each grid column, in the table's order, and its title.
const std::array<const char*, TLagerliste::AnzahlSpalten> Felder = {
    lagerspalte::PROFIL, lagerspalte::ABM1,    lagerspalte::LAENGE, lagerspalte::ANZAHL,
    lagerspalte::REST,   lagerspalte::AUFTRAG, lagerspalte::DATUM};
// N_ only marks the titles for translation; headerData translates them when asked.
const std::array<const char*, TLagerliste::AnzahlSpalten> Titel = {
    N_("Profil"), N_("Abmessungen"), N_("Länge mm"), N_("Stück"),
    N_("Art"),    N_("Auftrag"),     N_("Datum")};

} // namespace

TLagerliste::TLagerliste(TStammtabelle& q_lager, QObject* parent)
    : QSortFilterProxyModel(parent), q_lager(q_lager) {
    setSourceModel(&q_lager);
}

void TLagerliste::SetzeProfil(int profil) {
    FProfil = profil;
    // Only the rows are filtered again, as the choice of columns does not depend on the profile.
    invalidateRowsFilter();
}

int TLagerliste::Quellzeile(int zeile) const {
    return mapToSource(index(zeile, 0)).row();
}

int TLagerliste::Listenzeile(int quellzeile) const {
    // The index is made on a field the grid shows. One on a filtered-out column would map to an
    // invalid index and give -1 for a visible row too.
    return mapFromSource(q_lager.index(quellzeile, q_lager.Spalte(Felder[0]))).row();
}

bool TLagerliste::filterAcceptsRow(int zeile, const QModelIndex&) const {
    // A NULL profile reads as 0, so such a row shows only while no profile is chosen.
    return FProfil == 0 || q_lager.Wert(zeile, lagerspalte::PROFIL).toInt() == FProfil;
}

bool TLagerliste::filterAcceptsColumn(int spalte, const QModelIndex&) const {
    const QString name = q_lager.record().fieldName(spalte);
    return std::ranges::any_of(Felder, [&](const char* feld) { return name == feld; });
}

QVariant TLagerliste::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // Has to stand before the check for the display role, which drops all other roles.
    if (role == Qt::TextAlignmentRole)
        return index.column() == Laenge || index.column() == Anzahl
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    const int zeile = Quellzeile(index.row());
    const auto wert = [&](const char* feld) { return q_lager.Wert(zeile, feld); };
    const TProfil* profil = ProfilEintrag(static_cast<Profilart>(wert(lagerspalte::PROFIL).toInt()));
    switch (index.column()) {
    case Profil:
        return profil ? QString::fromUtf8(_(profil->Name)) : QString();
    case Abmessungen: {
        QStringList abm;
        // With two required dimensions of 40 and 20 the cell reads 40 × 20. A row whose profile is
        // unknown shows all four fields, so its values stay visible.
        const int anzahl = profil ? PflichtAbmessungen(profil->Nr) : 4;
        for (int i = 0; i < anzahl; ++i)
            abm << FeldtextAusWert(wert(Abmessungsspalten[static_cast<std::size_t>(i)]));
        return abm.join(QStringLiteral(" × "));
    }
    case Laenge:
        return FeldtextAusWert(wert(lagerspalte::LAENGE));
    case Anzahl:
        return FeldtextAusWert(wert(lagerspalte::ANZAHL));
    case Art:
        // Only 1 counts as a remnant; 0 and NULL both show as a stock length.
        return QString::fromUtf8(wert(lagerspalte::REST).toInt() == 1 ? _("Rest") : _("Lagerlänge"));
    // Texts stored before they were checked may hold control characters.
    case Auftrag:
        return SteuerzeichenAlsLeerzeichen(wert(lagerspalte::AUFTRAG).toString());
    case Datum:
        return SteuerzeichenAlsLeerzeichen(wert(lagerspalte::DATUM).toString());
    default:
        return {};
    }
}

QVariant TLagerliste::headerData(int section, Qt::Orientation orientation, int role) const {
    // The bounds keep section a valid index into Titel.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole) ||
        section < 0 || section >= AnzahlSpalten)
        return {};
    return QString::fromUtf8(_(Titel[static_cast<std::size_t>(section)]));
}

} // namespace kavozr
