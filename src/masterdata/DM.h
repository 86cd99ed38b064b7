#pragma once

// The machine database: the connection to its file, the table MASCHINEN and the machine
// dataset q_maschinen with its checks before a row is stored, the defaults of a new row and
// the text of the collision function number; beside it the store of stock bars and remnants
// with its dataset q_lager.

#include "masterdata/Datenmenge.h"
#include "masterdata/Lager.h"
#include "masterdata/Maschinendatensatz.h"
#include "masterdata/Programmordner.h"

#include <QString>
#include <QVariant>

namespace kavozr {

class TDM {
    QString DataBaseDir;
    QString FDateiname;
    QString FVerbindung; // declared before q_maschinen, which works on it

public:
    // Each instance has a connection of its own, so several databases can be open at once.
    explicit TDM(QString DataBaseDir, QString dateiname = Datenbankdateiname);
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // Creates the folder and the database file when missing, the table when missing (an
    // existing one stays as it is) and opens q_maschinen. Errors of the database throw
    // std::runtime_error with the driver's text.
    void InitLagerDB();

    QString Datenbankdatei() const;
    // The connection's name, for work on the database beside the datasets.
    const QString& Verbindung() const { return FVerbindung; }

    // The machines; its current row is the selected machine.
    TDatenmenge q_maschinen;

    // Refuses the row in edit with the first failing check's message (EMeldung).
    void q_maschinenBeforePost();
    void q_maschinenNewRecord();
    // The collision function number as the collision module's machine name, "#n" when the
    // module does not list it; and back (empty: NULL, "#n": n, a listed name: its number,
    // any other text: NULL).
    QString q_maschinenKOLLISIONSPROCGetText(const QVariant& wert) const;
    void q_maschinenKOLLISIONSPROCSetText(const QString& text);

    // The current row as a value; NR 0 when there is none. Control characters of a name
    // stored before names were checked come as blanks.
    TMaschinendatensatz AktuelleMaschine() const;

    // The store's rows, edited like the machines.
    TDatenmenge q_lager;
    // Refuses the row in edit with the first failing check's message (EMeldung).
    void q_lagerBeforePost();
    void q_lagerNewRecord();

    // Bookings and what the store holds of a profile.
    TLager Lager() const { return TLager(FVerbindung); }
    // q_lager read anew, after a booking or its undo.
    void LadeLagerNeu();
};

} // namespace kavozr
