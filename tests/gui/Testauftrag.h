#pragma once

// A job prepared from order entries (mm), for tests that run the computation.

#include "engine/Auftrag.h"
#include "engine/Auftragsvorbereitung.h"
#include "engine/Bearbeitung.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace kavozr::test {

// Stock (length, count) and finished lengths (length, count); saw -60..60 degrees, kerf 3,
// clamping remnant 20, trim cut 5.
inline std::unique_ptr<TAuftrag>
VorbereiteterAuftrag(std::initializer_list<std::pair<long double, int>> lager,
                     std::initializer_list<std::pair<long double, int>> fertig) {
    auto a = std::make_unique<TAuftrag>();
    a->ber_Einheit = "mm";
    a->profil_nr = Profilart::Rundstahl;
    a->abm[1] = 40;
    a->ber_defaultanordnung = Anordnungscode::Liegend;
    a->ber_asl = 5;
    a->ber_skb = 3;
    a->ber_rsl = 20;
    a->ber_waisttostock = 1000;
    a->masch_minwinkel = -60;
    a->masch_maxwinkel = 60;
    a->cntfixorigins = 1;
    for (const auto& [laenge, anzahl] : lager) {
        TLagerLaenge l;
        l.laenge = laenge;
        l.anzahl = anzahl;
        a->source_hsl.push_back(l);
    }
    for (const auto& [laenge, anzahl] : fertig) {
        Tfixlaenge f;
        f.laenge = laenge;
        f.anzahl = anzahl;
        a->source_fixl[1].push_back(f);
    }
    FillArrays(*a, true);
    return a;
}

} // namespace kavozr::test
