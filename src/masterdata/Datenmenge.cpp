/*
 * Holds a whole database table in memory as a Qt model with a cursor and at most one row being
 * edited. Open copies the rows to FZeilen; Edit and Append put the current row into FPuffer, where
 * SetzeFeld changes it. Post writes the buffer to the database and then to FZeilen, while Cancel
 * drops it. What views and callers read goes through AngezeigteZeile, which shows the buffer in
 * place of the current row during an edit. Moving the cursor or appending posts a pending edit
 * first.
 */
#include "masterdata/Datenmenge.h"

#include "masterdata/Feldtext.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

#include <stdexcept>
#include <utility>

namespace kavozr {

namespace {

// Errors of the database itself carry the driver's text to the caller.
void FuehreAus(QSqlQuery& abfrage) {
    if (!abfrage.exec())
        throw std::runtime_error(abfrage.lastError().text().toStdString());
}

bool Bearbeitet(TDatenmengenZustand zustand) {
    return zustand == TDatenmengenZustand::dsEdit || zustand == TDatenmengenZustand::dsInsert;
}

} // namespace

// Keeps just the names; the database is not touched before Open.
TDatenmenge::TDatenmenge(QString verbindung, QString tabelle, QString schluessel, QObject* parent)
    : QAbstractTableModel(parent), FVerbindung(std::move(verbindung)), FTabelle(std::move(tabelle)),
      FSchluessel(std::move(schluessel)) {}

// The select runs before the model reset begins, so when it throws, the dataset and its views are
// as they were.
void TDatenmenge::Open() {
    if (Active())
        return;
    QSqlQuery abfrage(QSqlDatabase::database(FVerbindung));
    // Each row is read once and copied, so the driver need not keep the result for going back.
    abfrage.setForwardOnly(true);
    abfrage.prepare("select * from " + FTabelle);
    FuehreAus(abfrage);
    beginResetModel();
    FFelder = abfrage.record();
    FZeilen.clear();
    while (abfrage.next()) {
        TZeile zeile;
        for (int i = 0; i < FFelder.count(); ++i)
            zeile.append(abfrage.value(i));
        FZeilen.push_back(std::move(zeile));
    }
    // The cursor is on the first row, or at -1 in an empty table.
    FZeile = FZeilen.empty() ? -1 : 0;
    endResetModel();
    SetzeZustand(TDatenmengenZustand::dsBrowse);
    emit aktuelleZeileGeaendert(FZeile);
}

// Does not post: changes still in the buffer are lost. Clearing the fields also makes field names
// unknown until the next Open.
void TDatenmenge::Close() {
    if (!Active())
        return;
    beginResetModel();
    FZeilen.clear();
    FPuffer.clear();
    FFelder = QSqlRecord();
    FZeile = -1;
    endResetModel();
    SetzeZustand(TDatenmengenZustand::dsInactive);
}

void TDatenmenge::SetRecNo(int zeile) {
    if (zeile < 0 || zeile >= RecordCount() || zeile == FZeile)
        return;
    // If posting throws, the cursor has not moved and the edit is still open.
    Post();
    SetzeZeile(zeile);
}

// Goes to the first row whose value equals wert. NULL matches nothing, and the row in edit is
// compared by its unposted values. Moving there posts that edit, so a search can throw its errors.
bool TDatenmenge::Locate(const QString& feld, const QVariant& wert) {
    const int spalte = Feldnummer(feld);
    for (int i = 0; i < RecordCount(); ++i)
        if (!AngezeigteZeile(i)[spalte].isNull() && AngezeigteZeile(i)[spalte] == wert) {
            SetRecNo(i);
            return FZeile == i;
        }
    return false;
}

void TDatenmenge::Append() {
    if (!Active())
        throw std::logic_error("dataset not open");
    Post();
    // Noted after the Post, for Cancel to return to.
    FZeileVorAppend = FZeile;
    const int neu = RecordCount();
    beginInsertRows({}, neu, neu);
    // A row of NULLs, one per field. With 3 rows present it becomes row 3, counted from 0, and is
    // in memory only until Post.
    FZeilen.emplace_back(FFelder.count(), QVariant());
    endInsertRows();
    // Filled before the state changes, since from then on the row is read from the buffer.
    FPuffer = FZeilen.back();
    SetzeZeile(neu);
    SetzeZustand(TDatenmengenZustand::dsInsert);
    // Called in the insert state, so SetzeFeld in the handler goes straight into the new row's
    // buffer.
    if (OnNewRecord)
        OnNewRecord();
}

// Does nothing while closed or already editing, so it can be called before each change. In an
// empty table it appends a row, as there is none to edit.
void TDatenmenge::Edit() {
    if (FZustand != TDatenmengenZustand::dsBrowse)
        return;
    if (IsEmpty()) {
        Append();
        return;
    }
    FPuffer = FZeilen[FZeile];
    SetzeZustand(TDatenmengenZustand::dsEdit);
}

void TDatenmenge::Post() {
    if (!Bearbeitet(FZustand))
        return;
    // An exception from the handler stops the posting before anything is written, and the row
    // stays in edit.
    if (BeforePost)
        BeforePost();
    if (FZustand == TDatenmengenZustand::dsInsert)
        FuegeEin();
    else
        Aendere();
    // Reached only when the database took the row. For an insert the buffer holds the assigned key
    // by now, so later updates and deletes find the record.
    FZeilen[FZeile] = FPuffer;
    SetzeZustand(TDatenmengenZustand::dsBrowse);
    ZeileGeaendert(FZeile);
}

void TDatenmenge::Cancel() {
    if (FZustand == TDatenmengenZustand::dsInsert) {
        // The state changes before the row goes, so that no reader takes the buffer for a row at
        // the cursor during the removal.
        SetzeZustand(TDatenmengenZustand::dsBrowse);
        EntferneAktuelleZeile(FZeileVorAppend);
    } else if (FZustand == TDatenmengenZustand::dsEdit) {
        // No values need restoring: FZeilen was never changed, and in the browse state it is what
        // AngezeigteZeile returns.
        SetzeZustand(TDatenmengenZustand::dsBrowse);
        ZeileGeaendert(FZeile);
    }
}

void TDatenmenge::Delete() {
    // A row being inserted is not in the database yet, so dropping it is enough.
    if (FZustand == TDatenmengenZustand::dsInsert) {
        Cancel();
        return;
    }
    if (!Active() || IsEmpty())
        return;
    QSqlDatabase db = QSqlDatabase::database(FVerbindung);
    QSqlQuery abfrage(db);
    abfrage.prepare("delete from " + FTabelle + " where " +
                    db.driver()->escapeIdentifier(FSchluessel, QSqlDriver::FieldName) + " = ?");
    // The key comes from the stored row, not from the buffer. Unposted changes to the row go with
    // it.
    abfrage.addBindValue(FZeilen[FZeile][Feldnummer(FSchluessel)]);
    FuehreAus(abfrage);
    SetzeZustand(TDatenmengenZustand::dsBrowse);
    // RecordCount still includes the deleted row. Of 5 rows, deleting row 1 leaves the cursor on
    // 1, the former row 2; deleting row 4 moves it to 3; deleting the sole row gives -1.
    EntferneAktuelleZeile(std::min(FZeile, RecordCount() - 2));
}

// Without a current row the result is NULL and the name is not checked; with one, an unknown name
// throws.
QVariant TDatenmenge::Feld(const QString& name) const {
    if (FZeile < 0)
        return {};
    return AngezeigteZeile(FZeile)[Feldnummer(name)];
}

QVariant TDatenmenge::FeldOderNULL(const QString& name) const {
    return HatFeld(name) ? Feld(name) : QVariant();
}

void TDatenmenge::SetzeFeld(const QString& name, const QVariant& wert) {
    // Looked up before Edit, so a wrong name throws without starting an edit.
    const int spalte = Feldnummer(name);
    Edit();
    // Edit leaves a closed dataset as it is, which shows here.
    if (!Bearbeitet(FZustand))
        throw std::logic_error("dataset not open");
    FPuffer[spalte] = wert;
    emit dataChanged(index(FZeile, spalte), index(FZeile, spalte));
}

void TDatenmenge::SetzeTextereignisse(const QString& feld, TGetText getText, TSetText setText) {
    // Keys are in upper case and the lookups convert likewise, so the case of a field name does
    // not matter.
    FTextereignisse.insert(feld.toUpper(), {std::move(getText), std::move(setText)});
}

QString TDatenmenge::FeldText(const QString& name) const {
    const auto ereignisse = FTextereignisse.constFind(name.toUpper());
    if (ereignisse != FTextereignisse.cend() && ereignisse->getText)
        return ereignisse->getText(Feld(name));
    return FeldtextAusWert(Feld(name));
}

// A setText handler gets the text alone and has to store the value itself, for instance through
// SetzeFeld. Without one the text is converted to the field's type.
void TDatenmenge::SetzeFeldText(const QString& name, const QString& text) {
    const auto ereignisse = FTextereignisse.constFind(name.toUpper());
    if (ereignisse != FTextereignisse.cend() && ereignisse->setText)
        ereignisse->setText(text);
    else
        SetzeFeld(name, WertAusFeldtext(text, FFelder.field(Feldnummer(name)).metaType()));
}

// Fields with text events are entered as text whatever their column type, since the handlers
// translate.
QMetaType TDatenmenge::Eingabetyp(const QString& name) const {
    if (FTextereignisse.contains(name.toUpper()))
        return QMetaType::fromType<QString>();
    return FFelder.field(Feldnummer(name)).metaType();
}

int TDatenmenge::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RecordCount();
}

int TDatenmenge::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FFelder.count();
}

// Display goes through getText where there is one; the edit role gives the raw value. Both show
// unposted changes of the current row.
QVariant TDatenmenge::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QVariant& wert = AngezeigteZeile(index.row())[index.column()];
    if (role == Qt::DisplayRole) {
        const auto ereignisse =
            FTextereignisse.constFind(FFelder.fieldName(index.column()).toUpper());
        if (ereignisse != FTextereignisse.cend() && ereignisse->getText)
            return ereignisse->getText(wert);
        return wert.isNull() ? QVariant() : wert;
    }
    if (role == Qt::EditRole)
        return wert;
    return {};
}

QVariant TDatenmenge::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < FFelder.count())
        return FFelder.fieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Throws for an unknown name, so callers can index a row with the result unchecked.
int TDatenmenge::Feldnummer(const QString& name) const {
    const int spalte = FFelder.indexOf(name);
    if (spalte < 0)
        throw std::invalid_argument("no field " + name.toStdString() + " in " +
                                    FTabelle.toStdString());
    return spalte;
}

const TDatenmenge::TZeile& TDatenmenge::AngezeigteZeile(int zeile) const {
    return zeile == FZeile && Bearbeitet(FZustand) ? FPuffer : FZeilen[zeile];
}

void TDatenmenge::SetzeZustand(TDatenmengenZustand zustand) {
    if (zustand == FZustand)
        return;
    FZustand = zustand;
    emit zustandGeaendert(zustand);
}

// Moves the cursor without posting; callers deal with a pending edit first.
void TDatenmenge::SetzeZeile(int zeile) {
    if (zeile == FZeile)
        return;
    FZeile = zeile;
    emit aktuelleZeileGeaendert(zeile);
}

// danach counts rows as they are after the removal, -1 for none left. The edit state must have
// been left before.
void TDatenmenge::EntferneAktuelleZeile(int danach) {
    const int weg = FZeile;
    beginRemoveRows({}, weg, weg);
    FZeilen.erase(FZeilen.begin() + weg);
    // The cursor leaves the row before anyone hears of the removal, and another record is
    // current afterwards even where its row number stays.
    FZeile = danach;
    endRemoveRows();
    emit aktuelleZeileGeaendert(FZeile);
}

void TDatenmenge::ZeileGeaendert(int zeile) {
    if (zeile >= 0)
        emit dataChanged(index(zeile, 0), index(zeile, FFelder.count() - 1));
}

// The key column is left out so that the database assigns it, and the assigned value is put into
// the buffer. With fields A, B, C and key A, the statement names B and C with two placeholders.
void TDatenmenge::FuegeEin() {
    QSqlDatabase db = QSqlDatabase::database(FVerbindung);
    const int schluessel = Feldnummer(FSchluessel);
    QStringList spalten;
    QStringList platzhalter;
    for (int i = 0; i < FFelder.count(); ++i)
        if (i != schluessel) {
            spalten << db.driver()->escapeIdentifier(FFelder.fieldName(i), QSqlDriver::FieldName);
            platzhalter << "?";
        }
    QSqlQuery abfrage(db);
    abfrage.prepare("insert into " + FTabelle + " (" + spalten.join(", ") + ") values (" +
                    platzhalter.join(", ") + ")");
    // Same order and same skip as in the column list, as values are bound by position.
    for (int i = 0; i < FFelder.count(); ++i)
        if (i != schluessel)
            abfrage.addBindValue(FPuffer[i]);
    FuehreAus(abfrage);
    FPuffer[schluessel] = abfrage.lastInsertId();
}

// Writes all fields but the key, changed or not.
void TDatenmenge::Aendere() {
    QSqlDatabase db = QSqlDatabase::database(FVerbindung);
    const int schluessel = Feldnummer(FSchluessel);
    QStringList zuweisungen;
    for (int i = 0; i < FFelder.count(); ++i)
        if (i != schluessel)
            zuweisungen << db.driver()->escapeIdentifier(FFelder.fieldName(i),
                                                         QSqlDriver::FieldName) +
                               " = ?";
    QSqlQuery abfrage(db);
    abfrage.prepare("update " + FTabelle + " set " + zuweisungen.join(", ") + " where " +
                    db.driver()->escapeIdentifier(FSchluessel, QSqlDriver::FieldName) + " = ?");
    for (int i = 0; i < FFelder.count(); ++i)
        if (i != schluessel)
            abfrage.addBindValue(FPuffer[i]);
    // Bound last, for the placeholder in the where clause. The stored row supplies the key under
    // which the database knows the record.
    abfrage.addBindValue(FZeilen[FZeile][schluessel]);
    FuehreAus(abfrage);
}

} // namespace kavozr
