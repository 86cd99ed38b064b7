/*
 * Decides whether a machine row or a store row may be stored, by reading its columns one after the
 * other and throwing at the first value out of bounds. Both checks read through Feld, Zahl and
 * Name, which turn a missing or NULL column into 0 or an empty text. A column is therefore
 * optional exactly where 0 or the empty text passes its test. Nothing is changed in the row and no
 * state is kept between calls.
 */
#include "masterdata/Stammdatenpruefung.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "base/qt/Zahlenformat.h"
#include "geometry/Profilcodes.h"
#include "masterdata/Lagerdatensatz.h"
#include "masterdata/Maschinendatensatz.h"

#include <QDate>
#include <QVariant>

#include <cmath>
#include <string>
#include <vector>

namespace kavozr {

namespace {

// The column is looked up by name in the record itself, so the order of the columns does not
// matter and a table without one of them gives an invalid QVariant.
QVariant Feld(const QSqlRecord& zeile, const char* name) {
    const int spalte = zeile.indexOf(QLatin1String(name));
    return spalte < 0 ? QVariant() : zeile.value(spalte);
}

// NULL, a missing column and text that is no number all come out as 0. That passes for a
// dimension, but is refused for a bar length.
long double Zahl(const QSqlRecord& zeile, const char* name) {
    return static_cast<long double>(Feld(zeile, name).toDouble());
}

bool Name(const QSqlRecord& zeile, const char* name) {
    return TextZulaessig(Feld(zeile, name).toString().toStdString(), MaxNamenZeichen);
}

} // namespace

// The record must hold the whole row, not just the changed columns: without BEZ it would be
// refused as unnamed, and the comparison of the two angles needs both values.
void PruefeMaschine(const QSqlRecord& zeile) {
    namespace spalte = maschinenspalte;
    const std::vector<std::string> abzugGrenze = {TZahlenformat().Kurz(MaxAbzug).toStdString()};
    if (Feld(zeile, spalte::BEZ).toString().isEmpty())
        throw EMeldung(N_("Sie müssen eine Bezeichnung für die Maschine angeben."));
    if (!Name(zeile, spalte::BEZ))
        throw EMeldung(N_("Die Bezeichnung darf höchstens %d Zeichen lang sein und keine "
                          "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten."),
                       {std::to_string(MaxNamenZeichen)});
    if (!Name(zeile, spalte::QUVETSNR))
        throw EMeldung(N_("Die Seriennummer darf höchstens %d Zeichen lang sein und keine "
                          "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten."),
                       {std::to_string(MaxNamenZeichen)});
    // A negative deduction would lengthen the bar.
    if (!AbzugZulaessig(Zahl(zeile, spalte::RESTSPANNL)))
        throw EMeldung(N_("Die Restspannlänge muss zwischen 0 und %s mm liegen."), abzugGrenze);
    if (!HatHoechstensZweiNachkommastellen(Zahl(zeile, spalte::RESTSPANNL)))
        throw EMeldung(N_("Die Restspannlänge darf nur zwei Nachkommastellen umfassen."));
    if (!AbzugZulaessig(Zahl(zeile, spalte::SCHNITTKBREITE)))
        throw EMeldung(N_("Die Schnittkanalbreite muss zwischen 0 und %s mm liegen."), abzugGrenze);
    if (!HatHoechstensZweiNachkommastellen(Zahl(zeile, spalte::SCHNITTKBREITE)))
        throw EMeldung(N_("Die Schnittkanalbreite darf nur zwei Nachkommastellen umfassen."));
    if (!WinkelZulaessig(Zahl(zeile, spalte::GEHVONWINKEL)))
        throw EMeldung(N_("Der Winkel \"Gehrungsschnitt von\" muss größer als -90° und kleiner "
                          "als 90° sein."));
    if (!WinkelZulaessig(Zahl(zeile, spalte::GEHBISWINKEL)))
        throw EMeldung(N_("Der Winkel \"Gehrungsschnitt bis\" muss größer als -90° und kleiner "
                          "als 90° sein."));
    // Compared only after each angle has passed its own range. Equal angles pass, so a machine
    // with 0 and 0, or with both columns NULL, is accepted.
    if (Zahl(zeile, spalte::GEHVONWINKEL) > Zahl(zeile, spalte::GEHBISWINKEL))
        throw EMeldung(N_("Die Winkel \"Gehrungsschnitt von\" muss kleiner sein als der Winkel "
                          "\"Gehrungsschnitt bis\"."));
}

void PruefeLagerzeile(const QSqlRecord& zeile) {
    namespace spalte = lagerspalte;
    const TZahlenformat format;
    // NULL or unreadable text becomes 0 here and falls below the first profile number, so a row
    // without a profile is refused.
    const int profil = Feld(zeile, spalte::PROFIL).toInt();
    if (profil < 1 || profil > AnzahlProfile)
        throw EMeldung(N_("Sie müssen ein Profil angeben."));
    for (std::size_t i = 0; i < Abmessungsspalten.size(); ++i) {
        const long double abm = Zahl(zeile, Abmessungsspalten[i]);
        // The sign is tested separately because the second test bounds the magnitude. 0 passes, as
        // it stands for a dimension the profile does not have. The message counts from 1, so i = 0
        // is reported as dimension 1, the column ABM1.
        if (abm < 0 || !BetragHoechstens(abm, MaxLaenge))
            throw EMeldung(N_("Die Abmessung %d muss zwischen 0 und %s mm liegen."),
                           {std::to_string(i + 1), format.Kurz(MaxLaenge).toStdString()});
        if (!HatHoechstensZweiNachkommastellen(abm))
            throw EMeldung(N_("Die Abmessung %d darf nur zwei Nachkommastellen umfassen."),
                           {std::to_string(i + 1)});
    }
    const long double laenge = Zahl(zeile, spalte::LAENGE);
    if (laenge <= 0 || !BetragHoechstens(laenge, MaxLaenge))
        throw EMeldung(N_("Die Länge muss größer als 0 und höchstens %s mm sein."),
                       {format.Kurz(MaxLaenge).toStdString()});
    if (!HatHoechstensZweiNachkommastellen(laenge))
        throw EMeldung(N_("Die Länge darf nur zwei Nachkommastellen umfassen."));
    // Read as a floating-point number, since toInt would hide a fraction: 2.5 differs from its
    // truncated value 2 and is refused, while 3.0 passes.
    const long double anzahl = Zahl(zeile, spalte::ANZAHL);
    if (!AnzahlImBereich(anzahl) || anzahl != std::trunc(anzahl))
        throw EMeldung(N_("Die Anzahl muss eine ganze Zahl von 0 bis %d sein."),
                       {std::to_string(MaxAnzahl)});
    if (!Name(zeile, spalte::AUFTRAG))
        throw EMeldung(N_("Der Auftrag darf höchstens %d Zeichen lang sein und keine "
                          "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten."),
                       {std::to_string(MaxNamenZeichen)});
    // The date written back as it was read: the reader alone takes trailing characters.
    const QString datum = Feld(zeile, spalte::DATUM).toString();
    // With a trailing character, 2024-01-05x is written back as 2024-01-05 and differs. An
    // impossible date such as 2024-02-30 gives an invalid QDate, whose empty text differs as well.
    if (!datum.isEmpty() && QDate::fromString(datum, Qt::ISODate).toString(Qt::ISODate) != datum)
        throw EMeldung(N_("Das Datum muss leer sein oder die Form JJJJ-MM-TT haben."));
}

} // namespace kavozr
