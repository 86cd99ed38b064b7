/*
 * Opens an SQLite file under a connection name of its own, creates the tables it lacks and sets
 * two table models on that connection. The connection object holds only the name and fetches the
 * handle from Qt's registry when asked, so its removal at the end finds no handle of its own in
 * use. The machine selection is kept as a key and turned into a row at each access. The current
 * machine is then read from that row into a plain value in which NULL numbers stay empty.
 */
#include "masterdata/DM.h"

#include "geometry/CollisionFuncs.h"
#include "masterdata/Feldtext.h"
#include "masterdata/Stammdatenpruefung.h"
#include "masterdata/Stammdatentext.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace kavozr {

namespace {

namespace spalte = maschinenspalte;

struct TSpaltendefinition {
    const char* name;
    const char* typ;
};

// The columns in the table's order.
constexpr TSpaltendefinition Maschinenspalten[] = {
    {spalte::NR, "INTEGER PRIMARY KEY"}, {spalte::BEZ, "VARCHAR(50)"},
    {spalte::SCHNITTKBREITE, "REAL"},    {spalte::RESTSPANNL, "REAL"},
    {spalte::GEHRUNG, "INTEGER"},        {spalte::ANSCHNITTLVORG, "REAL"},
    {spalte::GEHVONWINKEL, "INTEGER"},   {spalte::GEHBISWINKEL, "INTEGER"},
    {spalte::QUVETSNR, "VARCHAR(50)"},   {spalte::FIXWINKEL, "INTEGER"},
    {spalte::KOLLISIONSPROC, "INTEGER"}, {spalte::MAXCLAMPPOSITION, "INTEGER"},
};

// Joins name and type of each column into one statement, so a new column needs just an entry in
// Maschinenspalten. That reaches new files only: IF NOT EXISTS leaves a table already there
// without the column.
QString MaschinentabelleAnlegen() {
    QStringList spalten;
    for (const auto& [name, typ] : Maschinenspalten)
        spalten << QLatin1String(name) + QLatin1Char(' ') + QLatin1String(typ);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(QLatin1String(Maschinentabelle), spalten.join(QStringLiteral(", ")));
}

// Qt registers connections by name for the whole process, and adding a name twice replaces the
// first connection. The counter gives kavozr-dm-1, kavozr-dm-2 and so on, and being atomic it
// hands no number out twice across threads.
QString NeueVerbindung() {
    static std::atomic<int> zaehler{0};
    return QStringLiteral("kavozr-dm-%1").arg(++zaehler);
}

// Milliseconds a statement waits for a lock another connection holds.
constexpr int Wartezeit = 30000;

[[noreturn]] void Datenbankfehler(const QSqlError& fehler) {
    throw std::runtime_error(fehler.text().toStdString());
}

// Leaves db open with its tables in place or throws. Closing and unregistering after a failure is
// left to the caller.
void Oeffne(QSqlDatabase& db, const QString& datei) {
    const QString ordner = QFileInfo(datei).absolutePath();
    std::error_code fehler;
    std::filesystem::create_directories(ordner.toStdString(), fehler);
    // A folder that already exists is no error here.
    if (fehler)
        throw std::runtime_error(ordner.toStdString() + ": " + fehler.message());
    // File name and options take effect at open(), so both are set before it.
    db.setDatabaseName(datei);
    // Another program booking into the store holds the file for a moment: wait for it.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Wartezeit));
    if (!db.open())
        Datenbankfehler(db.lastError());
    // The tables are created in one transaction: if one statement fails, the rollback takes back
    // the tables created before it.
    db.transaction();
    QSqlQuery q(db);
    for (const QString& anlegen : QStringList{MaschinentabelleAnlegen()} + TLager::TabellenAnlegen())
        if (!q.exec(anlegen)) {
            // Kept before the rollback, so that the message thrown is that of the failed
            // statement.
            const QSqlError fehler = q.lastError();
            db.rollback();
            Datenbankfehler(fehler);
        }
    if (!db.commit())
        Datenbankfehler(db.lastError());
}

// Starting values of a new store row: 0.0 for each dimension, which keeps them real numbers, and
// the whole number 0 for the bar count and the remnant mark.
TStammtabelle::TVorgaben Lagervorgaben() {
    TStammtabelle::TVorgaben vorgaben;
    for (const char* abm : Abmessungsspalten)
        vorgaben.emplace_back(abm, 0.0);
    vorgaben.emplace_back(lagerspalte::ANZAHL, 0);
    vorgaben.emplace_back(lagerspalte::REST, 0);
    return vorgaben;
}

} // namespace

// A constructor that throws gets no destructor call, so a failed opening has to unregister the
// connection here.
TDM::TVerbindung::TVerbindung(const QString& datei) : FName(NeueVerbindung()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
    try {
        Oeffne(db, datei);
    } catch (...) {
        // The local handle is emptied first, as Qt expects no handle to be in use when a
        // connection is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(FName);
        throw;
    }
}

// The argument false fetches the connection without opening it again. The temporary handle is gone
// at the end of its statement, before the name is removed.
TDM::TVerbindung::~TVerbindung() {
    QSqlDatabase::database(FName, false).close();
    QSqlDatabase::removeDatabase(FName);
}

QSqlDatabase TDM::TVerbindung::Datenbank() const {
    return QSqlDatabase::database(FName, false);
}

// Members are initialised in the order of their declaration: the path first, then the connection
// opened from it, then the models that need the open connection and its tables.
TDM::TDM(const QString& DataBaseDir, const QString& dateiname)
    : FDatei(DataBaseDir + QLatin1Char('/') + dateiname), FVerbindung(FDatei),
      q_maschinen(FVerbindung.Datenbank(), Maschinentabelle, &PruefeMaschine,
                  {{spalte::GEHVONWINKEL, 0}, {spalte::GEHBISWINKEL, 0}, {spalte::FIXWINKEL, 0}}),
      q_lager(FVerbindung.Datenbank(), Lagertabelle, &PruefeLagerzeile, Lagervorgaben()) {
    q_maschinen.SetzeAnzeige(spalte::KOLLISIONSPROC, &TDM::Kollisionstext);
}

// FMaschine starts at 0, so until a machine is chosen the first row counts as selected, unless a
// machine has the number 0.
int TDM::Maschinenzeile() const {
    const int zeile = q_maschinen.Zeile(FMaschine);
    if (zeile >= 0)
        return zeile;
    return q_maschinen.rowCount() > 0 ? 0 : -1;
}

// Stores the machine's number and not the row, so the choice stays with the machine when rows
// above it come or go.
void TDM::WaehleMaschine(int zeile) {
    FMaschine = q_maschinen.Wert(zeile, spalte::NR).toLongLong();
}

// An unlisted number 7 becomes "#7", which Kollisionsnummer turns back into 7, so showing and
// re-entering a value does not lose it. NULL gives empty text.
QString TDM::Kollisionstext(const QVariant& wert) {
    if (wert.isNull())
        return {};
    const int nummer = wert.toInt();
    if (const TColMaschineData* maschine = GetCollisionFuncs().GetMaschineFromNumber(nummer))
        return QString::fromStdString(maschine->MaschineName);
    return QLatin1Char('#') + QString::number(nummer);
}

// The "#" is tested before the names, so a machine name beginning with it could not be entered
// here.
QVariant TDM::Kollisionsnummer(const QString& text) {
    if (text.startsWith(QLatin1Char('#')))
        return GanzzahlAusFeldtext(text.mid(1));
    if (const TColMaschineData* maschine =
            text.isEmpty() ? nullptr : GetCollisionFuncs().GetMaschineFromName(text.toStdString()))
        return maschine->CFuncNumber;
    return {};
}

void TDM::LadeLagerNeu() {
    if (!q_lager.select())
        Datenbankfehler(q_lager.lastError());
}

// Without a machine the record comes back as constructed, so callers have to check NR before they
// use the rest.
TMaschinendatensatz TDM::AktuelleMaschine() const {
    TMaschinendatensatz m;
    const int zeile = Maschinenzeile();
    if (zeile < 0)
        return m;
    const auto wert = [&](const char* feld) { return q_maschinen.Wert(zeile, feld); };
    const auto zahl = [&](const char* feld) -> std::optional<long double> {
        const QVariant v = wert(feld);
        return v.isNull() ? std::nullopt : std::optional<long double>(v.toDouble());
    };
    const auto ganzzahl = [&](const char* feld) -> std::optional<int32_t> {
        const QVariant v = wert(feld);
        return v.isNull() ? std::nullopt : std::optional<int32_t>(v.toInt());
    };
    m.NR = wert(spalte::NR).toInt();
    m.BEZ = SteuerzeichenAlsLeerzeichen(wert(spalte::BEZ).toString()).toStdString();
    m.SCHNITTKBREITE = zahl(spalte::SCHNITTKBREITE);
    m.RESTSPANNL = zahl(spalte::RESTSPANNL);
    m.GEHRUNG = ganzzahl(spalte::GEHRUNG);
    m.ANSCHNITTLVORG = zahl(spalte::ANSCHNITTLVORG);
    m.GEHVONWINKEL = ganzzahl(spalte::GEHVONWINKEL);
    m.GEHBISWINKEL = ganzzahl(spalte::GEHBISWINKEL);
    m.QUVETSNR = wert(spalte::QUVETSNR).toString().toStdString();
    m.FIXWINKEL = ganzzahl(spalte::FIXWINKEL);
    m.KOLLISIONSPROC = ganzzahl(spalte::KOLLISIONSPROC);
    m.MAXCLAMPPOSITION = ganzzahl(spalte::MAXCLAMPPOSITION);
    return m;
}

// The path is split into folder and file name because TDM joins them again. A relative path is
// resolved against the working directory on the way.
std::unique_ptr<TDM> OeffneDatenbank(const QString& datei) {
    const QFileInfo info(datei.isEmpty() ? TProgrammordner::DesFensters().Datenbankdatei() : datei);
    return std::make_unique<TDM>(info.absolutePath(), info.fileName());
}

} // namespace kavozr
