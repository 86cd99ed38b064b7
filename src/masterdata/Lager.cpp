/*
 * Keeps the stock of bars in a SQLite table and books withdrawals and remnants against it. Buche
 * works in one transaction and records, for every row it touched, the count before and after plus
 * a copy of the other columns. Only the last booking has such a record; NimmLetzteBuchungZurueck
 * uses it to restore the rows, as Buche does when the same vorgang is booked again. Before either
 * restores, Unveraendert must confirm that the rows are still as the booking left them. The tables
 * from TabellenAnlegen must exist first.
 */
#include "masterdata/Lager.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "base/qt/Zahlenformat.h"
#include "masterdata/Stammdatentext.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kavozr {

namespace {

namespace spalte = lagerspalte;

QString L(const char* name) {
    return QString::fromLatin1(name);
}

// The columns a booking keeps of every row it touched, besides its number and count: enough
// to put a used-up row back as it was and to see whether a row changed since.
const char* const Kopierspalten[] = {spalte::PROFIL, spalte::ABM1,   spalte::ABM2,
                                     spalte::ABM3,   spalte::ABM4,   spalte::LAENGE,
                                     spalte::REST,   spalte::AUFTRAG, spalte::DATUM};

// The order of Kopierspalten rules here and wherever these columns are bound or read by position,
// so every value list must follow it.
QString Spaltenliste() {
    QStringList namen;
    for (const char* name : Kopierspalten)
        namen << L(name);
    return namen.join(QStringLiteral(", "));
}

QString Platzhalter(qsizetype n) {
    QStringList p;
    for (qsizetype i = 0; i < n; ++i)
        p << QStringLiteral("?");
    return p.join(QStringLiteral(", "));
}

// Rows of the profile: profile number and dimensions compared in whole hundredths.
QString Profilbedingung() {
    // A NULL dimension counts as 0, so a profile with 0 there finds such rows too. Rounding makes
    // both sides whole numbers, 40.5 becoming 4050, so tiny floating differences don't matter.
    // BindeProfil must fill the placeholders in this order.
    QString sql = L(spalte::PROFIL) + QStringLiteral(" = ?");
    for (const char* abm : Abmessungsspalten)
        sql += QStringLiteral(" and round(coalesce(%1, 0) * 100) = ?").arg(L(abm));
    return sql;
}

void BindeProfil(QSqlQuery& q, const TLagerprofil& profil) {
    q.addBindValue(profil.Profil);
    for (long double abm : profil.Abm)
        q.addBindValue(static_cast<qlonglong>(HundertstelGerundet(abm)));
}

void FuehreAus(QSqlQuery& q) {
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

// Failures to prepare or execute are thrown, so inside a booking they unwind through
// TSchreibtransaktion and roll it back.
QSqlQuery Abfrage(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw std::runtime_error(q.lastError().text().toStdString());
    return q;
}

// BEGIN IMMEDIATE takes the write lock at once, so two bookings never interleave; a second
// process waits for it within the connection's busy timeout. Rolled back unless committed.
class TSchreibtransaktion {
public:
    explicit TSchreibtransaktion(QSqlDatabase db) : FDb(std::move(db)) {
        Befehl(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // Runs on an early return as well as on an exception. The result of ROLLBACK is not checked,
    // because throwing here during unwinding would end the program.
    ~TSchreibtransaktion() {
        if (!FFertig)
            QSqlQuery(FDb).exec(QStringLiteral("ROLLBACK"));
    }
    TSchreibtransaktion(const TSchreibtransaktion&) = delete;
    TSchreibtransaktion& operator=(const TSchreibtransaktion&) = delete;

    void Commit() {
        Befehl(QStringLiteral("COMMIT"));
        // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
        FFertig = true;
    }

private:
    void Befehl(const QString& sql) {
        QSqlQuery q(FDb);
        if (!q.exec(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
    }

    QSqlDatabase FDb;
    bool FFertig = false;
};

// A store row a booking touched: its count before (empty: the booking added it) and after
// (empty: the booking removed it), and its other columns.
struct TPosten {
    std::optional<int> Vorher;
    std::optional<int> Nachher;
    QVariantList Zeile; // Kopierspalten
};

QVariantList LiesKopie(const QSqlDatabase& db, qlonglong nr) {
    QSqlQuery q = Abfrage(db, QStringLiteral("select %1 from %2 where %3 = ?")
                                  .arg(Spaltenliste(), L(Lagertabelle), L(spalte::NR)));
    q.addBindValue(nr);
    FuehreAus(q);
    QVariantList zeile;
    if (q.next())
        for (qsizetype i = 0; i < std::ssize(Kopierspalten); ++i)
            zeile << q.value(static_cast<int>(i));
    return zeile;
}

// A null is stored as NULL and means that the row did not exist at that moment, unlike 0, which
// means a row with nothing left.
QVariant Anzahlwert(const std::optional<int>& anzahl) {
    return anzahl ? QVariant(*anzahl) : QVariant(QMetaType::fromType<int>());
}

// A row the last booking touched, as the booking recorded it.
struct TRueckgabe {
    qlonglong nr;
    TPosten posten;
};

std::vector<TRueckgabe> LiesRueckgaben(const QSqlDatabase& db) {
    // No filter on the booking is needed, as the table holds the rows of the last booking only.
    // The copied columns start at index 3, after LAGERNR, VORHER and NACHHER.
    QSqlQuery q = Abfrage(db, QStringLiteral("select LAGERNR, VORHER, NACHHER, %1 from %2")
                                  .arg(Spaltenliste(), L(Buchungspostentabelle)));
    FuehreAus(q);
    std::vector<TRueckgabe> rueckgaben;
    while (q.next()) {
        TRueckgabe r{q.value(0).toLongLong(), {}};
        if (!q.value(1).isNull())
            r.posten.Vorher = q.value(1).toInt();
        if (!q.value(2).isNull())
            r.posten.Nachher = q.value(2).toInt();
        for (qsizetype i = 0; i < std::ssize(Kopierspalten); ++i)
            r.posten.Zeile << q.value(static_cast<int>(3 + i));
        rueckgaben.push_back(std::move(r));
    }
    return rueckgaben;
}

// Every row must still be as the booking left it; otherwise putting back its count would
// not give the state before the booking.
bool Unveraendert(const QSqlDatabase& db, const std::vector<TRueckgabe>& rueckgaben) {
    // In SQLite "is" also matches NULL with NULL, where "=" would give no match and make an
    // untouched row look changed.
    QStringList gleich;
    for (const char* name : Kopierspalten)
        gleich << L(name) + QStringLiteral(" is ?");
    for (const TRueckgabe& r : rueckgaben) {
        // For a row the booking kept, number, count and copied columns must all match, giving 1.
        // For a row it removed, the number alone is looked up and must give 0.
        QSqlQuery pruefen = Abfrage(
            db, QStringLiteral("select count(*) from %1 where %2 = ?%3")
                    .arg(L(Lagertabelle), L(spalte::NR),
                         r.posten.Nachher ? QStringLiteral(" and %1 = ? and %2")
                                                .arg(L(spalte::ANZAHL), gleich.join(" and "))
                                          : QString()));
        pruefen.addBindValue(r.nr);
        if (r.posten.Nachher) {
            pruefen.addBindValue(*r.posten.Nachher);
            for (const QVariant& wert : r.posten.Zeile)
                pruefen.addBindValue(wert);
        }
        FuehreAus(pruefen);
        pruefen.next();
        if (pruefen.value(0).toInt() != (r.posten.Nachher ? 1 : 0))
            return false;
    }
    return true;
}

// Puts the rows back as they were before the last booking and forgets the booking.
void StelleWiederHer(const QSqlDatabase& db, const std::vector<TRueckgabe>& rueckgaben) {
    // Expects that Unveraendert has returned true in the same transaction, since the rows are not
    // checked again. An added row is deleted, a removed one comes back under its old number, and
    // any other gets its old count: booked from 5 to 3, it returns to 5.
    for (const TRueckgabe& r : rueckgaben) {
        QSqlQuery q(db);
        if (!r.posten.Vorher) {
            q = Abfrage(db, QStringLiteral("delete from %1 where %2 = ?")
                                .arg(L(Lagertabelle), L(spalte::NR)));
            q.addBindValue(r.nr);
        } else if (!r.posten.Nachher) {
            q = Abfrage(db, QStringLiteral("insert into %1 (%2, %3, %4) values (%5)")
                                .arg(L(Lagertabelle), L(spalte::NR), Spaltenliste(),
                                     L(spalte::ANZAHL), Platzhalter(std::ssize(Kopierspalten) + 2)));
            q.addBindValue(r.nr);
            for (const QVariant& wert : r.posten.Zeile)
                q.addBindValue(wert);
            q.addBindValue(*r.posten.Vorher);
        } else {
            // Values bind in the order of the question marks in the text, not of the %n numbers,
            // so the count comes before the row number.
            q = Abfrage(db, QStringLiteral("update %1 set %3 = ? where %2 = ?")
                                .arg(L(Lagertabelle), L(spalte::NR), L(spalte::ANZAHL)));
            q.addBindValue(*r.posten.Vorher);
            q.addBindValue(r.nr);
        }
        FuehreAus(q);
    }
    for (const char* tabelle : {Buchungspostentabelle, Buchungstabelle}) {
        QSqlQuery loeschen = Abfrage(db, QStringLiteral("delete from %1").arg(L(tabelle)));
        FuehreAus(loeschen);
    }
}

// Whether vorgang was booked: empty when not, else whether its booking is the last one.
std::optional<bool> IstGebucht(const QSqlDatabase& db, const QString& vorgang) {
    QSqlQuery q = Abfrage(db, QStringLiteral("select LETZTE from %1 where SCHLUESSEL = ?")
                                  .arg(L(Vorgangstabelle)));
    q.addBindValue(vorgang);
    FuehreAus(q);
    if (!q.next())
        return std::nullopt;
    return q.value(0).toInt() == 1;
}

// Notes vorgang (when given) as the computation of the last booking.
void MerkeVorgang(const QSqlDatabase& db, const QString& vorgang) {
    // Done even without a vorgang: the record of the earlier booking has been replaced by then, so
    // its key must no longer count as the last. Otherwise booking it again would restore rows of a
    // different booking.
    QSqlQuery alle =
        Abfrage(db, QStringLiteral("update %1 set LETZTE = 0").arg(L(Vorgangstabelle)));
    FuehreAus(alle);
    if (vorgang.isEmpty())
        return;
    // After a repeated booking the key is already there, and a plain insert would break the
    // primary key.
    QSqlQuery q = Abfrage(
        db, QStringLiteral("insert or replace into %1 (SCHLUESSEL, LETZTE) values (?, 1)")
                .arg(L(Vorgangstabelle)));
    q.addBindValue(vorgang);
    FuehreAus(q);
}

} // namespace

TLager::TLager(QSqlDatabase db) : FDb(std::move(db)) {}

// Only returns the statements; IF NOT EXISTS lets them run again on existing tables. The copied
// columns have the same types in the record as in the stock table, so stored values compare equal
// in Unveraendert.
QStringList TLager::TabellenAnlegen() {
    const QString kopie = QStringLiteral(
        "PROFIL INTEGER, ABM1 REAL, ABM2 REAL, ABM3 REAL, ABM4 REAL, LAENGE REAL, "
        "REST INTEGER, AUFTRAG VARCHAR(50), DATUM VARCHAR(10)");
    return {
        // AUTOINCREMENT: a removed row's number is never given to a new one, so a booking's
        // record of a row cannot later point at another.
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (NR INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "PROFIL INTEGER, ABM1 REAL, ABM2 REAL, ABM3 REAL, ABM4 REAL, "
                       "LAENGE REAL, ANZAHL INTEGER, REST INTEGER, AUFTRAG VARCHAR(50), "
                       "DATUM VARCHAR(10))")
            .arg(L(Lagertabelle)),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (NR INTEGER PRIMARY KEY, "
                       "AUFTRAG VARCHAR(50), DATUM VARCHAR(10))")
            .arg(L(Buchungstabelle)),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (BUCHUNG INTEGER, LAGERNR INTEGER, %2, "
                       "VORHER INTEGER, NACHHER INTEGER)")
            .arg(L(Buchungspostentabelle), kopie),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (SCHLUESSEL VARCHAR(300) PRIMARY KEY, "
                       "LETZTE INTEGER)")
            .arg(L(Vorgangstabelle)),
    };
}

std::vector<TLagerbestand> TLager::Bestand(const TLagerprofil& profil) const {
    // Rows with equal length in hundredths and equal kind form one entry, so 3 and 2 bars of 6000
    // mm give 600000 with count 5. A NULL remnant mark counts as stock. Numbers in "group by" and
    // "order by" mean result columns: remnants come first, then longer before shorter.
    QSqlQuery q = Abfrage(
        FDb, QStringLiteral("select round(%1 * 100), sum(%2), coalesce(%3, 0) from %4 where %5 "
                       "and %2 > 0 group by 1, 3 order by 3 desc, 1 desc")
            .arg(L(spalte::LAENGE), L(spalte::ANZAHL), L(spalte::REST), L(Lagertabelle),
                 Profilbedingung()));
    BindeProfil(q, profil);
    FuehreAus(q);
    std::vector<TLagerbestand> bestand;
    while (q.next())
        bestand.push_back({static_cast<Hundertstel>(q.value(0).toLongLong()),
                           static_cast<int32_t>(q.value(1).toLongLong()), q.value(2).toInt() != 0});
    return bestand;
}

bool TLager::Buche(const TLagerbuchung& buchung, const QString& vorgang) {
    const QSqlDatabase& db = FDb;
    TSchreibtransaktion transaktion(db);
    // If this vorgang was the last booking, its rows are put back first, so that the withdrawals
    // below find that stock again. If another booking followed or a row changed since, the answer
    // is false and nothing is altered. Should the new booking fail later, the rollback also undoes
    // this restoring.
    if (!vorgang.isEmpty())
        if (const std::optional<bool> letzte = IstGebucht(db, vorgang)) {
            if (!*letzte)
                return false;
            const std::vector<TRueckgabe> rueckgaben = LiesRueckgaben(db);
            if (!Unveraendert(db, rueckgaben))
                return false;
            StelleWiederHer(db, rueckgaben);
        }
    std::map<qlonglong, TPosten> posten;
    const QString auftrag = AlsStammdatenname(buchung.Auftrag);

    for (const TLagerentnahme& e : buchung.Entnahmen) {
        // Rows of the wanted kind come first, remnants if Prio is set and stock lengths otherwise;
        // the other kind then fills up. Within a kind, lower numbers go first.
        QSqlQuery q = Abfrage(
            db, QStringLiteral("select %1, %2, coalesce(%3, 0) from %4 where %5 and "
                               "round(%6 * 100) = ? and %2 > 0 order by case when "
                               "coalesce(%3, 0) = ? then 0 else 1 end, %1")
                    .arg(L(spalte::NR), L(spalte::ANZAHL), L(spalte::REST), L(Lagertabelle),
                         Profilbedingung(), L(spalte::LAENGE)));
        BindeProfil(q, buchung.Profil);
        q.addBindValue(e.Laenge);
        q.addBindValue(e.Prio ? 1 : 0);
        FuehreAus(q);
        struct TZeile {
            qlonglong nr;
            int anzahl;
            bool rest;
        };
        // All rows are read before the first one is changed, so the updates don't disturb a
        // running select.
        std::vector<TZeile> zeilen;
        while (q.next())
            zeilen.push_back({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt() != 0});
        int offen = e.Anzahl;
        for (const TZeile& z : zeilen) {
            if (offen == 0)
                break;
            // With 7 bars wanted and rows of 5 and 4, the first gives 5 and drops to 0, the second
            // gives 2 and keeps 2.
            const int genommen = std::min(offen, z.anzahl);
            offen -= genommen;
            const int neu = z.anzahl - genommen;
            TPosten& p = posten[z.nr];
            // An empty Zeile marks the first touch. Count and copy must be taken now, before the
            // row changes or is deleted; a later withdrawal from the same row only updates
            // Nachher, so 5, 3, 1 is recorded as 5 before and 1 after.
            if (p.Zeile.isEmpty()) {
                p.Vorher = z.anzahl;
                p.Zeile = LiesKopie(db, z.nr);
            }
            // A used-up remnant leaves the store; a stock length stays with count 0.
            const bool weg = neu == 0 && z.rest;
            p.Nachher = weg ? std::nullopt : std::optional<int>(neu);
            QSqlQuery aendern =
                Abfrage(db, weg ? QStringLiteral("delete from %1 where %2 = ?")
                                      .arg(L(Lagertabelle), L(spalte::NR))
                                : QStringLiteral("update %1 set %3 = ? where %2 = ?")
                                      .arg(L(Lagertabelle), L(spalte::NR), L(spalte::ANZAHL)));
            if (!weg)
                aendern.addBindValue(neu);
            aendern.addBindValue(z.nr);
            FuehreAus(aendern);
        }
        if (offen > 0)
            throw EMeldung(N_("Im Lager fehlen %d Stäbe zu %s mm. Es wurde nichts gebucht."),
                           {std::to_string(offen),
                            TZahlenformat().Kurz(InMillimeter(e.Laenge)).toStdString()});
    }

    // Remnants are added after all withdrawals, so a booking never takes from those it creates.
    for (const TLagerzugang& z : buchung.Reste) {
        QSqlQuery q = Abfrage(
            db, QStringLiteral("insert into %1 (%2, %3) values (%4)")
                    .arg(L(Lagertabelle), Spaltenliste(), L(spalte::ANZAHL),
                         Platzhalter(std::ssize(Kopierspalten) + 1)));
        // Follows the order of Kopierspalten; the 1 marks the row as a remnant. The list serves
        // for the insert and for the record, so that Unveraendert later finds equal values.
        const QVariantList zeile = {buchung.Profil.Profil,
                                    static_cast<double>(buchung.Profil.Abm[0]),
                                    static_cast<double>(buchung.Profil.Abm[1]),
                                    static_cast<double>(buchung.Profil.Abm[2]),
                                    static_cast<double>(buchung.Profil.Abm[3]),
                                    static_cast<double>(InMillimeter(z.Laenge)),
                                    1,
                                    auftrag,
                                    buchung.Datum};
        for (const QVariant& wert : zeile)
            q.addBindValue(wert);
        q.addBindValue(z.Anzahl);
        FuehreAus(q);
        posten[q.lastInsertId().toLongLong()] = {std::nullopt, z.Anzahl, zeile};
    }

    // Only the last booking can be taken back: its record replaces the one before.
    for (const char* tabelle : {Buchungspostentabelle, Buchungstabelle}) {
        QSqlQuery q = Abfrage(db, QStringLiteral("delete from %1").arg(L(tabelle)));
        FuehreAus(q);
    }
    QSqlQuery kopf = Abfrage(db, QStringLiteral("insert into %1 (AUFTRAG, DATUM) values (?, ?)")
                                     .arg(L(Buchungstabelle)));
    kopf.addBindValue(auftrag);
    kopf.addBindValue(buchung.Datum);
    FuehreAus(kopf);
    const QVariant nummer = kopf.lastInsertId();
    for (const auto& [nr, p] : posten) {
        QSqlQuery q = Abfrage(
            db, QStringLiteral("insert into %1 (BUCHUNG, LAGERNR, %2, VORHER, NACHHER) "
                               "values (%3)")
                    .arg(L(Buchungspostentabelle), Spaltenliste(),
                         Platzhalter(std::ssize(Kopierspalten) + 4)));
        q.addBindValue(nummer);
        q.addBindValue(nr);
        for (const QVariant& wert : p.Zeile)
            q.addBindValue(wert);
        q.addBindValue(Anzahlwert(p.Vorher));
        q.addBindValue(Anzahlwert(p.Nachher));
        FuehreAus(q);
    }
    MerkeVorgang(db, vorgang);
    // Called with all changes written but not yet committed; an exception from it rolls back the
    // whole booking.
    if (VorCommit)
        VorCommit();
    transaktion.Commit();
    return true;
}

void TLager::NimmLetzteBuchungZurueck() {
    const QSqlDatabase& db = FDb;
    TSchreibtransaktion transaktion(db);
    // Asked inside the transaction, so no other booking can slip in between this check and the
    // restoring.
    if (!LetzteBuchung())
        throw EMeldung(N_("Es gibt keine Lagerbuchung, die zurückgenommen werden kann."));
    const std::vector<TRueckgabe> rueckgaben = LiesRueckgaben(db);
    if (!Unveraendert(db, rueckgaben))
        throw EMeldung(N_("Die letzte Lagerbuchung kann nicht zurückgenommen werden, weil "
                          "das Lager seitdem geändert wurde."));
    StelleWiederHer(db, rueckgaben);
    // Removing the key lets the same vorgang be booked as new. Older bookings stay out of reach,
    // as no record of their rows exists.
    QSqlQuery vorgang = Abfrage(
        db, QStringLiteral("delete from %1 where LETZTE = 1").arg(L(Vorgangstabelle)));
    FuehreAus(vorgang);
    transaktion.Commit();
}

void TLager::VergissVorgang(const QString& vorgang) {
    // Drops the key only; stock and booking record stay. A later Buche with this vorgang withdraws
    // afresh, without restoring anything.
    QSqlQuery q = Abfrage(FDb,
                          QStringLiteral("delete from %1 where SCHLUESSEL = ?")
                              .arg(L(Vorgangstabelle)));
    q.addBindValue(vorgang);
    FuehreAus(q);
}

std::optional<TLager::TBuchungskopf> TLager::LetzteBuchung() const {
    // Buche and StelleWiederHer leave at most one header here, so an empty result means there is
    // nothing to take back.
    QSqlQuery q = Abfrage(FDb,
                          QStringLiteral("select AUFTRAG, DATUM from %1 order by NR desc limit 1")
                              .arg(L(Buchungstabelle)));
    FuehreAus(q);
    if (!q.next())
        return std::nullopt;
    return TBuchungskopf{q.value(0).toString(), q.value(1).toString()};
}

} // namespace kavozr
