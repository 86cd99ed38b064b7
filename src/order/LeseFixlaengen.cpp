#include "order/LeseFixlaengen.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Texte.h"
#include "geometry/Schemaberechnung.h"
#include "geometry/Schnittschema.h"
#include "order/Detailstext.h"
#include "order/Eingabefehler.h"
#include "order/Fixlaengentabelle.h"
#include "order/Zellpruefung.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace kavozr {

namespace {

constexpr long double GradInRad = 0.017453292519943295769L;

// A cell that must hold a number; the reader turns the error into its one message.
template <class T> T pflichtwert(const std::optional<T>& wert) {
    if (!wert)
        throw std::invalid_argument("keine Zahl");
    return *wert;
}

// A value that was read but cannot be taken, at its cell: data row zeile, counted from 0.
[[noreturn]] void lehneAb(const EMeldung& meldung, int zeile, int spalte) {
    throw EEingabefehler(meldung, {QString(), zeile, spalte});
}

void pruefeWinkel(long double winkel, const TSchnittvorgaben& vorgaben,
                  const TZahlenformat& zahlen) {
    if (!WinkelFuerSaege(winkel, vorgaben.MinWinkel, vorgaben.MaxWinkel))
        throw EMeldung(N_("Der Winkel %n der Fixlänge ist für die Maschine nicht zulässig."),
                       {zahlen.MitTausendern(winkel).toStdString()});
}

// The working values of data row r.
Tfixlaenge leseZeile(const TTextTabelle& grid, int r, const TSchnittvorgaben& vorgaben,
                     const TZahlenformat& zahlen) {
    const int zeile = r - grid.FixedRows();
    Tfixlaenge w;
    w.anzahl = pflichtwert(zahlen.Ganzzahl(grid.Cell(FixlSpalteAnzahl, r)));
    w.laenge = pflichtwert(zahlen.Zahl(grid.Cell(FixlSpalteLaenge, r)));
    if (!AnzahlZulaessig(w.anzahl))
        lehneAb(UngueltigeAnzahl(w.anzahl, zeile), zeile, FixlSpalteAnzahl);
    if (!LaengeZulaessig(w.laenge))
        lehneAb(UngueltigeLaenge(zahlen, zeile), zeile, FixlSpalteLaenge);
    const int idSpalte = grid.ColCount() - 1;
    w.id = grid.Cell(idSpalte, r).toStdString();
    if (!TextZulaessig(w.id, MaxIdZeichen))
        lehneAb(UngueltigeID(zeile), zeile, idSpalte);
    w.bez1 = zahlen.Kurz(w.laenge).toStdString();
    if (grid.ColCount() == FixlSpaltenOhneGehrung)
        return w;
    const QString text = grid.Cell(FixlSpalteDetails, r);
    const std::optional<TDetails> details = LeseDetails(text, zahlen);
    if (!details)
        lehneAb(UngueltigeDetails(text, zeile), zeile, FixlSpalteDetails);
    if (details->Schema.empty()) {
        w.winkel2 = details->Werte[0];
        w.winkel1 = details->Werte[1];
    } else {
        w.schnittschema = details->Schema;
        w.abm1 = w.laenge;
        w.laenge = 0;
        w.abm2 = details->Werte[0];
        w.abm3 = details->Werte[1];
        w.abm4 = details->Werte[2];
        w.abm5 = details->Werte[3];
        w.bez1 = w.schnittschema + " " + zahlen.Kurz(w.abm1).toStdString();
    }
    pruefeWinkel(w.winkel1, vorgaben, zahlen);
    pruefeWinkel(w.winkel2, vorgaben, zahlen);
    return w;
}

// Cut length and angles of a new entry, from its schema or from its own length and angles.
void berechneGeometrie(Tfixlaenge& e, const TSchnittvorgaben& vorgaben,
                       const TZahlenformat& zahlen) {
    const long double W = vorgaben.Materialbreite;
    if (e.schnittschema.empty()) {
        InitKomplexschema(e.kdata);
        e.kdata.l[1] = e.laenge;
        e.kdata.l[2] = RoundDecimals(5, (W * std::tan(e.winkel2 * GradInRad) + e.laenge) -
                                            W * std::tan(e.winkel1 * GradInRad));
        e.kdata.a[1] = e.winkel1;
        e.kdata.b[1] = -e.winkel2;
        return;
    }
    const TSchnittschema& schema = *FindSchnittschema(e.schnittschema);
    if (!SchemaPasstZuProfil(vorgaben.Profil, schema.profil))
        throw std::invalid_argument("Das Schnittschema \"" + e.schnittschema +
                                    "\" passt nicht zum Profil des Auftrags");
    BerechneKomplexschema(schema, e.kdata, e.abm1, e.abm2, e.abm3, e.abm4, e.abm5, W);
    e.laenge = e.kdata.l[1];
    e.winkel2 = e.kdata.a[1];
    e.winkel1 = -e.kdata.b[1] + 0.0L;
    // The schema's angles may leave no piece of the length L.
    if (!LaengeZulaessig(e.laenge) || !WinkelZulaessig(e.winkel1) || !WinkelZulaessig(e.winkel2))
        throw EMeldung(N_("Die Fixlänge %s ergibt durch die Winkel kein gültiges Fertigteil."),
                       {zahlen.Kurz(e.abm1).toStdString()});
}

// Row r into the group: a new entry with its geometry, or more of an equal one.
void leseInGruppe(AFixLaengen& gruppe, const TTextTabelle& grid, int r,
                  const TSchnittvorgaben& vorgaben, const TZahlenformat& zahlen) {
    const Tfixlaenge w = leseZeile(grid, r, vorgaben, zahlen);
    const int gleich = FindeFixlaenge(gruppe, w);
    if (gleich >= 0) {
        // Each row is bounded, so the sum fits; the entry it makes must be bounded too.
        gruppe[gleich].anzahl += w.anzahl;
        if (!AnzahlZulaessig(gruppe[gleich].anzahl))
            throw std::invalid_argument("zu viele Stück");
        return;
    }
    Tfixlaenge e = w;
    berechneGeometrie(e, vorgaben, zahlen);
    if (e.winkel1 != 0 || e.winkel2 != 0)
        e.bez2 = (zahlen.Kurz(e.winkel2) + QStringLiteral("°  ") + zahlen.Kurz(e.winkel1) +
                  QStringLiteral("°"))
                     .toStdString();
    gruppe.push_back(std::move(e));
}

// The cell at fault in row r: a count or length that is no number, else what describes the
// ends (the details with miter).
TEingabestelle stelle(const TTextTabelle& grid, int r, const TZahlenformat& zahlen) {
    int spalte = grid.ColCount() > FixlSpaltenOhneGehrung ? FixlSpalteDetails : FixlSpalteAnzahl;
    if (!zahlen.Ganzzahl(grid.Cell(FixlSpalteAnzahl, r)))
        spalte = FixlSpalteAnzahl;
    else if (!zahlen.Zahl(grid.Cell(FixlSpalteLaenge, r)))
        spalte = FixlSpalteLaenge;
    return {QString(), r - grid.FixedRows(), spalte};
}

} // namespace

int FindeFixlaenge(const AFixLaengen& gruppe, const Tfixlaenge& w) {
    for (std::size_t i = 0; i < gruppe.size(); ++i) {
        const Tfixlaenge& e = gruppe[i];
        if (e.laenge == w.laenge && e.id == w.id && e.winkel1 == w.winkel1 &&
            e.winkel2 == w.winkel2 && e.schnittschema == w.schnittschema && e.abm1 == w.abm1 &&
            e.abm2 == w.abm2 && e.abm3 == w.abm3 && e.abm4 == w.abm4 && e.abm5 == w.abm5)
            return static_cast<int>(i);
    }
    return -1;
}

void LeseFixlaengen(AFixLaengen& gruppe, const TTextTabelle& grid, const TSchnittvorgaben& vorgaben,
                    const TZahlenformat& zahlen) {
    gruppe.clear();
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        try {
            leseInGruppe(gruppe, grid, r, vorgaben, zahlen);
        } catch (const EEingabefehler&) {
            throw;
        } catch (const EMeldung& meldung) {
            throw EEingabefehler(meldung, stelle(grid, r, zahlen));
        } catch (const std::exception&) {
            throw EEingabefehler(
                EMeldung(N_(
                    "Fehler bei der Angabe einer Fixlänge. Bitte kontrollieren Sie die Eingabe.")),
                stelle(grid, r, zahlen));
        }
    }
}

} // namespace kavozr
