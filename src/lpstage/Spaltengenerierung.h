#pragma once

// Gilmore-Gomory column generation over a cutting-stock model: the master LP (CLP) over the
// patterns found so far, priced by an exact bounded knapsack per stock length, until no
// pattern can lower the cost or the caller's use of the bound is proven. Patterns may be fixed
// into the plan (the rounding dive); the LP then covers only what they leave open.

#include "lpstage/Masterproblem.h"
#include "lpstage/Rucksack.h"
#include "lpstage/Zuschnittmodell.h"

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kavozr {

struct TMuster {
    size_t lager = 0;             // entry of the model's stock lengths
    std::vector<int32_t> anzahl;  // pieces per entry of the model's finished lengths
    auto operator<=>(const TMuster&) const = default;
};

// The model's demand packed first-fit, longest pieces first, on its bars: priority stock
// first, then each kind's longest stock lengths first. Pieces no bar takes are left out.
std::vector<TMuster> ErstePassungAufVorrat(const TZuschnittmodell& modell);

class TSpaltengenerierung {
public:
    enum class Ausgang { Optimal, Abgebrochen, Unerfuellbar };

    // abbrechen is asked before every LP solve. genugGenau(zielwert, schranke), when given,
    // may end a solve before the LP optimum once the bound proven so far is as good as the
    // optimum's for what the caller makes of it (a bound rounded to whole bars). halt, when
    // given, is asked between the stock lengths of every pricing and bound, which on many
    // stock lengths take long: once it says so, they end without a result.
    TSpaltengenerierung(const TZuschnittmodell& modell, std::function<bool()> abbrechen,
                        std::function<bool(double, double)> genugGenau = {},
                        std::function<bool()> halt = {});

    Ausgang Loese();
    // Cost of the current LP solution, in bars of the longest stock length.
    double Zielwert() const { return fMaster.Zielwert(); }
    // A lower bound on the LP optimum of the open demand after the last solve: the optimum
    // itself, or the Lagrangian bound where the solve ended early.
    double Schranke() const { return fSchranke; }
    // A lower bound on the cost of every pattern plan of the open demand (patterns the model
    // fits), proven from the duals of the last solve alone, whatever the solver's tolerances
    // and however the solve ended: every stock length priced exactly, the duals scaled down
    // until no pattern costs less than they are worth (Farley), their objective. None when an
    // exact pricing is too dear or halt stopped it.
    std::optional<double> BewieseneSchranke() const;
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
    // The best pattern at these values of every stock entry with bars left (the others: none),
    // from one table where that is cheaper than one each; none where it is not.
    std::optional<std::vector<TRucksackLoesung>> RucksackJeLager(std::vector<double> wert) const;
    bool Angehalten() const { return fHalt && fHalt(); }

private:
    struct TPreisrunde {
        bool neu = false;
        bool angehalten = false;
        // The largest ratio of a pattern's dual value to its cost, when every stock length
        // was priced exactly: the duals divided by it are feasible, which proves a bound.
        std::optional<double> verhaeltnis;
    };
    void NimmAuf(TMuster muster);
    // Adds the best pattern of each stock length that lowers the cost.
    TPreisrunde Bepreise();
    // Adds improving patterns akin to muster, the best one of aufgabe.
    void NimmeVerwandte(const TRucksackAufgabe& aufgabe, const TMuster& muster, double schwelle);

    const TZuschnittmodell& fModell;
    std::function<bool()> fAbbrechen;
    std::function<bool(double, double)> fGenugGenau;
    std::function<bool()> fHalt;
    double fSchranke = 0;
    Hundertstel fLaengste = 0;
    TMasterproblem fMaster;
    std::vector<TMuster> fMuster; // per column; the artificial columns have empty patterns
    std::set<TMuster> fBekannt;
    std::vector<int32_t> fBedarf, fVorrat;
};

} // namespace kavozr
