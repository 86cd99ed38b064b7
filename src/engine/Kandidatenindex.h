#pragma once

// Finds a candidate pattern Equal to a given one without scanning the whole candidate list:
// a hash of what Equal compares (stock, remnant, piece counts) leads to the few entries that
// can match, and Equal decides. The list may only grow while the index is in use.

#include "engine/Stab.h"

#include <cstdint>
#include <vector>

namespace kavozr {

class TKandidatenindex {
public:
    // anzfixl: piece counts beyond it are 0 in every pattern of the job and are not hashed.
    void Leere(int anzfixl);
    bool Enthaelt(const TStabListe& liste, const TStab& stab) const;
    // Records liste's last entry, just appended.
    void Neu(const TStabListe& liste);

private:
    uint64_t Schluessel(const TStab& stab) const;
    bool gleich(const TStab& x, const TStab& y) const;
    void Vergroessere();

    int fAnzfixl = 0;
    std::vector<uint32_t> fPlaetze;    // listed index + 1, 0 = free; size a power of two
    std::vector<uint64_t> fSchluessel; // per listed entry
};

} // namespace kavozr
