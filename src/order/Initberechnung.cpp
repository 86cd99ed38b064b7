#include "order/Initberechnung.h"

#include "engine/Bearbeitung.h"
#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "geometry/Schnittschema.h"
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

// A setting typed in mm into the edit of that name: a number with at most two decimals.
long double einstellung(const TZahlenformat& zahlen, const QString& text, const char* edit,
                        const char* ungueltig, const char* zuGenau) {
    const auto wert = zahlen.Zahl(text);
    if (!wert || !AbzugZulaessig(*wert))
        melde(ungueltig, {QLatin1String(edit)});
    if (!HatHoechstensZweiNachkommastellen(*wert))
        melde(zuGenau, {QLatin1String(edit)});
    return *wert;
}

void pruefeZeilenzahlen(const TAuftragsdaten& daten) {
    if (daten.g_hsl.RowCount() > MaxLagerzeilen)
        meldeGrenze(N_("Die Anzahl der Lagerlängen ist auf maximal %d begrenzt!"));
    if (daten.g_hsl.RowCount() == 0)
        melde(N_("Sie haben keine Lagerlängen angegeben!"), {QStringLiteral("g_hsl")});
    const TTextTabelle& eins = daten.G_Fixl();
    if (eins.DatenZeilen() == 0 ||
        (eins.DatenZeilen() == 1 &&
         (eins.Cell(FixlSpalteAnzahl, 1).isEmpty() || eins.Cell(FixlSpalteLaenge, 1).isEmpty())))
        melde(N_("Sie haben keine Fixlängen angegeben!"), {FixlRastername(1), 0, 0});
    int zeilen = 0;
    for (const TFixlGruppe& gruppe : daten.Fixl)
        zeilen += gruppe.Grid.RowCount();
    if (zeilen > MaxFixlZeilenMitKopf)
        meldeGrenze(N_("Die Anzahl der Fixlängen ist auf maximal %d begrenzt!"));
}

void schreibeProfil(const TAuftragsdaten& daten, TAuftrag& a) {
    a.abm.fill(0);
    const std::optional<TLagerprofil> profil = ProfilDesAuftrags(daten);
    if (!profil) {
        if (a.ber_usegehrung)
            melde(N_("Die Angabe zum Profil fehlt!"), {QStringLiteral("cb_profil")});
        a.profil_nr = Profilart::Rundstahl;
        return;
    }
    a.profil_nr = static_cast<Profilart>(profil->Profil);
    for (int i = 0; i < 4; ++i)
        a.abm[i + 1] = profil->Abm[i];
}

void schreibeLagerlaengen(const TAuftragsdaten& daten, TAuftrag& a) {
    const TTextTabelle& lager = daten.g_hsl;
    a.source_hsl.resize(static_cast<std::size_t>(lager.RowCount()));
    const QString control = QStringLiteral("g_hsl");
    for (int r = 0; r < lager.RowCount(); ++r) {
        const auto anzahl = daten.Zahlen.Ganzzahl(lager.Cell(NxC_Anzahl, r));
        const auto laenge = daten.Zahlen.Zahl(lager.Cell(NxC_Laenge, r));
        if (!anzahl || !laenge)
            melde(
                N_("Fehler bei der Angabe einer Lagerlänge. Bitte kontrollieren Sie die Eingabe."),
                {control, r, anzahl ? NxC_Laenge : NxC_Anzahl});
        if (!AnzahlZulaessig(*anzahl))
            throw EEingabefehler(UngueltigeAnzahl(anzahl, r), {control, r, NxC_Anzahl});
        if (!LaengeZulaessig(*laenge))
            throw EEingabefehler(UngueltigeLaenge(daten.Zahlen, r), {control, r, NxC_Laenge});
        TLagerLaenge& l = a.source_hsl[static_cast<std::size_t>(r)];
        l.anzahl = *anzahl;
        l.laenge = *laenge;
        l.dbref.clear();
        l.prio = PrioAusText(lager.Cell(NxC_Prio, r));
    }
}

void schreibeFixlaengen(const TAuftragsdaten& daten, TAuftrag& a) {
    a.fixbez1 = daten.Gruppe(1).e_fixbez.toStdString();
    a.fixbez2 = daten.Gruppe(2).e_fixbez.toStdString();
    a.fixbez3 = daten.Gruppe(3).e_fixbez.toStdString();
    // Group 3 counts only behind a shown group 2.
    int gruppen = 1;
    if (daten.Gruppe(2).Sichtbar)
        gruppen = daten.Gruppe(3).Sichtbar ? 3 : 2;
    for (int g = 1; g <= gruppen; ++g) {
        try {
            LeseFixlaengen(a.source_fixl[g], daten.Gruppe(g).Grid, a, daten.Zahlen);
        } catch (EEingabefehler& fehler) {
            fehler.Stelle.Control = FixlRastername(g);
            throw;
        }
    }
    a.cntfixorigins = gruppen;
}

} // namespace

void Initberechnung(TAuftragsdaten& daten, const TMaschinendatensatz& maschine, int32_t FMaxTime,
                    int32_t FMaxIter, std::unique_ptr<TAuftrag>& a) {
    daten.BereinigeLagerlaengen(true);
    for (int g = 1; g <= 3; ++g)
        if (daten.Gruppe(g).Sichtbar)
            daten.G_FixlExit(g);

    if (maschine.NR == 0)
        melde(N_("Sie müssen zunächst eine Maschine anlegen!"));
    const TZahlenformat& zahlen = daten.Zahlen;
    const long double asl =
        einstellung(zahlen, daten.E_ASL, "E_ASL", N_("Die Anschnittlänge ist ungültig!"),
                    N_("Die Anschnittlänge darf nur zwei Nachkommastellen umfassen!"));
    const long double rsl = maschine.RESTSPANNL.value_or(0);
    const long double skb = maschine.SCHNITTKBREITE.value_or(0);
    const long double toleranz =
        einstellung(zahlen, daten.EToleranz, "EToleranz", N_("Die +Toleranz ist ungültig!"),
                    N_("Die +Toleranz darf nur zwei Nachkommastellen umfassen!"));
    const long double zumLager = einstellung(
        zahlen, daten.E_WastToStock, "E_WastToStock",
        N_("Die Angabe \"Reste zurück ins Lager ab\" ist ungültig!"),
        N_("Die Angabe \"Reste zurück ins Lager ab\" darf nur zwei Nachkommastellen umfassen!"));
    pruefeZeilenzahlen(daten);

    if (!a)
        a = std::make_unique<TAuftrag>();
    TAuftrag& job = *a;
    job.ber_Einheit = "mm";
    job.ber_rsl = rsl;
    job.ber_asl = asl;
    job.ber_simpleschnittzeit = 0;
    job.ber_skb = skb;
    job.ber_toleranz = toleranz;
    job.ber_waisttostock = zumLager;
    job.ber_maxopttime = FMaxTime;
    job.ber_maxoptiter = FMaxIter;
    job.masch_bez = maschine.BEZ;
    job.masch_exportzul = false;
    job.masch_minwinkel = maschine.GEHVONWINKEL.value_or(0);
    job.masch_maxwinkel = maschine.GEHBISWINKEL.value_or(0);
    job.masch_fixwinkel = maschine.FIXWINKEL.value_or(0) == 1;
    job.masch_colProcData = nullptr;
    job.ber_abez = daten.E_ABez.toStdString();
    job.ber_datei = daten.Datei.toStdString();
    job.ber_usegehrung = daten.G_Fixl().ColCount() > FixlSpaltenOhneGehrung;
    schreibeProfil(daten, job);

    // The box's index is the arrangement's number.
    job.ber_defaultanordnung = AnordnungscodeFuer(AusNummer<Anordnung>(daten.cb_anordnung));
    job.ber_singlecutmatbreite =
        GetSingleCutMatBreite(job.profil_nr, job.ber_defaultanordnung, job.abm[1], job.abm[2]);
    schreibeLagerlaengen(daten, job);
    schreibeFixlaengen(daten, job);

    job.bopt.reset();
    job.bdisplay.reset();
}

} // namespace kavozr
