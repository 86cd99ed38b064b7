#include "engine/Stab.h"

#include "engine/Rundung.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace kavozr {

namespace {

// One of the four ways a piece can lie on the bar. gespiegelt: turned over across the material
// width (offsets and angles change sign); gewendet: turned end for end (its ends swap).
struct Lage {
    char zeichen;
    bool gespiegelt;
    bool gewendet;
};
constexpr std::array<Lage, 4> AlleLagen{{
    {' ', false, false},
    {'|', true, false},
    {'-', true, true},
    {'+', false, true},
}};

void HaengeZahlAn(std::string& ziel, long long zahl) {
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    ziel.append(puffer, ende);
}

} // namespace

TStab::TStab(TAuftrag* Auftrag, int32_t hlidx, int32_t hllen)
    : a(Auftrag), hl_rest(hllen), hl_laenge(hllen), hl_idx(hlidx) {}

std::unique_ptr<TStab> TStab::CreateCopy(const TStab& hl) {
    auto kopie = std::make_unique<TStab>(hl.a, hl.hl_idx, hl.hl_laenge);
    kopie->hl_rest = hl.hl_rest;
    kopie->hl_maxanz = hl.hl_maxanz;
    kopie->fl_anz = hl.fl_anz;
    kopie->bewertung = hl.bewertung;
    return kopie;
}

void TStab::Assign(const TStab& quelle) {
    a = quelle.a;
    hl_idx = quelle.hl_idx;
    hl_laenge = quelle.hl_laenge;
    hl_rest = quelle.hl_rest;
    hl_maxanz = quelle.hl_maxanz;
    fl_anz = quelle.fl_anz;
}

bool TStab::Equal(const TStab& anderer) const {
    return hl_idx == anderer.hl_idx && hl_laenge == anderer.hl_laenge &&
           hl_rest == anderer.hl_rest &&
           std::equal(fl_anz.begin() + 1, fl_anz.end(), anderer.fl_anz.begin() + 1);
}

long double TStab::GetFixWinkel(int k, int which) const {
    const Tfixlaenge& eintrag = a->source_fixl.at(static_cast<size_t>(a->fixorigin[k]))
                                    .at(static_cast<size_t>(a->fixorigin_idx[k]));
    return which == 1 ? eintrag.winkel1 : eintrag.winkel2;
}

bool TStab::CheckWinkel(int32_t s, int32_t L, long double Ws, long double We, int32_t cur,
                        int64_t used) const {
    const auto imBereich = [this](long double winkel) {
        return winkel >= a->masch_minwinkel && winkel <= a->masch_maxwinkel;
    };
    const auto kollidiert = [this](int64_t rest, long double winkel) {
        return a->masch_colProcData != nullptr &&
               a->masch_colProcData->CalcCollision(static_cast<long double>(rest) / 100.0L,
                                                   a->ber_singlecutmatbreite, winkel);
    };
    if (s != cur && (!imBereich(Ws) || kollidiert(hl_laenge - used, Ws)))
        return false;
    return imBereich(We) && !kollidiert(hl_laenge - used - L, We);
}

void TStab::AddSawAnw(char letter, long double x) {
    if (!fl_sawanw.empty())
        fl_sawanw.push_back(';');
    fl_sawanw.push_back(letter);
    HaengeZahlAn(fl_sawanw, static_cast<long long>(RundeHalbGerade(x)));
}

void TStab::BerechneOptimalRest(bool /*mitAnweisungen*/) {
    fl_saworder.clear();
    fl_sawanw.clear();
    fl_sawcnt = 0;

    const bool quer = (a->profil_nr >= 1 && a->profil_nr <= 6) || a->profil_nr == 8;
    const bool plus = quer || (a->ber_defaultanordnung == 121 && a->profil_nr == 7);
    std::array<Lage, 4> lagen{};
    int anzLagen = 0;
    for (const Lage& lage : AlleLagen) {
        const bool erlaubt = lage.zeichen == ' ' || (lage.zeichen == '+' ? plus : quer);
        if (erlaubt)
            lagen[anzLagen++] = lage;
    }

    aInt_MaxIt rem = fl_anz;
    int64_t n = 0;
    for (int k = 1; k <= MaxIt; ++k)
        n += rem[k];
    int64_t used = 0;
    int32_t cur = 0;

    const auto& F = a->fixlaengen;
    const auto& A1 = a->fixaddwinkel1;
    const auto& A2 = a->fixaddwinkel2;
    const auto& K1 = a->fixaddskbwinkel1;
    const auto& K2 = a->fixaddskbwinkel2;

    while (n > 0) {
        int best = 0;
        int64_t bestd = 0;
        Lage orient = AlleLagen[0];
        for (int k = 1; k <= MaxIt; ++k) {
            if (rem[k] <= 0)
                continue;
            for (int l = 0; l < anzLagen; ++l) {
                const Lage& lage = lagen[l];
                const int32_t vz = lage.gespiegelt ? -1 : 1;
                const int32_t s = vz * (lage.gewendet ? A2[k] : A1[k]);
                const int64_t d = std::llabs(static_cast<int64_t>(s) - cur);
                const bool waehlbar =
                    best == 0 || d < bestd ||
                    (d == bestd && A1[k] == A2[k] && (lage.zeichen == ' ' || k != best));
                if (!waehlbar)
                    continue;
                int32_t L = lage.zeichen == '+' ? F[k] + A1[k] : F[k];
                if (s < cur)
                    L += cur - s;
                const long double Ws = vz * GetFixWinkel(k, lage.gewendet ? 2 : 1);
                const long double We = vz * GetFixWinkel(k, lage.gewendet ? 1 : 2);
                if (CheckWinkel(s, L, Ws, We, cur, used)) {
                    best = k;
                    bestd = d;
                    orient = lage;
                }
            }
        }
        if (best == 0) {
            hl_rest = -1;
            return;
        }
        const int k = best;
        const int32_t vz = orient.gespiegelt ? -1 : 1;
        const int32_t s = vz * (orient.gewendet ? A2[k] : A1[k]);
        const int32_t e = vz * (orient.gewendet ? A1[k] : A2[k]);
        const long double Ws = vz * GetFixWinkel(k, orient.gewendet ? 2 : 1);
        const long double We = vz * GetFixWinkel(k, orient.gewendet ? 1 : 2);
        const int32_t Ks = orient.gewendet ? K2[k] : K1[k];

        if (s < cur) {
            used += cur - s;
            AddSawAnw('V', cur - s);
        }
        if (s != cur) {
            ++fl_sawcnt;
            AddSawAnw('S', Ws);
        } else if (used == 0 && a->ber_asl != 0) {
            ++fl_sawcnt;
            AddSawAnw('S', 0);
        }
        if (!fl_saworder.empty())
            fl_saworder.push_back(';');
        fl_saworder.push_back(orient.zeichen);
        HaengeZahlAn(fl_saworder, k);

        // Turned over or turned end for end alone, the piece lies with its ends' offsets swapped
        // along the reference edge.
        const int32_t len = orient.gespiegelt != orient.gewendet ? F[k] - A1[k] + A2[k] : F[k];
        used += len + Ks;
        AddSawAnw('V', len + Ks);
        cur = e;

        const bool endetGenauAmStabende =
            n == 1 && cur == 0 && used == hl_laenge && a->ber_rsl == 0;
        if (!endetGenauAmStabende) {
            ++fl_sawcnt;
            AddSawAnw('S', We);
        }
        --rem[k];
        --n;
    }
    int64_t rest = hl_laenge - used;
    if (cur > 0)
        rest -= cur;
    hl_rest = static_cast<int32_t>(rest);
}

bool TStab::AddFixLToStab(int fixidx) {
    if (a->ber_usegehrung)
        return AddFixLToStabMulti(fixidx, 1, false);
    const int32_t r = hl_rest - a->fixlaengen[fixidx];
    if (r < 0)
        return false;
    ++fl_anz[fixidx];
    hl_rest = r;
    return true;
}

bool TStab::AddFixLToStabMulti(int fixidx, int fixanz, bool force) {
    const int32_t alterRest = hl_rest;
    const int32_t alteSchnitte = fl_sawcnt;
    std::string alteReihenfolge = fl_saworder;
    std::string alteAnweisungen = fl_sawanw;
    fl_anz[fixidx] += fixanz;
    BerechneOptimalRest(false);
    if (force || hl_rest >= 0)
        return true;
    fl_anz[fixidx] -= fixanz;
    hl_rest = alterRest;
    fl_sawcnt = alteSchnitte;
    fl_saworder = std::move(alteReihenfolge);
    fl_sawanw = std::move(alteAnweisungen);
    return false;
}

bool TStab::CheckFixlFit(int fixidx) {
    const int32_t alterRest = hl_rest;
    const int32_t alteSchnitte = fl_sawcnt;
    std::string alteReihenfolge = fl_saworder;
    std::string alteAnweisungen = fl_sawanw;
    ++fl_anz[fixidx];
    BerechneOptimalRest(false);
    const int32_t r = hl_rest;
    --fl_anz[fixidx];
    hl_rest = alterRest;
    fl_sawcnt = alteSchnitte;
    fl_saworder = std::move(alteReihenfolge);
    fl_sawanw = std::move(alteAnweisungen);
    return r >= 0;
}

TStabListe& StabPool() {
    static TStabListe pool;
    return pool;
}

std::unique_ptr<TStab> GetStab(TAuftrag* job, int32_t hlidx, int32_t hllen) {
    TStabListe& pool = StabPool();
    if (pool.empty())
        return std::make_unique<TStab>(job, hlidx, hllen);
    std::unique_ptr<TStab> stab = std::move(pool.back());
    pool.pop_back();
    stab->a = job;
    stab->hl_idx = hlidx;
    stab->hl_laenge = hllen;
    stab->hl_rest = hllen;
    stab->hl_maxanz = 0;
    stab->fl_anz.fill(0);
    return stab;
}

std::unique_ptr<TStab> GetStabCopy(const TStab& stab) {
    std::unique_ptr<TStab> kopie = GetStab(stab.a, stab.hl_idx, stab.hl_laenge);
    kopie->Assign(stab);
    return kopie;
}

void ReleaseStab(std::unique_ptr<TStab> stab) {
    StabPool().push_back(std::move(stab));
}

void ClearStabPool() {
    StabPool().clear();
}

} // namespace kavozr
