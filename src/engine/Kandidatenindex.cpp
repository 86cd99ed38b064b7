#include "engine/Kandidatenindex.h"

#include <algorithm>

namespace kavozr {

namespace {

constexpr size_t Anfangsgroesse = 1024;

// One multiply per value; the final shift brings the well-mixed high bits down to the low
// bits that pick the slot.
uint64_t mische(uint64_t h, uint32_t x) {
    return (h + x) * 0x9E3779B97F4A7C15ULL;
}

} // namespace

void TKandidatenindex::Leere(int anzfixl) {
    fAnzfixl = anzfixl;
    fSchluessel.clear();
    if (fPlaetze.size() != Anfangsgroesse)
        fPlaetze.assign(Anfangsgroesse, 0);
    else
        std::fill(fPlaetze.begin(), fPlaetze.end(), 0);
}

// Equal restricted to the job's piece counts; those beyond anzfixl are 0 in every pattern.
bool TKandidatenindex::gleich(const TStab& x, const TStab& y) const {
    return x.hl_idx == y.hl_idx && x.hl_laenge == y.hl_laenge && x.hl_rest == y.hl_rest &&
           std::equal(x.fl_anz.begin() + 1, x.fl_anz.begin() + 1 + fAnzfixl, y.fl_anz.begin() + 1);
}

uint64_t TKandidatenindex::Schluessel(const TStab& stab) const {
    uint64_t h = mische(static_cast<uint32_t>(stab.hl_idx), static_cast<uint32_t>(stab.hl_rest));
    h = mische(h, static_cast<uint32_t>(stab.hl_laenge));
    for (int i = 1; i <= fAnzfixl; ++i)
        h = mische(h, static_cast<uint32_t>(stab.fl_anz[i]));
    return h ^ (h >> 32);
}

bool TKandidatenindex::Enthaelt(const TStabListe& liste, const TStab& stab) const {
    const uint64_t s = Schluessel(stab);
    const size_t maske = fPlaetze.size() - 1;
    for (size_t p = s & maske; fPlaetze[p] != 0; p = (p + 1) & maske) {
        const uint32_t k = fPlaetze[p] - 1;
        if (fSchluessel[k] == s && gleich(*liste[k], stab))
            return true;
    }
    return false;
}

void TKandidatenindex::Neu(const TStabListe& liste) {
    fSchluessel.push_back(Schluessel(*liste.back()));
    if (2 * fSchluessel.size() > fPlaetze.size())
        Vergroessere();
    else {
        const size_t maske = fPlaetze.size() - 1;
        size_t p = fSchluessel.back() & maske;
        while (fPlaetze[p] != 0)
            p = (p + 1) & maske;
        fPlaetze[p] = static_cast<uint32_t>(fSchluessel.size());
    }
}

// Doubles the table and places every listed entry anew.
void TKandidatenindex::Vergroessere() {
    fPlaetze.assign(fPlaetze.size() * 2, 0);
    const size_t maske = fPlaetze.size() - 1;
    for (size_t k = 0; k < fSchluessel.size(); ++k) {
        size_t p = fSchluessel[k] & maske;
        while (fPlaetze[p] != 0)
            p = (p + 1) & maske;
        fPlaetze[p] = static_cast<uint32_t>(k + 1);
    }
}

} // namespace kavozr
