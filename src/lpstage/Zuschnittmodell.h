#pragma once

// The cutting-stock model of the demand a plan leaves open: the finished lengths still
// missing with the length each piece takes from a bar, the stock lengths with bars left, and
// the user's limit of different finished lengths per bar.

#include "engine/Bearbeitung.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kavozr {

struct TSorte {
    int k = 0;                  // engine finished-length index
    Hundertstel fussabdruck = 0; // what one piece takes from a bar (see the builders below)
    int32_t bedarf = 0;         // pieces missing
    bool operator==(const TSorte&) const = default;
};

struct TLagersorte {
    int h = 0;             // engine stock index
    Hundertstel laenge = 0; // usable length
    int32_t vorrat = 0;    // bars left
    bool prio = false;
    bool operator==(const TLagersorte&) const = default;
};

struct TZuschnittmodell {
    std::vector<TSorte> sorten;
    std::vector<TLagersorte> lager;
    int maxSorten = 0; // different finished lengths per bar at most; 0: no limit

    // Whether a pattern (pieces per entry of sorten) fits a bar of lager[l] as pricing sees it.
    bool Passt(size_t l, const std::vector<int32_t>& anzahl) const;
    bool operator==(const TZuschnittmodell&) const = default;
};

// The model of basis's open demand (basis has its totals). None when the stage stands aside:
// nothing is missing, or the output-tray rule limits the order in which lengths may be begun,
// which a plan of patterns cannot honour.
std::optional<TZuschnittmodell> BaueZuschnittmodell(const TAuftrag& job, const TBearbeitung& basis);

// The model of the whole order whose LP bound holds for every plan of it: all pieces ordered,
// all bars on hand, each piece at the least any layout takes for it (KleinsterFussabdruck),
// and no limit of lengths per bar, which the classic search keeps only among many candidates.
// Nor does it know the priority rule: its plans may take any bars on hand. None when nothing
// is ordered or no bar has room.
std::optional<TZuschnittmodell> BaueSchrankenmodell(const TAuftrag& job);

} // namespace kavozr
