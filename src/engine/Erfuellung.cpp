/*
 * Explains why a plan leaves pieces missing, by testing the missing lengths from the most specific
 * cause to the most general. A length that no stock can take is reported at once; otherwise the
 * shortfall is added up and the stock total chooses between two messages. The plan's fl_rest must
 * be current, as it decides what counts as missing.
 */
#include "engine/Erfuellung.h"

#include "base/Hundertstel.h"
#include "base/KurzeZahl.h"
#include "base/Texte.h"
#include "engine/Stab.h"

#include <string>
#include <vector>

namespace kavozr {

namespace {

// Whether one piece alone is laid out on some stock length the order has bars of.
bool PasstAufEineLagerlaenge(TAuftrag& job, int fix) {
    for (int k = 1; k <= job.anzprodl; ++k) {
        if (job.prodORGanzahlen[k] <= 0)
            continue;
        // Each trial starts with a new bar, so the piece is tested alone. The layout decides,
        // because angles can rule out a piece that is short enough.
        TStab stab(&job, k, job.prodlaenge[k]);
        if (stab.AddFixLToStab(fix))
            return true;
    }
    return false;
}

// A length equal to the usable length still fits. Stock without bars is ignored, so with no bars
// at all the result is true.
bool LaengerAlsJedeLagerlaenge(const TAuftrag& job, int fix) {
    for (int k = 1; k <= job.anzprodl; ++k)
        if (job.prodORGanzahlen[k] > 0 && job.fixOrglaengen[fix] <= job.prodlaenge[k])
            return false;
    return true;
}

// Whether the usable length of all bars on hand covers what every piece takes, kerf included.
bool ReichtDerBestand(const TAuftrag& job) {
    // Only totals are compared: two 6000 mm bars cover three 4000 mm pieces on paper, though each
    // bar holds just one.
    long double bestand = 0, bedarf = 0;
    for (int k = 1; k <= job.anzprodl; ++k)
        bestand += static_cast<long double>(job.prodORGanzahlen[k]) * job.prodlaenge[k];
    for (int i = 1; i <= job.anzfixl; ++i)
        bedarf += static_cast<long double>(job.fixORGanzahlen[i]) * job.fixlaengen[i];
    return bestand >= bedarf;
}

std::string Millimeter(long double hundertstel) {
    return KurzeZahl(InMillimeter(hundertstel));
}

} // namespace

std::optional<EMeldung> GrundDerNichterfuellung(const TBearbeitung& plan) {
    TAuftrag& job = *plan.a;
    int fehlend = 0;
    long double fehlendeLaenge = 0;
    for (int i = 1; i <= job.anzfixl; ++i) {
        const int offen = plan.fl_rest[i];
        // Over-delivered lengths are negative here and must not offset the shortfall of others.
        if (offen <= 0)
            continue;
        if (LaengerAlsJedeLagerlaenge(job, i))
            return EMeldung(N_("Die Fixlänge %s mm ist länger als jede verwendbare Lagerlänge."),
                            {Millimeter(job.fixOrglaengen[i])});
        if (!PasstAufEineLagerlaenge(job, i))
            return EMeldung(N_("Die Fixlänge %s mm lässt sich auf dieser Maschine aus keiner "
                               "Lagerlänge schneiden."),
                            {Millimeter(job.fixOrglaengen[i])});
        fehlend += offen;
        fehlendeLaenge += static_cast<long double>(offen) * job.fixOrglaengen[i];
    }
    if (fehlend == 0)
        return std::nullopt;
    // Both messages take the count first, then the millimetres.
    const std::vector<std::string> argumente{std::to_string(fehlend), Millimeter(fehlendeLaenge)};
    if (ReichtDerBestand(job))
        return EMeldung(N_("Es fehlen %d Fixlängen mit zusammen %s mm."), argumente);
    return EMeldung(N_("Es fehlen %d Fixlängen mit zusammen %s mm: die Lagerlängen reichen "
                       "nicht aus."),
                    argumente);
}

} // namespace kavozr
