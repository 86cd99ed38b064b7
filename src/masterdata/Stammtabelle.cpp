/*
 * Keeps edits to one table in memory and lets them into the database only through the check given
 * to the constructor. Speichere and Loesche call submitAll, and Qt then calls the overridden
 * insertRowIntoTable and updateRowInTable, which ask Geprueft first. A refusal is parked in
 * FAblehnung, because Qt only hands back false, and WirfFehler turns it into an exception again.
 */
#include "masterdata/Stammtabelle.h"

#include "base/Fehler.h"
#include "masterdata/Feldtext.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>

namespace kavozr {

TStammtabelle::TStammtabelle(const QSqlDatabase& db, const char* tabelle, TPruefung pruefung,
                             TVorgaben vorgaben)
    : QSqlTableModel(nullptr, db), FPruefung(std::move(pruefung)),
      FVorgaben(std::move(vorgaben)) {
    setEditStrategy(OnManualSubmit);
    setTable(QLatin1String(tabelle));
    if (!select())
        WirfFehler();
}

int TStammtabelle::Spalte(const char* feld) const {
    return fieldIndex(QLatin1String(feld));
}

QVariant TStammtabelle::Wert(int zeile, const char* feld) const {
    const int spalte = Spalte(feld);
    return spalte < 0 ? QVariant() : data(index(zeile, spalte), Qt::EditRole);
}

void TStammtabelle::Setze(int zeile, const char* feld, const QVariant& wert) {
    const int spalte = Spalte(feld);
    if (spalte < 0)
        throw std::invalid_argument("no field " + std::string(feld) + " in " +
                                    tableName().toStdString());
    if (!setData(index(zeile, spalte), wert, Qt::EditRole))
        throw std::logic_error("row " + std::to_string(zeile) + " cannot be changed");
}

int TStammtabelle::Zeile(qlonglong nr) const {
    for (int zeile = 0; zeile < rowCount(); ++zeile) {
        const QVariant schluessel = Wert(zeile, "NR");
        // A row not stored yet may have a NULL key, which would read as 0 and match a search for
        // 0.
        if (!schluessel.isNull() && schluessel.toLongLong() == nr)
            return zeile;
    }
    return -1;
}

int TStammtabelle::NeueZeile() {
    // Cleared first, so that the key of an earlier new row is not taken for this one's.
    FNeuerSchluessel = 0;
    const int zeile = rowCount();
    if (!insertRow(zeile))
        WirfFehler();
    for (const auto& [feld, wert] : FVorgaben)
        Setze(zeile, feld, wert);
    return zeile;
}

void TStammtabelle::Speichere() {
    // A refusal left over from before would make WirfFehler report it in place of a later database
    // error. On success submitAll reads the table again, so row numbers held by a caller may no
    // longer fit; Zeile finds a row by its key.
    FAblehnung.reset();
    if (!submitAll())
        WirfFehler();
}

void TStammtabelle::Loesche(int zeile) {
    if (!removeRow(zeile) || !submitAll()) {
        // Takes back the mark for deletion, so the row stays usable in the model when the database
        // refused.
        revertRow(zeile);
        WirfFehler();
    }
}

void TStammtabelle::SetzeAnzeige(const char* feld, std::function<QString(const QVariant&)> text) {
    FAnzeigen.emplace_back(Spalte(feld), std::move(text));
}

QVariant TStammtabelle::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return QSqlTableModel::data(index, role);
    const QVariant wert = QSqlTableModel::data(index, Qt::EditRole);
    // The first text registered for a column wins. A field the table lacks was registered under
    // -1, which no valid index matches.
    const auto anzeige = std::ranges::find(FAnzeigen, index.column(), [](const auto& a) {
        return a.first;
    });
    return anzeige != FAnzeigen.end() ? anzeige->second(wert) : FeldtextAusWert(wert);
}

bool TStammtabelle::select() {
    if (!QSqlTableModel::select())
        return false;
    while (canFetchMore())
        fetchMore();
    return true;
}

bool TStammtabelle::insertRowIntoTable(const QSqlRecord& zeile) {
    if (!Geprueft(zeile) || !QSqlTableModel::insertRowIntoTable(zeile))
        return false;
    // last_insert_rowid belongs to the connection, so it is asked on the same one and right after
    // the insert, before another insert can replace it.
    QSqlQuery schluessel(database());
    if (schluessel.exec(QStringLiteral("select last_insert_rowid()")) && schluessel.next())
        FNeuerSchluessel = schluessel.value(0).toLongLong();
    return true;
}

bool TStammtabelle::updateRowInTable(int zeile, const QSqlRecord& werte) {
    return Geprueft(werte) && QSqlTableModel::updateRowInTable(zeile, werte);
}

bool TStammtabelle::Geprueft(const QSqlRecord& zeile) {
    try {
        FPruefung(zeile);
        return true;
    } catch (const EMeldung& ablehnung) {
        FAblehnung = ablehnung;
        setLastError(QSqlError(QString::fromUtf8(ablehnung.what())));
        return false;
    }
}

void TStammtabelle::WirfFehler() {
    if (FAblehnung) {
        // Copied before the reset, which destroys the stored object.
        const EMeldung ablehnung = *FAblehnung;
        FAblehnung.reset();
        throw ablehnung;
    }
    throw std::runtime_error(lastError().text().toStdString());
}

} // namespace kavozr
