#include "results/Nichterfuellung.h"

#include "base/Texte.h"
#include "engine/Erfuellung.h"
#include "results/Ergebnisanzeige.h"

#include <string>

namespace kavozr {

std::optional<EMeldung> AuftragNichtErfuellt(const TErgebnisanzeige& anzeige) {
    const TAuftrag* job = anzeige.GetAuftrag();
    if (!job || !job->bdisplay)
        return std::nullopt;
    const std::optional<EMeldung> grund = GrundDerNichterfuellung(*job->bdisplay);
    if (!grund)
        return std::nullopt;
    return EMeldung(N_("Auftrag nicht erfüllt!"), {}, std::string("\n") + grund->what());
}

std::optional<EMeldung> LeererPlan(const TErgebnisanzeige& anzeige) {
    const TAuftrag* job = anzeige.GetAuftrag();
    if (!job || !job->bdisplay || job->bdisplay->tot_hl > 0)
        return std::nullopt;
    return AuftragNichtErfuellt(anzeige);
}

} // namespace kavozr
