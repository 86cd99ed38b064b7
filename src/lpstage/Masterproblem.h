#pragma once

// The master LP of the column generation, held in CLP: minimise the cost of the patterns
// used, every finished length's demand covered (rows "at least"), every stock length's bars
// not exceeded (rows "at most"). One column per pattern; every demand row also has a dear
// artificial column, so the LP is always feasible and a used artificial column shows that the
// stock cannot cover the demand.

#include <cstdint>
#include <memory>
#include <vector>

class ClpSimplex;

namespace kavozr {

class TMasterproblem {
public:
    TMasterproblem(int anzSorten, int anzLager, double kunstkosten);
    ~TMasterproblem();
    TMasterproblem(const TMasterproblem&) = delete;
    TMasterproblem& operator=(const TMasterproblem&) = delete;

    void SetzeBedarf(int sorte, double bedarf);
    void SetzeVorrat(int lager, double vorrat);
    // A pattern of stock lager with anzahl pieces per finished length; returns its column.
    // New columns reach CLP together at the next solve: each addition copies its model.
    int NeueSpalte(int lager, double kosten, const std::vector<int32_t>& anzahl);

    // False when CLP ends without an optimum.
    bool Loese();
    double Zielwert() const;
    double Wert(int spalte) const;
    double DualBedarf(int sorte) const;
    double DualVorrat(int lager) const;
    // Whether an artificial column carries demand in the current solution.
    bool KunstBenutzt() const;

private:
    // Columns not yet in CLP, in the form of its addColumns.
    struct TNeueSpalten {
        std::vector<int> anfang{0}, zeilen;
        std::vector<double> werte, kosten;
    };
    void Uebergib();

    int fAnzSorten;
    std::unique_ptr<ClpSimplex> fLp;
    TNeueSpalten fNeu;
    bool fErsteLoesung = true;
    bool fGrenzenGeaendert = false; // row bounds changed since the last solve
};

} // namespace kavozr
