#pragma once

// How a run goes, as one value: the depth of the combination search, the two limits on
// patterns ("Kürzen bis", "Ablagefächer"), the classic search alone and the limits on time and
// improvements. The command line, the service and the window fill it; the job takes the limits
// from it.

#include "engine/Auftrag.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kavozr {

// Depth of the combination search. The depth box and the job files offer S, M and L; XL is
// the engine's deepest step, which no box item names.
enum class Rechentiefe { S, M, L, XL };

// The items of the depth box, from the fewest combinations tried to the most.
inline const QStringList Rechentiefen{QStringLiteral("S"), QStringLiteral("M"),
                                      QStringLiteral("L")};

// Candidates the combination search builds per call at this depth.
int Kombinationstiefe(Rechentiefe tiefe);

// The depth of an item index of the depth box; no item (or an index past XL) counts as M.
Rechentiefe RechentiefeAusIndex(int index);
int RechentiefeIndex(Rechentiefe tiefe);

// The depth named by an item of the depth box ("S", "M", "L"); nothing for any other text.
std::optional<Rechentiefe> RechentiefeAusText(const QString& name);

struct TLaufoptionen {
    Rechentiefe Tiefe = Rechentiefe::M;
    bool Klassisch = false;        // the classic search alone, without the LP stage
    int32_t MaxZeit = 0;           // seconds a run may last; 0: no limit
    int32_t MaxVerbesserungen = 0; // improved plans a run may find; 0: no limit
    // Finished lengths a bar may hold ("Kürzen bis"); none, or as many as the job has: cut
    // after the best remnant only.
    std::optional<int32_t> FixlProStab;
    // Output trays ("Ablagefächer"); none: one per finished length.
    std::optional<int32_t> Ablagefaecher;
};

// The two pattern limits into a prepared job (its finished lengths counted), as the items the
// boxes select.
void SetzeMustergrenzen(const TLaufoptionen& optionen, TAuftrag& job);

} // namespace kavozr
