#pragma once

// The store on the machine database's connection: its tables, what it holds of a profile,
// booking a plan into it and taking the last booking back. A booking and its undo each run
// in one write transaction, so that they happen whole or not at all, also when the process
// dies halfway or another process books at the same time.

#include "masterdata/Lagerdatensatz.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kavozr {

class TLager {
public:
    // db: the machine database's open connection.
    explicit TLager(QSqlDatabase db);

    // The statements that create the store's tables when they are missing.
    static QStringList TabellenAnlegen();

    // Stock lengths and remnants of the profile with bars on hand, summed per length and kind:
    // remnants first, each kind longest first.
    std::vector<TLagerbestand> Bestand(const TLagerprofil& profil) const;

    // Takes the consumed bars out of the store (of a priority length remnants first, else
    // stock first; oldest rows first) and puts the remnants in as remnants of the order, its
    // name as AlsStammdatenname makes it fit the column.
    // Refuses with a message and changes nothing when the store lacks bars. The booking
    // becomes the one that NimmLetzteBuchungZurueck takes back.
    // vorgang, when given, names the computation of one order file: booked again, it replaces
    // its earlier booking when that is still the last one and its rows are unchanged (the plan
    // computed anew may differ); otherwise the earlier booking stays and false is returned.
    bool Buche(const TLagerbuchung& buchung, const QString& vorgang = {});

    // Forgets a booked vorgang once its order is answered, so that the same file dropped
    // again is booked again.
    void VergissVorgang(const QString& vorgang);

    // Restores the store rows the last booking touched to their state before it. Refused with
    // a message when there is none or when one of those rows was changed since.
    void NimmLetzteBuchungZurueck();

    // Order name and date of the booking that can be taken back.
    struct TBuchungskopf {
        QString Auftrag;
        QString Datum;
    };
    std::optional<TBuchungskopf> LetzteBuchung() const;

    // Runs inside the write transaction of a booking, after all its changes and before the
    // commit: lets a test stop the process at the worst moment.
    std::function<void()> VorCommit;

private:
    QSqlDatabase FDb;
};

} // namespace kavozr
