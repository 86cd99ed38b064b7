/*
 * Converts the search depth between enum, box index, name and candidate count, and writes the
 * pattern limits into the job.
 */
#include "order/Laufoptionen.h"

namespace kavozr {

int Kombinationstiefe(Rechentiefe tiefe) {
    switch (tiefe) {
    case Rechentiefe::L:
        return 20000;
    case Rechentiefe::XL:
        return 100000;
    default:
        return 2000;
    }
}

Rechentiefe RechentiefeAusIndex(int index) {
    if (index < 0 || index > static_cast<int>(Rechentiefe::XL))
        return Rechentiefe::M;
    return static_cast<Rechentiefe>(index);
}

int RechentiefeIndex(Rechentiefe tiefe) {
    return static_cast<int>(tiefe);
}

std::optional<Rechentiefe> RechentiefeAusText(const QString& name) {
    const auto index = Rechentiefen.indexOf(name);
    if (index < 0)
        return std::nullopt;
    return RechentiefeAusIndex(static_cast<int>(index));
}

void SetzeMustergrenzen(const TLaufoptionen& optionen, TAuftrag& job) {
    // The job stores zero-based item indices: a limit of 5 becomes 4, and without a limit a job of
    // 12 finished lengths gets 11.
    const int32_t letzter = job.anzfixl - 1;
    job.ber_kbisitemindex = optionen.FixlProStab ? *optionen.FixlProStab - 1 : letzter;
    job.ber_ablageplaetze = optionen.Ablagefaecher ? *optionen.Ablagefaecher - 1 : letzter;
}

} // namespace kavozr
