#pragma once

// A plan: decided bar patterns with their bar counts, the totals derived from them, and the
// candidate patterns for the next decision.

#include "engine/Auftrag.h"
#include "engine/Stab.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace kavozr {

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

    // Combination search.
    void berechnekombi(int maxtiefe);
    void KuerzeKombi();
    void Bewertekombi();
    void KuerzeBeste(int anz);

    // Branch-and-bound. neueBesteLoesung is called (synchronously) for every new best plan.
    // opt is the best plan so far, shared by the whole tree; it is owned by the job (bopt).
    void Optimiere(const std::function<void()>& neueBesteLoesung, bool QuickMode,
                   int startflag, int maxtiefe, TBearbeitung*& opt);

    TAuftrag* a = nullptr;
    TStabListe Staebe;
    aInt_MaxIt fl_totanz{};
    aInt_MaxIt hl_totanz{};
    aInt_MaxIt fl_rest{};
    aInt_MaxIt hl_rest{};
    int32_t tot_rest = 0;
    int32_t tot_hl = 0;
    long double tot_hlmm = 0;
    long double tot_flmm = 0;
    long double tot_realrest = 0;
    bool tot_komplett = false;
    long double tot_flrestmm = 0;
    long double tot_hlrestmm = 0;
    int32_t tot_sawcnt = 0;
    long double tot_flFLmm = 0;
    TStabListe hl_opt;
    aBool_MaxIt fixtakeit{};
};

} // namespace kavozr
