#pragma once

// A plan: decided bar patterns with their bar counts, the totals derived from them, and the
// candidate patterns for the next decision.

#include "engine/Auftrag.h"
#include "engine/Stab.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kavozr {

// How many candidate patterns the expert actions keep: for a fresh start (also the run's
// initial search) and for the demand that the bars typed into the grid leave open.
inline constexpr int KandidatenNeustart = 15;
inline constexpr int KandidatenRest = 20;

class TBearbeitung {
public:
    explicit TBearbeitung(TAuftrag* auftrag);
    // A plan for the same job with copies of the patterns and/or candidates, totals computed.
    static std::unique_ptr<TBearbeitung> CreateCopy(const TBearbeitung& b, bool copystaebe,
                                                    bool copyhlopt);
    ~TBearbeitung();

    void ClearStaebe();
    void ClearHLOpt();
    void FillSummen();
    long double Berechnebewert(const TStab& a_stab) const;
    bool CheckHLPrio() const;

    // Combination search; false, with no candidates, when the run must end before it is
    // through (stop, time limit, the steps a run at its bound allows).
    bool berechnekombi(int maxtiefe);
    void KuerzeKombi();
    void Bewertekombi();
    void KuerzeBeste(int anz);
    // The four steps above in their order: the best anzahl candidates for the demand the
    // plan leaves open, searched to the given depth; false as berechnekombi.
    bool Kandidaten(int maxtiefe, int anzahl);

    // Branch-and-bound. neueBesteLoesung is called (synchronously) for every new best plan.
    // opt is the best plan so far, shared by the whole tree; it is owned by the job (bopt).
    void Optimiere(const std::function<void()>& neueBesteLoesung, bool QuickMode,
                   int startflag, int maxtiefe, TBearbeitung*& opt);

    TAuftrag* a = nullptr;        // the job, not owned
    TStabListe Staebe;            // decided patterns; their order matters for tot_realrest
    aInt_MaxIt fl_totanz{};       // pieces planned per finished length
    aInt_MaxIt hl_totanz{};       // bars used per stock length
    aInt_MaxIt fl_rest{};         // pieces missing per finished length; below 0: over-delivered
    aInt_MaxIt hl_rest{};         // bars left per stock length
    int64_t tot_rest = 0;         // remnants, one per pattern, 1/100 mm
    int32_t tot_hl = 0;           // bars used, count
    long double tot_hlmm = 0;     // stock used (usable lengths), 1/100 mm
    long double tot_flmm = 0;     // finished length planned (nominal lengths), 1/100 mm
    long double tot_realrest = 0; // tot_rest without a last pattern of one bar, 1/100 mm
    bool tot_komplett = false;    // no finished length is missing
    long double tot_flrestmm = 0; // nothing assigns it yet: stays 0
    long double tot_hlrestmm = 0; // estimate of the stock still to use, 1/100 mm
    int32_t tot_sawcnt = 0;       // saw cuts, count
    long double tot_flFLmm = 0;   // as tot_flmm, lengths along the middle of the width
    TStabListe hl_opt;            // candidate patterns for the next decision
    aBool_MaxIt fixtakeit{};      // finished lengths the combination search enumerates
};

} // namespace kavozr
