#pragma once

// The one way into a job: the values of an order, typed (lengths mm, angles degrees), and the
// function that writes them into the job. The order model (Initberechnung) and the JSON job
// reader each check their input in their own terms, fill these values and call BaueAuftrag,
// so both build the same job from the same order.

#include "base/Texte.h"
#include "engine/Auftrag.h"
#include "geometry/Profilcodes.h"
#include "order/Laufoptionen.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kavozr {

// What the reader of finished lengths needs of the order: the saw's angle range and the
// profile with its material width at a single cut.
struct TSchnittvorgaben {
    int32_t MinWinkel = 0, MaxWinkel = 0;
    Profilart Profil = Profilart::Rundstahl;
    long double Materialbreite = 0;
};

struct TAuftragswerte {
    std::string Name;  // order name
    std::string Datei; // the order's file, empty for one never saved

    long double Anschnitt = 0;       // trim cut at the start of each bar
    long double Restspannlaenge = 0; // clamping remnant of the saw
    long double Schnittkanal = 0;    // kerf
    long double Toleranz = 0;        // taken once from each bar's usable length
    long double ResteInsLager = 0;   // remnants from this length on go back to stock

    std::string Maschine;                 // machine name
    int32_t MinWinkel = 0, MaxWinkel = 0; // cut angle range of the saw
    bool FixWinkel = false;               // the angles are set by hand at the saw

    bool Gehrung = false; // miter cuts: the angles count
    Profilart Profil = Profilart::Rundstahl;
    std::array<long double, 4> Abm{}; // profile dimensions 1..4, 0 where the profile has none
    Anordnungscode Anordnung = Anordnungscode::Liegend;

    std::vector<TLagerLaenge> Lager;         // count, length and priority of each stock row
    std::array<std::string, 3> Gruppennamen; // names of the finished-length groups
    std::array<AFixLaengen, 3> Fixlaengen;   // groups 1..Gruppen; the others stay unread
    int32_t Gruppen = 1;                     // groups that count

    TSchnittvorgaben Schnittvorgaben() const;
};

// Writes the order into the job: settings, the run limits of the options, machine values,
// profile, stock and the counting finished-length groups; stock entries are overwritten field
// by field, groups past Gruppen left as they were. The job's best and displayed plans are
// dropped.
void BaueAuftrag(const TAuftragswerte& werte, const TLaufoptionen& optionen, TAuftrag& job);

// The deductions and the threshold of an order, each with its own messages.
enum class Abzug { Anschnitt, Toleranz, ResteInsLager, Schnittkanal, Restspannlaenge };

// Throws EMeldung "... darf nur zwei Nachkommastellen umfassen" for a value of art with more
// than two decimals.
void PruefeNachkommastellen(Abzug art, long double wert);

// Refusals both ways in give alike (catalogue ids; the limit's %d is MaxIt).
inline constexpr const char* KeineLagerlaengen = N_("Sie haben keine Lagerlängen angegeben!");
inline constexpr const char* LagerlaengenBegrenzt =
    N_("Die Anzahl der Lagerlängen ist auf maximal %d begrenzt!");
inline constexpr const char* KeineFixlaengen = N_("Sie haben keine Fixlängen angegeben!");

} // namespace kavozr
