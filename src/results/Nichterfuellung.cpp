/*
 * Turns the reasons why a plan falls short into refusals with one common headline.
 * AuftragNichtErfuellt and LeererPlan judge the displayed plan, while StabPasstNicht goes through
 * the rows of the plan it is given.
 */
#include "results/Nichterfuellung.h"

#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "engine/Erfuellung.h"

#include <string>

namespace kavozr {

namespace {

EMeldung NichtErfuellt(const EMeldung& grund) {
    return EMeldung(N_("Auftrag nicht erfüllt!"), {}, std::string("\n") + grund.what());
}

} // namespace

std::optional<EMeldung> AuftragNichtErfuellt(const TAuftrag& job) {
    if (!job.bdisplay)
        return std::nullopt;
    const std::optional<EMeldung> grund = GrundDerNichterfuellung(*job.bdisplay);
    if (!grund)
        return std::nullopt;
    return NichtErfuellt(*grund);
}

std::optional<EMeldung> LeererPlan(const TAuftrag& job) {
    // A missing plan is no refusal here, so callers have to test bdisplay themselves.
    if (!job.bdisplay || job.bdisplay->tot_hl > 0)
        return std::nullopt;
    return AuftragNichtErfuellt(job);
}

std::optional<EMeldung> StabPasstNicht(const TAuftrag& job, const TErgebnisplan& plan,
                                       const TZahlenformat& zahlen) {
    for (const TPlanzeile& zeile : plan.Zeilen()) {
        // A row without a bar pattern counts as remnant 0 and passes.
        const std::optional<TStab> stab = Stabmuster(job, zeile);
        // -1 is the layout's mark for pieces it cannot place under the saw's angles.
        const Hundertstel rest = stab ? stab->hl_rest : 0;
        if (rest >= 0)
            continue;
        const std::string nr = std::to_string(zeile.nummer);
        // This must come before the overfull message, which would otherwise report the mark as an
        // excess of 0.01.
        if (rest == -1)
            return NichtErfuellt(EMeldung(
                N_("Die Fixlängen von Stab Nr. %s lassen sich auf dieser Maschine nicht "
                   "schneiden."),
                {nr}));
        // Lengths are hundredths of the order's unit.
        const std::string zuViel =
            zahlen.Kurz(InMillimeter(-rest)).toStdString() + " " + job.ber_Einheit;
        // A remnant of -250 is reported as 2.5 too much. The first row that does not fit ends the
        // search.
        return NichtErfuellt(EMeldung(N_("Stab Nr. %s ist um %s überfüllt."), {nr, zuViel}));
    }
    return std::nullopt;
}

} // namespace kavozr
