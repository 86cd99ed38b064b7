/*
 * Keeps one CLP model over the rounds of the column generation and solves it again as columns and
 * bounds change. Demand rows come first and stock rows after them; the artificial columns hold the
 * first indices, the patterns the later ones. New columns gather in fNeu until Loese hands them
 * over, while bounds go to CLP at once and steer which simplex runs next. Values and duals come
 * from the last solve, so Loese has to run before they are read.
 */
#include "lpstage/Masterproblem.h"

#include <ClpSimplex.hpp>
#include <CoinHelperFunctions.hpp>

#include <type_traits>

namespace kavozr {

namespace {
const double Unendlich = COIN_DBL_MAX;
static_assert(std::is_same_v<CoinBigIndex, int>, "column starts are kept as int");
}

TMasterproblem::TMasterproblem(int anzSorten, int anzLager, double kunstkosten)
    : fAnzSorten(anzSorten), fLp(std::make_unique<ClpSimplex>()) {
    fLp->setLogLevel(0);
    // Rows must exist before columns name them. Until the setters run, every stock row is at most
    // 0, which lets no pattern be used.
    fLp->resize(anzSorten + anzLager, 0);
    for (int k = 0; k < anzSorten; ++k)
        fLp->setRowBounds(k, 0, Unendlich);
    for (int h = 0; h < anzLager; ++h)
        fLp->setRowBounds(anzSorten + h, -Unendlich, 0);
    for (int k = 0; k < anzSorten; ++k) {
        fNeu.zeilen.push_back(k);
        fNeu.werte.push_back(1);
        fNeu.kosten.push_back(kunstkosten);
        // The end of one column is the start of the next, so anfang stays one longer than kosten:
        // two columns give {0, 1, 2}.
        fNeu.anfang.push_back(static_cast<int>(fNeu.zeilen.size()));
    }
    Uebergib();
}

TMasterproblem::~TMasterproblem() = default;

void TMasterproblem::SetzeBedarf(int sorte, double bedarf) {
    // Compare before the old bound is overwritten; an equal value leaves the flag alone, so the
    // next solve can still go on with the primal simplex.
    fGrenzenGeaendert = fGrenzenGeaendert || fLp->getRowLower()[sorte] != bedarf;
    fLp->setRowBounds(sorte, bedarf, Unendlich);
}

void TMasterproblem::SetzeVorrat(int lager, double vorrat) {
    fGrenzenGeaendert = fGrenzenGeaendert || fLp->getRowUpper()[fAnzSorten + lager] != vorrat;
    fLp->setRowBounds(fAnzSorten + lager, -Unendlich, vorrat);
}

int TMasterproblem::NeueSpalte(int lager, double kosten, const std::vector<int32_t>& anzahl) {
    for (int k = 0; k < fAnzSorten; ++k)
        if (anzahl[static_cast<size_t>(k)] > 0) {
            fNeu.zeilen.push_back(k);
            fNeu.werte.push_back(anzahl[static_cast<size_t>(k)]);
        }
    fNeu.zeilen.push_back(fAnzSorten + lager);
    fNeu.werte.push_back(1);
    fNeu.kosten.push_back(kosten);
    fNeu.anfang.push_back(static_cast<int>(fNeu.zeilen.size()));
    // Waiting columns count too, so the index still holds after the handover: 5 columns in CLP and
    // 2 waiting, this one included, give 6.
    return fLp->numberColumns() + static_cast<int>(fNeu.kosten.size()) - 1;
}

void TMasterproblem::Uebergib() {
    const auto anzahl = static_cast<int>(fNeu.kosten.size());
    if (anzahl == 0)
        return;
    const std::vector<double> unten(fNeu.kosten.size(), 0), oben(fNeu.kosten.size(), Unendlich);
    fLp->addColumns(anzahl, unten.data(), oben.data(), fNeu.kosten.data(), fNeu.anfang.data(),
                    fNeu.zeilen.data(), fNeu.werte.data());
    fNeu = {};
}

bool TMasterproblem::Loese() {
    Uebergib();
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
    // A solve that ends without an optimum gets up to two more tries before Loese reports failure.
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
    // A column added since the last solve is not in its solution.
    return spalte < fLp->numberColumns() ? fLp->primalColumnSolution()[spalte] : 0.0;
}

double TMasterproblem::DualBedarf(int sorte) const {
    return fLp->dualRowSolution()[sorte];
}

double TMasterproblem::DualVorrat(int lager) const {
    return fLp->dualRowSolution()[fAnzSorten + lager];
}

bool TMasterproblem::KunstBenutzt() const {
    // The constructor added these columns first, one per demand row in the same order; 1e-7
    // absorbs rounding.
    for (int k = 0; k < fAnzSorten; ++k)
        if (fLp->primalColumnSolution()[k] > 1e-7)
            return true;
    return false;
}

} // namespace kavozr
