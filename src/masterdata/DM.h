#pragma once

// The machine database: the one place that opens its file, with the table MASCHINEN as the
// model q_maschinen and the selected machine, and beside it the store of stock bars and
// remnants with its model q_lager.

#include "masterdata/Lager.h"
#include "masterdata/Maschinendatensatz.h"
#include "masterdata/Programmordner.h"
#include "masterdata/Stammtabelle.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace kavozr {

class TDM {
    // Declared first, so that it outlives the models that work on it.
    class TVerbindung {
    public:
        explicit TVerbindung(const QString& datei);
        ~TVerbindung();
        TVerbindung(const TVerbindung&) = delete;
        TVerbindung& operator=(const TVerbindung&) = delete;
        QSqlDatabase Datenbank() const;

    private:
        QString FName;
    };

    QString FDatei;
    TVerbindung FVerbindung;

public:
    // Opens the file in DataBaseDir: the folder and the file are created when missing, the
    // tables when missing (an existing one stays as it is). Each instance has a connection
    // of its own, so several databases can be open at once. Errors of the database throw
    // std::runtime_error with the driver's text.
    explicit TDM(const QString& DataBaseDir, const QString& dateiname = Datenbankdateiname);
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    QString Datenbankdatei() const { return FDatei; }

    // The machines; a new row holds the angles 0 and no manual angle setting.
    TStammtabelle q_maschinen;
    // The selected machine's row: the row chosen last, or the first row when that one is
    // gone; -1 when there is no machine.
    int Maschinenzeile() const;
    void WaehleMaschine(int zeile);
    // The selected machine as a value; NR 0 when there is none. Control characters of a name
    // stored before names were checked come as blanks.
    TMaschinendatensatz AktuelleMaschine() const;

    // The collision function number as the collision module's machine name, "#n" when the
    // module does not list it; and back (empty: NULL, "#n": n, a listed name: its number,
    // any other text: NULL; "#" and no whole number: the conversion message).
    static QString Kollisionstext(const QVariant& wert);
    static QVariant Kollisionsnummer(const QString& text);

    // The store's rows; a new one holds no dimensions, no bars and is no remnant.
    TStammtabelle q_lager;
    // Bookings and what the store holds of a profile.
    TLager Lager() const { return TLager(FVerbindung.Datenbank()); }
    // q_lager read anew, after a booking or its undo.
    void LadeLagerNeu();

private:
    qlonglong FMaschine = 0;
};

// The database file the window, the command line and the service work with: datei, or the
// window's when empty.
std::unique_ptr<TDM> OeffneDatenbank(const QString& datei = {});

} // namespace kavozr
