#include "order/LeseFixlaengen.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "base/Token.h"
#include "geometry/Schemaberechnung.h"
#include "geometry/Schnittschema.h"
#include "order/Eingabefehler.h"
#include "order/Fixlaengentabelle.h"
#include "order/Zellwert.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kavozr {

namespace {

constexpr long double GradInRad = 0.017453292519943295769L;

// A cell that must hold a number; the reader turns the error into its one message.
template <class T> T pflichtwert(const std::optional<T>& wert) {
    if (!wert)
        throw std::invalid_argument("keine Zahl");
    return *wert;
}

void pruefeWinkel(long double winkel, const TAuftrag& job, const TZahlenformat& zahlen) {
    if (winkel < job.masch_minwinkel || winkel > job.masch_maxwinkel ||
        !BetragHoechstens(winkel, MaxWinkel))
        throw EMeldung(N_("Der Winkel %n der Fixlänge ist für die Maschine nicht zulässig."),
                       {zahlen.MitTausendern(winkel).toStdString()});
}

// The working values of data row r.
Tfixlaenge leseZeile(const TTextTabelle& grid, int r, const TAuftrag& job,
                     const TZahlenformat& zahlen) {
    Tfixlaenge w;
    w.anzahl = pflichtwert(AnzahlAusZelle(zahlen, grid.Cell(FixlSpalteAnzahl, r)));
    w.laenge = pflichtwert(LaengeAusZelle(zahlen, grid.Cell(FixlSpalteLaenge, r)));
    w.bez1 = zahlen.Kurz(w.laenge).toStdString();
    if (grid.ColCount() == FixlSpaltenOhneGehrung) {
        w.id = grid.Cell(FixlSpalteIDOhneGehrung, r).toStdString();
        return w;
    }
    w.id = grid.Cell(FixlSpalteIDMitGehrung, r).toStdString();
    std::string details = grid.Cell(FixlSpalteDetails, r).toStdString();
    const auto naechsteZahl = [&] {
        return zahlen.ZahlOder(QString::fromStdString(NextToken(details, " ")), 0);
    };
    const std::string erstes = NextToken(details, " ");
    if (erstes.empty()) {
        // square at both ends
    } else if (erstes != "WSW" && FindSchnittschema(erstes)) {
        w.schnittschema = erstes;
        w.abm1 = w.laenge;
        w.laenge = 0;
        w.abm2 = naechsteZahl();
        w.abm3 = naechsteZahl();
        w.abm4 = naechsteZahl();
        w.abm5 = naechsteZahl();
        w.bez1 = erstes + " " + zahlen.Kurz(w.abm1).toStdString();
    } else {
        w.winkel2 = naechsteZahl();
        w.winkel1 = naechsteZahl();
    }
    pruefeWinkel(w.winkel1, job, zahlen);
    pruefeWinkel(w.winkel2, job, zahlen);
    return w;
}

// Cut length and angles of a new entry, from its schema or from its own length and angles.
void berechneGeometrie(Tfixlaenge& e, const TAuftrag& job) {
    const long double W = job.ber_singlecutmatbreite;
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
    if (!SchemaPasstZuProfil(job.profil_nr, schema.profil))
        throw std::invalid_argument("Das Schnittschema \"" + e.schnittschema +
                                    "\" passt nicht zum Profil des Auftrags");
    BerechneKomplexschema(schema, e.kdata, e.abm1, e.abm2, e.abm3, e.abm4, e.abm5, W);
    e.laenge = e.kdata.l[1];
    e.winkel2 = e.kdata.a[1];
    e.winkel1 = -e.kdata.b[1] + 0.0L;
}

// Row r into the group: a new entry with its geometry, or more of an equal one.
void leseInGruppe(AFixLaengen& gruppe, const TTextTabelle& grid, int r, const TAuftrag& job,
                  const TZahlenformat& zahlen) {
    const Tfixlaenge w = leseZeile(grid, r, job, zahlen);
    const int gleich = FindeFixlaenge(gruppe, w);
    if (gleich >= 0) {
        // Each row is bounded, so the sum fits; the entry it makes must be bounded too.
        gruppe[gleich].anzahl += w.anzahl;
        if (!BetragHoechstens(gruppe[gleich].anzahl, MaxAnzahl))
            throw std::invalid_argument("zu viele Stück");
        return;
    }
    gruppe.push_back(w);
    Tfixlaenge& e = gruppe.back();
    berechneGeometrie(e, job);
    if (e.winkel1 != 0 || e.winkel2 != 0)
        e.bez2 = (zahlen.Kurz(e.winkel2) + QStringLiteral("°  ") + zahlen.Kurz(e.winkel1) +
                  QStringLiteral("°"))
                     .toStdString();
}

// The cell at fault in row r: a count or length that is no number, else what describes the
// ends (the details with miter).
TEingabestelle stelle(const TTextTabelle& grid, int r, const TZahlenformat& zahlen) {
    int spalte = grid.ColCount() > FixlSpaltenOhneGehrung ? FixlSpalteDetails : FixlSpalteAnzahl;
    if (!AnzahlAusZelle(zahlen, grid.Cell(FixlSpalteAnzahl, r)))
        spalte = FixlSpalteAnzahl;
    else if (!LaengeAusZelle(zahlen, grid.Cell(FixlSpalteLaenge, r)))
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

void LeseFixlaengen(AFixLaengen& gruppe, const TTextTabelle& grid, const TAuftrag& job,
                    const TZahlenformat& zahlen) {
    gruppe.clear();
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        try {
            leseInGruppe(gruppe, grid, r, job, zahlen);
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
