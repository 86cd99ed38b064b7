#pragma once

// Jobs whose engine arrays are filled by hand, so that engine tests do not depend on the job
// preparation. Lengths are hundredths of a millimetre, angles degrees.

#include "engine/Auftrag.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace kavozr::test {

struct Lagerlaenge {
    int32_t nutzbar = 0;  // prodlaenge
    int32_t physisch = 0; // prodOrglaenge; 0: same as nutzbar
    int32_t anzahl = 0;   // prodORGanzahlen and prodanzahlen
    bool prio = false;
};

struct Fixlaenge {
    int32_t F = 0;      // fixlaengen: taken from the bar with square ends, kerf included
    int32_t anzahl = 0; // fixORGanzahlen and fixanzahlen
    long double w1 = 0, w2 = 0;
    int32_t A1 = 0, A2 = 0;              // offsets of the two ends across the material width
    int32_t K1 = 0, K2 = 0;              // extra kerf of the two ends
    std::optional<int32_t> orglaenge{};  // fixOrglaengen; default F
    std::optional<int32_t> ausFlaeche{}; // fixLaengenAusFlaeche; default the nominal length
};

// An empty job for a saw cutting -60 to 60 degrees, without collision test.
inline std::unique_ptr<TAuftrag> NeuerAuftrag(Profilart profil_nr = Profilart::Rundstahl) {
    auto a = std::make_unique<TAuftrag>();
    a->profil_nr = profil_nr;
    a->ber_defaultanordnung = Anordnungscode::Stehend;
    a->masch_minwinkel = -60;
    a->masch_maxwinkel = 60;
    a->ber_Einheit = "mm";
    a->cntfixorigins = 1;
    return a;
}

// Appends a stock length; returns its engine index.
inline int FuegeHinzu(TAuftrag& a, const Lagerlaenge& l) {
    const int h = ++a.anzprodl;
    a.prodlaenge[h] = l.nutzbar;
    a.prodOrglaenge[h] = l.physisch != 0 ? l.physisch : l.nutzbar;
    a.prodORGanzahlen[h] = l.anzahl;
    a.prodanzahlen[h] = l.anzahl;
    a.prodprioritaeten[h] = l.prio;
    return h;
}

// Appends a finished length together with its order entry in group 1; returns its engine index.
inline int FuegeHinzu(TAuftrag& a, const Fixlaenge& f) {
    const int i = ++a.anzfixl;
    const int32_t orglaenge = f.orglaenge.value_or(f.F);
    a.fixlaengen[i] = f.F;
    a.fixORGanzahlen[i] = f.anzahl;
    a.fixanzahlen[i] = f.anzahl;
    a.fixaddwinkel1[i] = f.A1;
    a.fixaddwinkel2[i] = f.A2;
    a.fixaddskbwinkel1[i] = f.K1;
    a.fixaddskbwinkel2[i] = f.K2;
    a.fixOrglaengen[i] = orglaenge;
    a.fixLaengenAusFlaeche[i] = f.ausFlaeche.value_or(orglaenge);
    a.fixorigin[i] = 1;
    a.fixorigin_idx[i] = static_cast<int32_t>(a.source_fixl[1].size());

    Tfixlaenge eintrag;
    eintrag.laenge = InMillimeter(orglaenge);
    eintrag.anzahl = f.anzahl;
    eintrag.winkel1 = f.w1;
    eintrag.winkel2 = f.w2;
    a.source_fixl[1].push_back(eintrag);
    return i;
}

} // namespace kavozr::test
