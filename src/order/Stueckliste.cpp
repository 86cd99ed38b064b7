/*
 * Turns the raw rows of a file into checked pieces and a list of refused rows. LeseStueckliste
 * first settles which file column holds which value, from a header row or the default order, then
 * picks one number format for the whole table and hands each piece row to LeseZeile. That returns
 * either the piece or the reason as text, so a bad row does not stop the rest. Faults of the table
 * as a whole, such as a header without a count column, throw EMeldung instead.
 */
#include "order/Stueckliste.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Texte.h"
#include "order/Zellpruefung.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <variant>

namespace kavozr {

namespace {

// The values index TSpalten, so Spaltenzahl has to stay last to give its size. The order is also
// the column order assumed for a file without a header, see the 0 to 5 in LeseStueckliste.
enum ESpalte { Anzahl, Laenge, ID, Winkel1, Winkel2, Gruppe, Spaltenzahl };
using TSpalten = std::array<int, Spaltenzahl>; // file column of each, -1: none

// Header names, as Kopfname leaves them: lower case, letters and digits only.
const std::pair<const char*, ESpalte> Kopfnamen[] = {
    {"anzahl", Anzahl},   {"stück", Anzahl},   {"stueck", Anzahl},   {"stk", Anzahl},
    {"menge", Anzahl},    {"count", Anzahl},   {"qty", Anzahl},      {"quantity", Anzahl},
    {"pieces", Anzahl},   {"pcs", Anzahl},     {"länge", Laenge},    {"laenge", Laenge},
    {"length", Laenge},   {"id", ID},          {"bezeichnung", ID},  {"name", ID},
    {"teilenummer", ID},  {"teilnummer", ID},  {"partnumber", ID},   {"partno", ID},
    {"winkel1", Winkel1}, {"angle1", Winkel1}, {"winkel2", Winkel2}, {"angle2", Winkel2},
    {"gruppe", Gruppe},   {"group", Gruppe},
};

// Drops spaces, brackets and signs, so "Winkel 1 [°]" becomes "winkel1" and "Länge [mm]" becomes
// "längemm".
QString Kopfname(const QString& zelle) {
    QString name;
    for (const QChar c : zelle.toCaseFolded())
        if (c.isLetterOrNumber())
            name += c;
    return name;
}

// Tries the whole name first and then the name without a trailing "mm": "längemm" finds nothing,
// "länge" does. Without that ending the second candidate is empty and is skipped.
std::optional<ESpalte> SpalteZuKopf(const QString& zelle) {
    const QString name = Kopfname(zelle);
    // "Länge mm", "Länge [mm]": the unit is no part of the name.
    for (const QString& n : {name, name.endsWith(u"mm") ? name.chopped(2) : QString()})
        for (const auto& [kopf, spalte] : Kopfnamen)
            if (!n.isEmpty() && n == QString::fromUtf8(kopf))
                return spalte;
    return std::nullopt;
}

// The columns a header row names; none when the row names no column.
std::optional<TSpalten> SpaltenAusKopf(const QStringList& zellen) {
    TSpalten spalten;
    spalten.fill(-1);
    bool kopf = false;
    for (int i = 0; i < zellen.size(); ++i) {
        const std::optional<ESpalte> s = SpalteZuKopf(zellen[i]);
        // When two cells name the same column, the first one keeps it and the later one is
        // ignored.
        if (s && spalten[*s] < 0) {
            spalten[*s] = i;
            kopf = true;
        }
    }
    if (!kopf)
        return std::nullopt;
    // One known name is enough to make the row a header. From then on a missing count or length is
    // an error and no longer a reason to fall back on the default order.
    if (spalten[Anzahl] < 0)
        throw EMeldung(N_("In der Kopfzeile der Datei fehlt die Spalte für die Stückzahl."));
    if (spalten[Laenge] < 0)
        throw EMeldung(N_("In der Kopfzeile der Datei fehlt die Spalte für die Länge."));
    return spalten;
}

EMeldung ZuVieleZeilen() {
    return EMeldung(N_("Die Datei enthält mehr als %d Fixlängen."), {std::to_string(MaxEintraege)});
}

// value() gives an empty string past the end of the list, so a row shorter than the header reads
// as if its last cells were blank. A column the file does not have reads the same way.
QString Zelle(const TDateizeile& zeile, const TSpalten& spalten, ESpalte s) {
    return spalten[s] >= 0 ? zeile.Zellen.value(spalten[s]).trimmed() : QString();
}

QString Zeilenmeldung(const char* id, int nummer) {
    return QString::fromUtf8(EMeldung(id, {std::to_string(nummer)}).what());
}

QString Text(const EMeldung& meldung) {
    return QString::fromUtf8(meldung.what());
}

// A comma when a number cell of a piece row holds one.
QChar ErkenneDezimaltrenner(const std::vector<TDateizeile>& zeilen, const TSpalten& spalten) {
    // The first comma found decides for the whole table, so a cell with a point in another row is
    // then read by the comma format too.
    for (const TDateizeile& z : zeilen)
        for (const ESpalte s : {Anzahl, Laenge, Winkel1, Winkel2})
            if (Zelle(z, spalten, s).contains(u','))
                return u',';
    return u'.';
}

// Angle 1 or 2 of a row: empty is 0.
std::variant<long double, QString> LeseWinkel(const QString& text, int winkel, int nummer,
                                              const TZahlenformat& zahlen) {
    if (text.isEmpty())
        return 0.0L;
    const std::optional<long double> w = zahlen.Zahl(text);
    if (!w)
        return Zeilenmeldung(winkel == 1
                                 ? N_("Der Wert für die Winkel1 in Zeile %d ist keine Zahl!")
                                 : N_("Der Wert für die Winkel2 in Zeile %d ist keine Zahl!"),
                             nummer);
    if (!WinkelZulaessig(*w))
        return Text(UngueltigerWinkel(winkel, nummer - 1));
    return *w;
}

// The row's values, or why it cannot be taken: the checks of a typed cell first, then what a
// piece needs beyond them (a length, not the 0 of a row not filled in yet), then the angles.
std::variant<TStueckzeile, QString> LeseZeile(const TDateizeile& z, const TSpalten& spalten,
                                              const TZahlenformat& zahlen, bool winkel) {
    TStueckzeile ergebnis;
    ergebnis.Zeile = z.Nummer;
    // The message functions count rows from 0 and add 1 for display, while Nummer is already the
    // number the user sees. Row 5 of the file goes in as 4 and comes out as 5.
    const int zeile = z.Nummer - 1;
    const std::pair<ESpalte, TZellinhalt> pflicht[] = {{Anzahl, TZellinhalt::Anzahl},
                                                       {Laenge, TZellinhalt::Laenge}};
    for (const auto& [s, inhalt] : pflicht) {
        const QString text = Zelle(z, spalten, s);
        // PruefeZelle lets a blank cell pass, so a missing value has to be caught here.
        if (text.isEmpty())
            return Zeilenmeldung(s == Anzahl ? N_("In Zeile %d fehlt die Stückzahl.")
                                             : N_("In Zeile %d fehlt die Länge."),
                                 z.Nummer);
        if (const std::optional<EMeldung> m = PruefeZelle(zahlen, inhalt, zeile, text))
            return Text(*m);
    }
    // Both results can be dereferenced because the loop above has turned away blank cells and text
    // that does not parse. The same number format must be used for the check and for the reading.
    ergebnis.Anzahl = *zahlen.Ganzzahl(Zelle(z, spalten, Anzahl));
    ergebnis.Laenge = *zahlen.Zahl(Zelle(z, spalten, Laenge));
    if (ergebnis.Laenge == 0)
        return Text(UngueltigeLaenge(zahlen, zeile));
    for (const int nr : {1, 2}) {
        const auto w =
            LeseWinkel(Zelle(z, spalten, nr == 1 ? Winkel1 : Winkel2), nr, z.Nummer, zahlen);
        if (const QString* grund = std::get_if<QString>(&w))
            return *grund;
        (nr == 1 ? ergebnis.Winkel1 : ergebnis.Winkel2) = std::get<long double>(w);
    }
    // Angles written out as 0 are accepted in an order without miter cuts; a nonzero one refuses
    // the row.
    if (!winkel && (ergebnis.Winkel1 != 0 || ergebnis.Winkel2 != 0))
        return Zeilenmeldung(
            N_("Zeile %d gibt Winkel an, der Auftrag hat aber keine Gehrungsschnitte."), z.Nummer);
    ergebnis.ID = Zelle(z, spalten, ID);
    if (const std::optional<EMeldung> m = PruefeZelle(zahlen, TZellinhalt::ID, zeile, ergebnis.ID))
        return Text(*m);
    ergebnis.Gruppe = Zelle(z, spalten, Gruppe);
    return ergebnis;
}

} // namespace

// The limit is tested before the row is added, so the table can reach MaxEintraege + 1 rows. Blank
// rows return earlier and do not count towards it.
void TDateitabelle::Hinzufuegen(int nummer, QStringList zellen) {
    if (std::all_of(zellen.cbegin(), zellen.cend(),
                    [](const QString& z) { return z.trimmed().isEmpty(); }))
        return;
    // One row more than the pieces: a header.
    if (Zeilen.size() > static_cast<std::size_t>(MaxEintraege))
        throw ZuVieleZeilen();
    Zeilen.push_back({nummer, std::move(zellen)});
}

TZahlenformat DateiZahlenformat(QChar dezimaltrenner) {
    return TZahlenformat(dezimaltrenner == u',' ? QLocale(QLocale::German, QLocale::Germany)
                                                : QLocale::c());
}

TStueckliste LeseStueckliste(const TDateitabelle& tabelle, const TStuecklistenoptionen& optionen) {
    // A copy, because the header row is taken out below and the table is const.
    std::vector<TDateizeile> zeilen = tabelle.Zeilen;
    std::optional<TSpalten> spalten;
    if (!zeilen.empty()) {
        spalten = SpaltenAusKopf(zeilen.front().Zellen);
        if (spalten)
            zeilen.erase(zeilen.begin());
    }
    if (!spalten)
        spalten = TSpalten{0, 1, 2, 3, 4, 5};
    if (zeilen.empty())
        throw EMeldung(N_("Die Datei enthält keine Fixlängen."));
    // Hinzufuegen leaves room for a header. In a table without one that extra row is a piece too
    // many, which shows only now that the header question is settled.
    if (zeilen.size() > static_cast<std::size_t>(MaxEintraege))
        throw ZuVieleZeilen();
    // The header has been removed by now, so a comma in a heading is not mistaken for a decimal
    // separator.
    const TZahlenformat zahlen = DateiZahlenformat(
        optionen.Dezimaltrenner.value_or(ErkenneDezimaltrenner(zeilen, *spalten)));
    TStueckliste liste;
    for (const TDateizeile& z : zeilen) {
        auto gelesen = LeseZeile(z, *spalten, zahlen, optionen.Winkel);
        if (auto* zeile = std::get_if<TStueckzeile>(&gelesen))
            liste.Zeilen.push_back(std::move(*zeile));
        else
            liste.Abgelehnt.push_back({z.Nummer, std::get<QString>(gelesen)});
    }
    return liste;
}

} // namespace kavozr
