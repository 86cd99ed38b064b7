#pragma once

// Builds a prepared job for the benchmarks: a plain saw without angles, one group of finished
// lengths, the limit boxes on their last entries.

#include "engine/Auftragsvorbereitung.h"

#include <utility>
#include <vector>

namespace kavozr::bench {

using TLaengen = std::vector<std::pair<long double, int>>; // length in mm, count

// kerf, trim (including the kerf of the trim cut) and clamp in mm.
inline void BereiteAuftrag(TAuftrag& job, const TLaengen& lager, const TLaengen& stuecke,
                           long double kerf, long double trim, long double clamp) {
    job.profil_nr = Profilart::Rundstahl;
    job.ber_defaultanordnung = Anordnungscode::Liegend;
    job.masch_minwinkel = -90;
    job.masch_maxwinkel = 90;
    job.ber_skb = kerf;
    job.ber_asl = trim > 0 ? trim - kerf : 0; // the engine adds the kerf to a trim cut
    job.ber_rsl = clamp;
    for (const auto& [laenge, anzahl] : lager) {
        TLagerLaenge l;
        l.laenge = laenge;
        l.anzahl = anzahl;
        job.source_hsl.push_back(l);
    }
    for (const auto& [laenge, anzahl] : stuecke) {
        Tfixlaenge f;
        f.laenge = laenge;
        f.anzahl = anzahl;
        job.source_fixl[1].push_back(f);
    }
    FillArrays(job, true);
    job.ber_kbisitemindex = job.anzfixl - 1;
    job.ber_ablageplaetze = job.anzfixl - 1;
}

} // namespace kavozr::bench
