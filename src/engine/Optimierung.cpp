// The optimisation driver: a depth-first branch-and-bound over plans.

#include "engine/Optimierung.h"

namespace kavozr {

bool IstBessererPlan(const TBearbeitung& plan, const TBearbeitung* opt) {
    if (!opt)
        return true;
    if (plan.tot_komplett != opt->tot_komplett)
        return plan.tot_komplett;
    if (opt->tot_flmm < plan.tot_flmm)
        return true;
    if (opt->tot_hlmm > plan.tot_hlmm && plan.tot_komplett)
        return true;
    if (opt->tot_hlmm != plan.tot_hlmm || opt->tot_flmm > plan.tot_flmm)
        return false;
    if (opt->tot_realrest != plan.tot_realrest)
        return opt->tot_realrest > plan.tot_realrest;
    return plan.tot_rest < opt->tot_rest;
}

bool LohntErkundung(const TBearbeitung& knoten, const TBearbeitung* opt) {
    if (!opt || !opt->tot_komplett)
        return true;
    const long double X = knoten.tot_hlmm + knoten.tot_hlrestmm;
    if (opt->tot_hlmm != X)
        return opt->tot_hlmm > X;
    if (opt->tot_realrest != knoten.tot_realrest)
        return opt->tot_realrest > knoten.tot_realrest;
    return knoten.tot_rest < opt->tot_rest;
}

namespace {

// A child plan: copies of the node's patterns and the candidate, totals computed.
std::unique_ptr<TBearbeitung> kindMit(const TBearbeitung& knoten, std::unique_ptr<TStab> kandidat) {
    auto kind = std::make_unique<TBearbeitung>(knoten.a);
    kind->Staebe.reserve(knoten.Staebe.size() + 1);
    for (const auto& p : knoten.Staebe)
        kind->Staebe.push_back(TStab::CreateCopy(*p));
    kind->Staebe.push_back(std::move(kandidat));
    kind->FillSummen();
    return kind;
}

} // namespace

bool IstLaufZuEnde(const TAuftrag& a) {
    return a.b_Terminated.load(std::memory_order_relaxed) || a.CheckTimeOut() ||
           (a.ber_maxoptiter != 0 && a.tot_optiter >= a.ber_maxoptiter) ||
           a.suchschritte >= a.suchschritte_ende;
}

void TBearbeitung::Optimiere(const std::function<void()>& neueBesteLoesung, bool QuickMode,
                             int startflag, int maxtiefe, TBearbeitung*& opt) {
    if (IstLaufZuEnde(*a))
        return;
    int anzahl = 0;
    if (QuickMode) {
        if (startflag > 1)
            --startflag;
        anzahl = startflag;
    } else {
        anzahl = startflag > 0 ? 5 : 3;
        startflag = 0;
    }
    // Ended while the candidates were searched: the node is no plan.
    if (!Kandidaten(maxtiefe, anzahl))
        return;
    if (!hl_opt.empty()) {
        TStabListe kandidaten = std::move(hl_opt);
        hl_opt.clear();
        for (auto& kandidat : kandidaten) {
            // The bound reads only this node's totals, so a pruned child is never built.
            if (!LohntErkundung(*this, opt))
                continue;
            kindMit(*this, std::move(kandidat))
                ->Optimiere(neueBesteLoesung, QuickMode, startflag, maxtiefe, opt);
        }
        return;
    }
    FillSummen();
    if (!IstBessererPlan(*this, opt))
        return;
    if (!CheckHLPrio()) {
        // Kept only while no plan has passed the rule, to be reported if none does.
        if (!opt && IstBessererPlan(*this, a->bopt_prioverletzt.get()))
            a->bopt_prioverletzt = CreateCopy(*this, true, false);
        return;
    }
    a->bopt = CreateCopy(*this, true, false);
    opt = a->bopt.get();
    neueBesteLoesung();
    a->tot_optiter += 1;
}

} // namespace kavozr
