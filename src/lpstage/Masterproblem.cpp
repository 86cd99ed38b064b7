#include "lpstage/Masterproblem.h"

#include <ClpSimplex.hpp>
#include <CoinHelperFunctions.hpp>

namespace kavozr {

namespace {
const double Unendlich = COIN_DBL_MAX;
}

TMasterproblem::TMasterproblem(int anzSorten, int anzLager, double kunstkosten)
    : fAnzSorten(anzSorten), fLp(std::make_unique<ClpSimplex>()) {
    fLp->setLogLevel(0);
    fLp->resize(anzSorten + anzLager, 0);
    for (int k = 0; k < anzSorten; ++k)
        fLp->setRowBounds(k, 0, Unendlich);
    for (int h = 0; h < anzLager; ++h)
        fLp->setRowBounds(anzSorten + h, -Unendlich, 0);
    for (int k = 0; k < anzSorten; ++k) {
        const int zeile = k;
        const double eins = 1;
        fLp->addColumn(1, &zeile, &eins, 0, Unendlich, kunstkosten);
    }
}

TMasterproblem::~TMasterproblem() = default;

void TMasterproblem::SetzeBedarf(int sorte, double bedarf) {
    fGrenzenGeaendert = fGrenzenGeaendert || fLp->getRowLower()[sorte] != bedarf;
    fLp->setRowBounds(sorte, bedarf, Unendlich);
}

void TMasterproblem::SetzeVorrat(int lager, double vorrat) {
    fGrenzenGeaendert = fGrenzenGeaendert || fLp->getRowUpper()[fAnzSorten + lager] != vorrat;
    fLp->setRowBounds(fAnzSorten + lager, -Unendlich, vorrat);
}

int TMasterproblem::NeueSpalte(int lager, double kosten, const std::vector<int32_t>& anzahl) {
    std::vector<int> zeilen;
    std::vector<double> werte;
    for (int k = 0; k < fAnzSorten; ++k)
        if (anzahl[static_cast<size_t>(k)] > 0) {
            zeilen.push_back(k);
            werte.push_back(anzahl[static_cast<size_t>(k)]);
        }
    zeilen.push_back(fAnzSorten + lager);
    werte.push_back(1);
    fLp->addColumn(static_cast<int>(zeilen.size()), zeilen.data(), werte.data(), 0, Unendlich,
                   kosten);
    return fLp->numberColumns() - 1;
}

bool TMasterproblem::Loese() {
    // The first solve starts from scratch; later ones go on from the last basis, which new
    // columns leave primal feasible (primal simplex) and new bounds dual feasible (dual),
    // keeping the factorisation and work areas (3: allocating them anew cost a third).
    if (fErsteLoesung)
        fLp->dual();
    else if (fGrenzenGeaendert)
        fLp->dual(0, 3);
    else
        fLp->primal(0, 3);
    fErsteLoesung = false;
    fGrenzenGeaendert = false;
    if (!fLp->isProvenOptimal())
        fLp->dual();
    if (!fLp->isProvenOptimal())
        fLp->initialSolve();
    return fLp->isProvenOptimal();
}

double TMasterproblem::Zielwert() const {
    return fLp->objectiveValue();
}

double TMasterproblem::Wert(int spalte) const {
    return fLp->primalColumnSolution()[spalte];
}

double TMasterproblem::DualBedarf(int sorte) const {
    return fLp->dualRowSolution()[sorte];
}

double TMasterproblem::DualVorrat(int lager) const {
    return fLp->dualRowSolution()[fAnzSorten + lager];
}

bool TMasterproblem::KunstBenutzt() const {
    for (int k = 0; k < fAnzSorten; ++k)
        if (fLp->primalColumnSolution()[k] > 1e-7)
            return true;
    return false;
}

} // namespace kavozr
