#include "results/Kennzahlen.h"

namespace kavozr {

bool GehtInsLager(const TAuftrag& job, long double r) {
    return r + InHundertstel(job.ber_rsl) >= InHundertstel(job.ber_waisttostock);
}

TKennzahlen Kennzahlen(const TBearbeitung& plan) {
    const TAuftrag& job = *plan.a;
    TKennzahlen k;
    k.fertig = plan.tot_flmm;
    k.schnitte = plan.tot_sawcnt;
    for (int h = 1; h <= job.anzprodl; ++h) {
        if (plan.hl_totanz[h] == 0)
            continue;
        const long double summe =
            static_cast<long double>(plan.hl_totanz[h]) * job.prodOrglaenge[h];
        k.lager.push_back({h, job.prodOrglaenge[h], plan.hl_totanz[h], summe});
        k.verbrauch += summe;
    }
    const long double rsl = InHundertstel(job.ber_rsl);
    for (const auto& stab : plan.Staebe) {
        const long double rest = stab->hl_rest + rsl;
        // A bar cut to its end leaves no remnant to store, whatever the threshold.
        if (rest > 0 && GehtInsLager(job, stab->hl_rest)) {
            k.resteAnzahl += stab->hl_maxanz;
            k.resteSumme += stab->hl_maxanz * rest;
        }
    }
    // Scrap is the material lost. A mitered piece holds the length along the middle of the
    // profile; its nominal length is taken at one edge and would count a slanted end as lost,
    // or, on nested pieces, as finished twice. The information box measures waste the same way.
    k.schrott = k.verbrauch - plan.tot_flFLmm - k.resteSumme;
    k.ausbeute = k.verbrauch > 0 ? 100 * k.fertig / k.verbrauch : 0;
    return k;
}

} // namespace kavozr
