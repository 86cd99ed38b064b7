/*
 * Derives the totals of a cutting plan from its decided bar patterns, and rates patterns and stock
 * use against them. Staebe is the source: FillSummen resets the sums and rebuilds them from the
 * patterns and the job's ordered counts. Berechnebewert and CheckHLPrio only read the results, so
 * FillSummen has to run after a change to Staebe before either is called. Candidates in hl_opt do
 * not enter the totals.
 */
#include "engine/Bearbeitung.h"

#include <algorithm>
#include <cmath>

namespace kavozr {

TBearbeitung::TBearbeitung(TAuftrag* auftrag) : a(auftrag) {}

// The patterns are duplicated, while the job pointer is shared. Without copystaebe the totals are
// those of an empty plan, with the whole order open; fixtakeit stays at its default.
std::unique_ptr<TBearbeitung> TBearbeitung::CreateCopy(const TBearbeitung& b, bool copystaebe,
                                                       bool copyhlopt) {
    auto kopie = std::make_unique<TBearbeitung>(b.a);
    const auto kopiereListe = [](const TStabListe& von, TStabListe& nach) {
        nach.reserve(von.size());
        for (const auto& stab : von)
            nach.push_back(TStab::CreateCopy(*stab));
    };
    if (copystaebe)
        kopiereListe(b.Staebe, kopie->Staebe);
    if (copyhlopt)
        kopiereListe(b.hl_opt, kopie->hl_opt);
    kopie->FillSummen();
    return kopie;
}

TBearbeitung::~TBearbeitung() {
    ClearStaebe();
    ClearHLOpt();
}

// The totals keep their old values until FillSummen runs again.
void TBearbeitung::ClearStaebe() {
    Staebe.clear();
}

void TBearbeitung::ClearHLOpt() {
    hl_opt.clear();
}

void TBearbeitung::FillSummen() {
    tot_rest = 0;
    tot_flmm = 0;
    tot_hl = 0;
    tot_hlmm = 0;
    tot_realrest = 0;
    tot_sawcnt = 0;
    tot_flFLmm = 0;
    fl_totanz.fill(0);
    hl_totanz.fill(0);
    // Starts from the ordered counts and subtracts per pattern: 10 ordered, less 3 pieces on each
    // of 4 bars, leaves -2, two over-delivered.
    fl_rest = a->fixORGanzahlen;
    hl_rest = a->prodORGanzahlen;

    // Pieces exist only for the job's finished lengths.
    const int anzfixl = std::clamp(a->anzfixl, 0, MaxIt);
    for (size_t nr = 0; nr < Staebe.size(); ++nr) {
        TStab& p = *Staebe[nr];
        p.BerechneOptimalRest();
        tot_rest += p.hl_rest;
        tot_sawcnt += p.fl_sawcnt * p.hl_maxanz;
        // The remnant of a single bar cut last is not counted as real remnant.
        const bool letzterEinzelstab = nr + 1 == Staebe.size() && p.hl_maxanz == 1;
        if (!letzterEinzelstab)
            tot_realrest += p.hl_rest;
        hl_totanz.at(static_cast<size_t>(p.hl_idx)) += p.hl_maxanz;
        tot_hl += p.hl_maxanz;
        tot_hlmm += static_cast<long double>(p.hl_maxanz) * p.hl_laenge;
        hl_rest.at(static_cast<size_t>(p.hl_idx)) -= p.hl_maxanz;
        for (int i = 1; i <= anzfixl; ++i) {
            const int32_t c = p.fl_anz[i] * p.hl_maxanz;
            fl_totanz[i] += c;
            fl_rest[i] -= c;
            tot_flmm += static_cast<long double>(c) * a->fixOrglaengen[i];
            tot_flFLmm += static_cast<long double>(c) * a->fixLaengenAusFlaeche[i];
        }
    }

    // Index 0 is unused. The test covers the whole array, so entries beyond anzfixl must not hold
    // a positive count.
    tot_komplett =
        std::all_of(fl_rest.begin() + 1, fl_rest.end(), [](int32_t r) { return r <= 0; });

    // Picks the longest stock length that still has bars; on equal lengths the lower index stays.
    // 0 means no stock is left.
    int laengste = 0;
    for (int h = 1; h <= MaxIt; ++h)
        if (hl_rest[h] > 0 && (laengste == 0 || a->prodlaenge[h] > a->prodlaenge[laengste]))
            laengste = h;
    if (laengste == 0) {
        tot_hlrestmm = 0;
    } else {
        // Nothing assigns tot_flrestmm yet; at 0 the estimate is one bar, also for a stock
        // length whose usable length is 0.
        const long double volleStaebe =
            tot_flrestmm == 0 ? 0 : std::truncl(tot_flrestmm / a->prodlaenge[laengste]);
        tot_hlrestmm = (volleStaebe + 1) * a->prodOrglaenge[laengste];
    }
}

// Each finished length adds the share of its open demand that the pattern covers, weighted by a
// power of two that halves with each index. With three lengths the weights are 8, 4 and 2, so
// covering 4 of 8 open pieces of the first adds 4.
long double TBearbeitung::Berechnebewert(const TStab& a_stab) const {
    long double summe = 0;
    for (int i = 1, bis = std::min(a->anzfixl, MaxIt); i <= bis; ++i) {
        const int32_t n = a_stab.fl_anz[i] * a_stab.hl_maxanz;
        if (n > 0)
            summe +=
                static_cast<long double>(n) / fl_rest[i] * std::ldexp(1.0L, a->anzfixl - i + 1);
    }
    return summe;
}

// A plan that leaves no priority bars over passes whatever other stock it uses.
bool TBearbeitung::CheckHLPrio() const {
    bool prioUebrig = false;
    bool andereAngebrochen = false;
    for (int h = 1; h <= MaxIt; ++h) {
        if (a->prodprioritaeten[h])
            prioUebrig = prioUebrig || hl_rest[h] > 0;
        else
            andereAngebrochen =
                andereAngebrochen || (hl_totanz[h] > 0 && hl_rest[h] != hl_totanz[h]);
    }
    return !(prioUebrig && andereAngebrochen);
}

} // namespace kavozr
