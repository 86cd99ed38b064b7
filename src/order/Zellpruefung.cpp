/*
 * Checks the text of a grid cell by the kind of value its column holds and builds the message when
 * it does not fit. A column is first mapped to a kind, by one of the two functions for the grids
 * or by the caller itself; PruefeZelle then parses the text and returns nothing when it is
 * acceptable. The message functions stand apart, so a reader with checks of its own can report a
 * fault in the same words. Rows are passed counted from 0 and shown counted from 1.
 */
#include "order/Zellpruefung.h"

#include "base/Eingangspruefung.h"
#include "base/Grenzen.h"
#include "base/Texte.h"
#include "order/Auftragsdaten.h"
#include "order/Detailstext.h"
#include "order/Fixlaengentabelle.h"

#include <string>

namespace kavozr {

namespace {

std::string nummer(int zeile) {
    return std::to_string(zeile + 1);
}

// A named schema is enough; without one, both angles have to be in range.
bool detailsZulaessig(const TZahlenformat& zahlen, const QString& text) {
    const std::optional<TDetails> d = LeseDetails(text, zahlen);
    return d &&
           (!d->Schema.empty() || (WinkelZulaessig(d->Werte[0]) && WinkelZulaessig(d->Werte[1])));
}

} // namespace

TZellinhalt LagerZellinhalt(int spalte) {
    switch (spalte) {
    case NxC_Anzahl:
        return TZellinhalt::Anzahl;
    case NxC_Laenge:
        return TZellinhalt::Laenge;
    default:
        return TZellinhalt::Sonstiges;
    }
}

// The place of the ID depends on the number of columns: index 3 of four, index 2 of three. The
// caller therefore has to pass the grid's current column count.
TZellinhalt FixlZellinhalt(int spalten, int spalte) {
    if (spalte == FixlSpalteAnzahl)
        return TZellinhalt::Anzahl;
    if (spalte == FixlSpalteLaenge)
        return TZellinhalt::Laenge;
    // The ID is the last column, the details (with miter) stand before it.
    return spalte == spalten - 1 ? TZellinhalt::ID : TZellinhalt::Details;
}

std::optional<EMeldung> PruefeZelle(const TZahlenformat& zahlen, TZellinhalt inhalt, int zeile,
                                    const QString& text) {
    // A blank cell is no error for any kind. Callers that need a value must test for it
    // themselves, as LeseZeile does.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    switch (inhalt) {
    case TZellinhalt::Anzahl:
        // n is passed on even when it is empty, because the message depends on whether a number
        // was read at all.
        if (const std::optional<int32_t> n = zahlen.Ganzzahl(text); !n || !AnzahlZulaessig(*n))
            return UngueltigeAnzahl(n, zeile);
        break;
    case TZellinhalt::Laenge: {
        const std::optional<long double> x = zahlen.Zahl(text);
        if (!x)
            // The example shows the decimal separator the user's settings expect.
            return EMeldung(N_("Die Länge in Zeile %d muss eine Zahl sein, z. B. %s."),
                            {nummer(zeile), zahlen.Kurz(2.5L).toStdString()});
        // 0 is let through although the message names 0.01 as the minimum; LeseZeile refuses it
        // for pieces from a file.
        if (*x != 0 && !LaengeZulaessig(*x))
            return UngueltigeLaenge(zahlen, zeile);
        break;
    }
    case TZellinhalt::Details:
        if (!detailsZulaessig(zahlen, text))
            return UngueltigeDetails(text, zeile);
        break;
    case TZellinhalt::ID:
        if (!TextZulaessig(text.toStdString(), MaxIdZeichen))
            return UngueltigeID(zeile);
        break;
    case TZellinhalt::Sonstiges:
        break;
    }
    return std::nullopt;
}

EMeldung UngueltigeAnzahl(const std::optional<int32_t>& anzahl, int zeile) {
    // The upper limit is named only for a number that was read and exceeds it; text that does not
    // parse and negative numbers get the message below.
    if (anzahl && *anzahl > MaxAnzahl)
        return EMeldung(N_("Die Stückzahl in Zeile %d darf höchstens %d sein."),
                        {nummer(zeile), std::to_string(MaxAnzahl)});
    return EMeldung(N_("Die Stückzahl in Zeile %d muss eine ganze Zahl ab 0 sein."),
                    {nummer(zeile)});
}

EMeldung UngueltigeLaenge(const TZahlenformat& zahlen, int zeile) {
    // The limits are written with the caller's number format, so they show the decimal separator
    // that is also accepted as input.
    return EMeldung(
        N_("Die Länge in Zeile %d muss mindestens %s und höchstens %s mm betragen."),
        {nummer(zeile), zahlen.Kurz(0.01L).toStdString(), zahlen.Kurz(MaxLaenge).toStdString()});
}

EMeldung UngueltigeDetails(const QString& details, int zeile) {
    return EMeldung(N_("Die Details \"%s\" in Zeile %d nennen weder ein Schnittschema noch "
                       "\"WSW\" mit zwei Winkeln größer als -90 und kleiner als 90."),
                    {details.toStdString(), nummer(zeile)});
}

EMeldung UngueltigeID(int zeile) {
    return EMeldung(N_("Die ID in Zeile %d darf höchstens %d Zeichen und keine Steuerzeichen "
                       "enthalten."),
                    {nummer(zeile), std::to_string(MaxIdZeichen)});
}

EMeldung UngueltigerWinkel(int winkel, int zeile) {
    return EMeldung(winkel == 1 ? N_("Der Wert für die Winkel1 in Zeile %d muss größer als -90 und "
                                     "kleiner als 90 sein.")
                                : N_("Der Wert für die Winkel2 in Zeile %d muss größer als -90 und "
                                     "kleiner als 90 sein."),
                    {nummer(zeile)});
}

} // namespace kavozr
