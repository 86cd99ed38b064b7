/*
 * Turns the texts of the order panel into typed values and builds the job from them.
 * Initberechnung tidies the grids, leseAuftrag fills one TAuftragswerte step by step, and
 * BaueAuftrag receives it only once every check has passed. The first refusal leaves as an
 * exception, carrying a TEingabestelle where an entry can be named. The steps in leseAuftrag
 * depend on each other: leseProfil needs w.Gehrung, and leseFixlaengen takes its cutting limits
 * from the values already in w.
 */
#include "order/Initberechnung.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Texte.h"
#include "order/Auftragswerte.h"
#include "order/Eingabefehler.h"
#include "order/Lagerprofil.h"
#include "order/LeseFixlaengen.h"
#include "order/Zellpruefung.h"

#include <optional>
#include <string>
#include <utility>

namespace kavozr {

namespace {

// Most stock rows; finished-length rows of all three grids, header rows included.
constexpr int MaxLagerzeilen = MaxIt;
constexpr int MaxFixlZeilenMitKopf = MaxIt + 1;

[[noreturn]] void melde(const char* meldung) {
    throw EMeldung(meldung);
}

// A refusal of the entry at stelle.
[[noreturn]] void melde(const char* meldung, TEingabestelle stelle) {
    throw EEingabefehler(EMeldung(meldung), std::move(stelle));
}

[[noreturn]] void meldeGrenze(const char* format) {
    throw EMeldung(format, {std::to_string(MaxIt)});
}

// A setting typed in mm into the edit of that name: a number the gate takes, with at most
// two decimals.
long double einstellung(const TZahlenformat& zahlen, const QString& text, const char* edit,
                        const char* ungueltig, Abzug art) {
    // Text that is no number and a number outside the gate share the message in ungueltig; too
    // many decimals get their own below.
    const auto wert = zahlen.Zahl(text);
    if (!wert || !AbzugZulaessig(*wert))
        melde(ungueltig, {QLatin1String(edit)});
    try {
        PruefeNachkommastellen(art, *wert);
    } catch (const EMeldung& zuGenau) {
        // PruefeNachkommastellen does not know the edit, so its message is thrown again with the
        // edit's name attached.
        throw EEingabefehler(zuGenau, {QLatin1String(edit)});
    }
    return *wert;
}

void pruefeZeilenzahlen(const TAuftragsdaten& daten) {
    if (daten.g_hsl.RowCount() > MaxLagerzeilen)
        meldeGrenze(LagerlaengenBegrenzt);
    // The stock grid has no header row, so zero rows means no stock at all; leseLagerlaengen
    // likewise starts at row 0.
    if (daten.g_hsl.RowCount() == 0)
        melde(KeineLagerlaengen, {QStringLiteral("g_hsl")});
    const TTextTabelle& eins = daten.G_Fixl();
    // An emptied grid still keeps one blank data row, so a row count of 1 proves nothing; a lone
    // row lacking its count or length is treated as no entry.
    if (eins.DatenZeilen() == 0 ||
        (eins.DatenZeilen() == 1 &&
         (eins.Cell(FixlSpalteAnzahl, 1).isEmpty() || eins.Cell(FixlSpalteLaenge, 1).isEmpty())))
        melde(KeineFixlaengen, {FixlRastername(1), 0, 0});
    int zeilen = 0;
    // Sums the rows of every group, hidden ones too, although leseFixlaengen later reads shown
    // groups only.
    for (const TFixlGruppe& gruppe : daten.Fixl)
        zeilen += gruppe.Grid.RowCount();
    if (zeilen > MaxFixlZeilenMitKopf)
        meldeGrenze(N_("Die Anzahl der Fixlängen ist auf maximal %d begrenzt!"));
}

// Without a profile: round bar without dimensions, which only a square cut allows.
void leseProfil(const TAuftragsdaten& daten, TAuftragswerte& w) {
    const std::optional<TLagerprofil> profil = ProfilDesAuftrags(daten);
    if (!profil) {
        // Relies on w.Gehrung being set before the call. On the plain return, Profil and Abm keep
        // the defaults of TAuftragswerte.
        if (w.Gehrung)
            melde(N_("Die Angabe zum Profil fehlt!"), {QStringLiteral("cb_profil")});
        return;
    }
    w.Profil = static_cast<Profilart>(profil->Profil);
    for (int i = 0; i < 4; ++i)
        w.Abm[i] = profil->Abm[i];
}

void leseLagerlaengen(const TAuftragsdaten& daten, TAuftragswerte& w) {
    const TTextTabelle& lager = daten.g_hsl;
    const QString control = QStringLiteral("g_hsl");
    for (int r = 0; r < lager.RowCount(); ++r) {
        const auto anzahl = daten.Zahlen.Ganzzahl(lager.Cell(NxC_Anzahl, r));
        const auto laenge = daten.Zahlen.Zahl(lager.Cell(NxC_Laenge, r));
        // When both cells are unreadable the count column is reported, since it is tested first;
        // the length column is named only if the count was read.
        if (!anzahl || !laenge)
            melde(
                N_("Fehler bei der Angabe einer Lagerlänge. Bitte kontrollieren Sie die Eingabe."),
                {control, r, anzahl ? NxC_Laenge : NxC_Anzahl});
        if (!AnzahlZulaessig(*anzahl))
            throw EEingabefehler(UngueltigeAnzahl(anzahl, r), {control, r, NxC_Anzahl});
        if (!LaengeZulaessig(*laenge))
            throw EEingabefehler(UngueltigeLaenge(daten.Zahlen, r), {control, r, NxC_Laenge});
        TLagerLaenge l;
        l.anzahl = *anzahl;
        l.laenge = *laenge;
        l.prio = PrioAusText(lager.Cell(NxC_Prio, r));
        w.Lager.push_back(std::move(l));
    }
}

void leseFixlaengen(const TAuftragsdaten& daten, TAuftragswerte& w) {
    // The names of all three groups are taken, even of those that w.Gruppen then leaves out.
    for (int g = 1; g <= 3; ++g)
        w.Gruppennamen[g - 1] = daten.Gruppe(g).e_fixbez.toStdString();
    // Group 3 counts only behind a shown group 2.
    w.Gruppen = 1;
    if (daten.Gruppe(2).Sichtbar)
        w.Gruppen = daten.Gruppe(3).Sichtbar ? 3 : 2;
    const TSchnittvorgaben vorgaben = w.Schnittvorgaben();
    for (int g = 1; g <= w.Gruppen; ++g) {
        try {
            LeseFixlaengen(w.Fixlaengen[g - 1], daten.Gruppe(g).Grid, vorgaben, daten.Zahlen);
        } catch (EEingabefehler& fehler) {
            // LeseFixlaengen knows row and column but not which grid it was given. Catching by
            // non-const reference lets the name be filled in on the exception itself, and the bare
            // throw passes that same object on.
            fehler.Stelle.Control = FixlRastername(g);
            throw;
        }
    }
}

// The order's values in the order of the checks, each refusal with its message.
TAuftragswerte leseAuftrag(const TAuftragsdaten& daten, const TMaschinendatensatz& maschine) {
    if (maschine.NR == 0)
        melde(N_("Sie müssen zunächst eine Maschine anlegen!"));
    const TZahlenformat& zahlen = daten.Zahlen;
    TAuftragswerte w;
    w.Anschnitt = einstellung(zahlen, daten.E_ASL, "E_ASL", N_("Die Anschnittlänge ist ungültig!"),
                              Abzug::Anschnitt);
    w.Restspannlaenge = maschine.RESTSPANNL.value_or(0);
    w.Schnittkanal = maschine.SCHNITTKBREITE.value_or(0);
    w.Toleranz = einstellung(zahlen, daten.EToleranz, "EToleranz",
                             N_("Die +Toleranz ist ungültig!"), Abzug::Toleranz);
    w.ResteInsLager = einstellung(zahlen, daten.E_WastToStock, "E_WastToStock",
                                  N_("Die Angabe \"Reste zurück ins Lager ab\" ist ungültig!"),
                                  Abzug::ResteInsLager);
    // Runs before any grid row is parsed, so an oversized or empty grid is refused without reading
    // its cells.
    pruefeZeilenzahlen(daten);

    w.Maschine = maschine.BEZ;
    w.MinWinkel = maschine.GEHVONWINKEL.value_or(0);
    w.MaxWinkel = maschine.GEHBISWINKEL.value_or(0);
    // Only the value 1 switches the fixed angle on; a missing entry or another number leaves it
    // off.
    w.FixWinkel = maschine.FIXWINKEL.value_or(0) == 1;
    w.Name = daten.E_ABez.toStdString();
    w.Datei = daten.Datei.toStdString();
    // The column count of the first grid decides for the whole order: three columns mean square
    // cuts, four mean miter.
    w.Gehrung = daten.G_Fixl().ColCount() > FixlSpaltenOhneGehrung;
    leseProfil(daten, w);
    // The box's index is the arrangement's number.
    w.Anordnung = AnordnungscodeFuer(AusNummer<Anordnung>(daten.cb_anordnung));
    leseLagerlaengen(daten, w);
    leseFixlaengen(daten, w);
    return w;
}

} // namespace

void Initberechnung(TAuftragsdaten& daten, const TMaschinendatensatz& maschine,
                    const TLaufoptionen& optionen, std::unique_ptr<TAuftrag>& a) {
    // Tidying works on the panel's own data, so its changes remain even if leseAuftrag then
    // refuses the order.
    daten.BereinigeLagerlaengen(true);
    for (int g = 1; g <= 3; ++g)
        if (daten.Gruppe(g).Sichtbar)
            daten.G_FixlExit(g);
    // All values are read before the job is touched, which keeps an existing job unchanged when a
    // check throws. A new job is created only if the caller holds none.
    const TAuftragswerte werte = leseAuftrag(daten, maschine);
    if (!a)
        a = std::make_unique<TAuftrag>();
    BaueAuftrag(werte, optionen, *a);
}

} // namespace kavozr
