/*
 * Carries the typed values of an order into a job and holds the decimal check for its deductions.
 * BaueAuftrag copies settings, machine, profile, stock and groups in turn and works out one value
 * itself, the single-cut material width, through Schnittvorgaben. It does not check its input, so
 * the values have to be checked before it is called.
 */
#include "order/Auftragswerte.h"

#include "base/Fehler.h"
#include "base/Hundertstel.h"
#include "engine/Bearbeitung.h"
#include "geometry/Schnittschema.h"

namespace kavozr {

TSchnittvorgaben TAuftragswerte::Schnittvorgaben() const {
    return {MinWinkel, MaxWinkel, Profil, GetSingleCutMatBreite(Profil, Anordnung, Abm[0], Abm[1])};
}

void BaueAuftrag(const TAuftragswerte& werte, const TLaufoptionen& optionen, TAuftrag& job) {
    job.ber_Einheit = "mm";
    job.ber_rsl = werte.Restspannlaenge;
    job.ber_asl = werte.Anschnitt;
    job.ber_simpleschnittzeit = 0;
    job.ber_skb = werte.Schnittkanal;
    job.ber_toleranz = werte.Toleranz;
    job.ber_waisttostock = werte.ResteInsLager;
    job.ber_maxopttime = optionen.MaxZeit;
    job.ber_maxoptiter = optionen.MaxVerbesserungen;
    job.masch_bez = werte.Maschine;
    job.masch_exportzul = false;
    job.masch_minwinkel = werte.MinWinkel;
    job.masch_maxwinkel = werte.MaxWinkel;
    job.masch_fixwinkel = werte.FixWinkel;
    job.masch_colProcData = nullptr;
    job.ber_abez = werte.Name;
    job.ber_datei = werte.Datei;
    job.ber_usegehrung = werte.Gehrung;
    // Index 0 is a filler, so that dimensions 1 to 4 sit at their own number: werte.Abm[0] becomes
    // job.abm[1].
    job.abm = {0, werte.Abm[0], werte.Abm[1], werte.Abm[2], werte.Abm[3]};
    job.profil_nr = werte.Profil;
    job.ber_defaultanordnung = werte.Anordnung;
    job.ber_singlecutmatbreite = werte.Schnittvorgaben().Materialbreite;

    // In a job that is filled again, resize keeps the old entries, so dbref is cleared too;
    // otherwise a row would keep the reference of an earlier one.
    job.source_hsl.resize(werte.Lager.size());
    for (std::size_t i = 0; i < werte.Lager.size(); ++i) {
        TLagerLaenge& l = job.source_hsl[i];
        l.anzahl = werte.Lager[i].anzahl;
        l.laenge = werte.Lager[i].laenge;
        l.dbref.clear();
        l.prio = werte.Lager[i].prio;
    }
    job.fixbez1 = werte.Gruppennamen[0];
    job.fixbez2 = werte.Gruppennamen[1];
    job.fixbez3 = werte.Gruppennamen[2];
    // Groups count from 1, the array from 0: group 1 reads Fixlaengen[0]. Gruppen must not exceed
    // 3, the size of that array.
    for (int g = 1; g <= werte.Gruppen; ++g)
        job.source_fixl[g] = werte.Fixlaengen[g - 1];
    job.cntfixorigins = werte.Gruppen;

    job.bopt.reset();
    job.bdisplay.reset();
}

void PruefeNachkommastellen(Abzug art, long double wert) {
    if (HatHoechstensZweiNachkommastellen(wert))
        return;
    // A case for each value of Abzug and no default, so that a compiler can warn when a new value
    // has no message.
    switch (art) {
    case Abzug::Anschnitt:
        throw EMeldung(N_("Die Anschnittlänge darf nur zwei Nachkommastellen umfassen!"));
    case Abzug::Toleranz:
        throw EMeldung(N_("Die +Toleranz darf nur zwei Nachkommastellen umfassen!"));
    case Abzug::ResteInsLager:
        throw EMeldung(N_(
            "Die Angabe \"Reste zurück ins Lager ab\" darf nur zwei Nachkommastellen umfassen!"));
    case Abzug::Schnittkanal:
        throw EMeldung(N_("Die Schnittkanalbreite darf nur zwei Nachkommastellen umfassen."));
    case Abzug::Restspannlaenge:
        throw EMeldung(N_("Die Restspannlänge darf nur zwei Nachkommastellen umfassen."));
    }
}

} // namespace kavozr
