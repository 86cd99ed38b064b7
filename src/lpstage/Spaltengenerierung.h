#pragma once

// Gilmore-Gomory column generation over a cutting-stock model: the master LP (CLP) over the
// patterns found so far, priced by an exact bounded knapsack per stock length, until no
// pattern can lower the cost. Patterns may be fixed into the plan one by one (the rounding
// dive); the LP then covers only what they leave open.

#include "lpstage/Masterproblem.h"
#include "lpstage/Rucksack.h"
#include "lpstage/Zuschnittmodell.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace kavozr {

struct TMuster {
    size_t lager = 0;             // entry of the model's stock lengths
    std::vector<int32_t> anzahl;  // pieces per entry of the model's finished lengths
    auto operator<=>(const TMuster&) const = default;
};

class TSpaltengenerierung {
public:
    enum class Ausgang { Optimal, Abgebrochen, Unerfuellbar };

    // abbrechen is asked before every LP solve.
    TSpaltengenerierung(const TZuschnittmodell& modell, std::function<bool()> abbrechen);

    Ausgang Loese();
    // Cost of the LP optimum, in bars of the longest stock length.
    double Zielwert() const { return fMaster.Zielwert(); }
    // Columns of the current solution with a positive value.
    std::vector<std::pair<int, double>> Loesung() const;
    const TMuster& Muster(int spalte) const { return fMuster[static_cast<size_t>(spalte)]; }
    // Takes anzahl bars of the column's pattern out of the open demand and the stock.
    void Fixiere(int spalte, int32_t anzahl) { FixiereMuster(Muster(spalte), anzahl); }
    void FixiereMuster(const TMuster& muster, int32_t anzahl);
    bool Erfuellt() const;
    // Open demand and stock, to go back to after fixing patterns on trial.
    struct TZustand {
        std::vector<int32_t> bedarf, vorrat;
    };
    TZustand Zustand() const { return {fBedarf, fVorrat}; }
    void SetzeZustand(const TZustand& zustand);
    const std::vector<int32_t>& Bedarf() const { return fBedarf; }
    const std::vector<int32_t>& Vorrat() const { return fVorrat; }
    // What a bar of stock entry l costs in the LP.
    double Kosten(size_t l) const;
    // The knapsack of one bar of stock entry l over the open demand, with a value per piece of
    // each finished length.
    TRucksackAufgabe Rucksack(size_t l, std::vector<double> wert) const;

private:
    void NimmAuf(TMuster muster);
    // Adds the best pattern of each stock length that lowers the cost; false when none does.
    bool Bepreise();

    const TZuschnittmodell& fModell;
    std::function<bool()> fAbbrechen;
    Hundertstel fLaengste = 0;
    TMasterproblem fMaster;
    std::vector<TMuster> fMuster; // per column; the artificial columns have empty patterns
    std::set<TMuster> fBekannt;
    std::vector<int32_t> fBedarf, fVorrat;
};

} // namespace kavozr
