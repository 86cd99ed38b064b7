/*
 * Holds a plan as rows that can be edited and sorted apart from the TBearbeitung they were read
 * from, and turns rows back into bars. Each row keeps the number given at construction, by which
 * Planstab finds its bar again after a sort. Setze takes counts only; the remnant follows from
 * laying the row out as a TStab. Lade writes the rows that cut bars back into a TBearbeitung.
 */
#include "results/Ergebnisplan.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace kavozr {

namespace {

// A candidate gets hl_maxanz as its maximum but no bar count. Finished lengths count from 1, so
// cell 0 stays unused, and a count of 0 becomes an empty cell: 2, 0, 1 gives 2, empty, 1.
TPlanzeile Zeile(const TStab& stab, int32_t nummer, bool kandidat) {
    TPlanzeile z;
    z.nummer = nummer;
    z.hl = stab.hl_idx;
    if (!kandidat)
        z.staebe = stab.hl_maxanz;
    z.maxStaebe = stab.hl_maxanz;
    z.teile.resize(stab.a->anzfixl + 1);
    for (int j = 1; j <= stab.a->anzfixl; ++j)
        if (stab.fl_anz[j] != 0)
            z.teile[j] = stab.fl_anz[j];
    z.rest = stab.hl_rest;
    return z;
}

// Between a new order's entries and its preparation the plan still shows the old job.
bool eintraegeDa(const TAuftrag& job, const TPlanzeile& zeile) {
    for (int j = 1; j <= job.anzfixl; ++j)
        if (zeile.Teile(j) > 0 && !Auftragseintrag(job, j))
            return false;
    return true;
}

} // namespace

// Leads finished length j back to the order entry it came from: groups count from 1 to 3, entries
// within a group from 0. j must be a valid index of fixorigin. Null means the origin points to no
// present entry.
const Tfixlaenge* Auftragseintrag(const TAuftrag& job, int j) {
    const int gruppe = job.fixorigin[j];
    const int idx = job.fixorigin_idx[j];
    if (gruppe < 1 || gruppe > 3 || idx < 0 ||
        idx >= static_cast<int>(job.source_fixl[gruppe].size()))
        return nullptr;
    return &job.source_fixl[gruppe][idx];
}

// Works because the constructor numbers the bars first: with 3 bars and 2 candidates, numbers 4
// and 5 lie past the end of Staebe and give null. The rows must stem from the present bdisplay.
const TStab* Planstab(const TAuftrag& job, const TPlanzeile& zeile) {
    const int idx = zeile.nummer - 1;
    if (!job.bdisplay || idx < 0 || idx >= static_cast<int>(job.bdisplay->Staebe.size()))
        return nullptr;
    return job.bdisplay->Staebe[idx].get();
}

// Empty cells and lengths beyond the row's cells count as 0, so callers can loop up to anzfixl
// without checking the size.
int32_t TPlanzeile::Teile(int j) const {
    return j >= 1 && j < static_cast<int>(teile.size()) ? teile[j].value_or(0) : 0;
}

int64_t TPlanzeile::TeileJeStab() const {
    // Summed in 64 bits, since typed counts can exceed 32 bits together.
    int64_t summe = 0;
    for (const TAnzahlzelle& t : teile)
        summe += t.value_or(0);
    return summe;
}

TStab Zeilenstab(const TAuftrag& job, const TPlanzeile& zeile, bool mitAnweisungen) {
    // A pattern keeps a pointer to its job for reading only.
    auto* a = const_cast<TAuftrag*>(&job);
    TStab stab(a, zeile.hl, job.prodlaenge[zeile.hl]);
    for (int j = 1; j <= job.anzfixl; ++j)
        if (const int32_t teile = zeile.Teile(j); teile > 0)
            stab.AddFixLToStabMulti(j, teile, true);
    stab.hl_maxanz = zeile.Staebe();
    if (mitAnweisungen)
        stab.BerechneOptimalRest();
    return stab;
}

std::optional<TStab> Stabmuster(const TAuftrag& job, const TPlanzeile& zeile) {
    if (!zeile.SchneidetStaebe() || !eintraegeDa(job, zeile))
        return std::nullopt;
    return Zeilenstab(job, zeile);
}

// Accepts candidates as well, unlike Stabmuster. A pattern whose saw order is still empty after
// the layout gives none.
std::optional<TStab> Zeilenmuster(const TAuftrag& job, const TPlanzeile& zeile) {
    if (!eintraegeDa(job, zeile))
        return std::nullopt;
    TStab stab = Zeilenstab(job, zeile, true);
    if (stab.fl_saworder.empty())
        return std::nullopt;
    return stab;
}

// The numbering runs on from the bars into the candidates; Planstab relies on this order.
TErgebnisplan::TErgebnisplan(const TBearbeitung& plan) {
    int32_t nummer = 0;
    for (const auto& stab : plan.Staebe)
        zeilen.push_back(Zeile(*stab, ++nummer, false));
    for (const auto& stab : plan.hl_opt)
        zeilen.push_back(Zeile(*stab, ++nummer, true));
}

void TErgebnisplan::Setze(const TAuftrag& job, std::size_t zeile, TPlanfeld feld, TAnzahlzelle wert,
                          int j) {
    TPlanzeile& z = zeilen.at(zeile);
    switch (feld) {
    case TPlanfeld::Staebe:
        z.staebe = wert;
        break;
    case TPlanfeld::MaxStaebe:
        z.maxStaebe = wert;
        break;
    case TPlanfeld::Teile:
        if (static_cast<int>(z.teile.size()) <= j)
            z.teile.resize(j + 1);
        z.teile.at(j) = wert;
        break;
    }
    LegeNeu(job, zeile);
}

// Takes over the remnant of the plain layout, without BerechneOptimalRest, as Stabmuster lays the
// row out.
void TErgebnisplan::LegeNeu(const TAuftrag& job, std::size_t zeile) {
    TPlanzeile& z = zeilen.at(zeile);
    z.rest = Zeilenstab(job, z).hl_rest;
}

// Rows that cut bars come first, each group by rising remnant: bars with 120 and 40 and a
// candidate with 10 end as 40, 120, 10. Equal remnants keep their order.
void TErgebnisplan::SortiereNachRest() {
    std::vector<std::size_t> reihenfolge(zeilen.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::ranges::stable_sort(reihenfolge, [this](std::size_t x, std::size_t y) {
        const TPlanzeile& a = zeilen[x];
        const TPlanzeile& b = zeilen[y];
        if (a.SchneidetStaebe() != b.SchneidetStaebe())
            return a.SchneidetStaebe();
        return a.rest < b.rest;
    });
    // Rows are moved only after the index sort is done, as its comparison reads them from zeilen.
    std::vector<TPlanzeile> sortiert;
    sortiert.reserve(zeilen.size());
    for (std::size_t i : reihenfolge)
        sortiert.push_back(std::move(zeilen[i]));
    zeilen = std::move(sortiert);
}

// b must belong to a job with the same lengths as the rows. Its candidates are dropped, and the
// bars follow the row order, so after a sort their positions need not match the row numbers.
void TErgebnisplan::Lade(TBearbeitung& b) const {
    TAuftrag* job = b.a;
    b.ClearHLOpt();
    b.ClearStaebe();
    for (const TPlanzeile& z : zeilen) {
        if (!z.SchneidetStaebe())
            continue;
        auto stab = std::make_unique<TStab>(job, z.hl, job->prodlaenge[z.hl]);
        stab->hl_maxanz = z.Staebe();
        for (int j = 1; j <= job->anzfixl; ++j)
            if (const int32_t teile = z.Teile(j); teile > 0)
                stab->AddFixLToStabMulti(j, teile, false);
        b.Staebe.push_back(std::move(stab));
    }
}

} // namespace kavozr
