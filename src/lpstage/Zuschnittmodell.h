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
    Hundertstel fussabdruck = 0; // what one piece takes from a bar (Fussabdruck)
    int32_t bedarf = 0;         // pieces missing
};

struct TLagersorte {
    int h = 0;             // engine stock index
    Hundertstel laenge = 0; // usable length
    int32_t vorrat = 0;    // bars left
    bool prio = false;
};

struct TZuschnittmodell {
    std::vector<TSorte> sorten;
    std::vector<TLagersorte> lager;
    int maxSorten = 0; // different finished lengths per bar at most; 0: no limit

    // Whether a pattern (pieces per entry of sorten) fits a bar of lager[l] as pricing sees it.
    bool Passt(size_t l, const std::vector<int32_t>& anzahl) const;
};

// The model of basis's open demand (basis has its totals). None when the stage stands aside:
// nothing is missing, or the output-tray rule limits the order in which lengths may be begun,
// which a plan of patterns cannot honour.
std::optional<TZuschnittmodell> BaueZuschnittmodell(const TAuftrag& job, const TBearbeitung& basis);

} // namespace kavozr
