#include "engine/Stab.h"

#include "base/Hundertstel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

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

// Pieces are only ever added for finished lengths of the job, and patterns from the pool start
// with all counts 0, so counts beyond anzfixl are 0 and need not be read.
int AnzFixlaengen(const TAuftrag* a) {
    return a != nullptr ? std::clamp(a->anzfixl, 0, MaxIt) : MaxIt;
}

// A finished length present in the pattern with what the layout reads of it.
struct Teil {
    int32_t k;
    Hundertstel F, A1, A2, K1, K2;
    int32_t rem;
    // Per allowed orientation l: bit 2l set when its start angle lies in the saw's range,
    // bit 2l + 1 when its end angle does.
    uint8_t imBereich;
    long double w1, w2;
};

Hundertstel Anfangsversatz(const Teil& t, const Lage& l) {
    return (l.gespiegelt ? -1 : 1) * (l.gewendet ? t.A2 : t.A1);
}
Hundertstel Endversatz(const Teil& t, const Lage& l) {
    return (l.gespiegelt ? -1 : 1) * (l.gewendet ? t.A1 : t.A2);
}
long double Anfangswinkel(const Teil& t, const Lage& l) {
    return (l.gespiegelt ? -1 : 1) * (l.gewendet ? t.w2 : t.w1);
}
long double Endwinkel(const Teil& t, const Lage& l) {
    return (l.gespiegelt ? -1 : 1) * (l.gewendet ? t.w1 : t.w2);
}

// How far the layout moves on along the bar for a piece laid in l from where it starts: its
// length plus the extra kerf of its first cut. Turned over or turned end for end alone, the piece
// lies with its ends' offsets swapped along the reference edge.
Hundertstel Vorschub(const Teil& t, const Lage& l) {
    const Hundertstel len = l.gespiegelt != l.gewendet ? t.F - t.A1 + t.A2 : t.F;
    return len + (l.gewendet ? t.K2 : t.K1);
}

// Profiles whose cross-section looks the same turned over across the material width.
bool Umdrehbar(Profilart profil) {
    switch (profil) {
    case Profilart::Rundstahl:
    case Profilart::Vierkantstahl:
    case Profilart::Rundrohr:
    case Profilart::Vierkantrohr:
    case Profilart::Sechskant:
    case Profilart::Sechskantrohr:
    case Profilart::DoppelTTraeger:
        return true;
    default:
        return false;
    }
}

// The orientations the profile allows, in the order the layout tries them.
int ErlaubteLagen(const TAuftrag& a, std::array<Lage, 4>& lagen) {
    const bool umdrehbar = Umdrehbar(a.profil_nr);
    const bool wendbar = umdrehbar || (a.ber_defaultanordnung == Anordnungscode::Liegend &&
                                       a.profil_nr == Profilart::UProfil);
    int anz = 0;
    for (const Lage& lage : AlleLagen)
        if (lage.zeichen == ' ' || (lage.zeichen == '+' ? wendbar : umdrehbar))
            lagen[anz++] = lage;
    return anz;
}

bool ImWinkelbereich(const TAuftrag& a, long double winkel) {
    return winkel >= a.masch_minwinkel && winkel <= a.masch_maxwinkel;
}

long double FixWinkel(const TAuftrag& a, int k, int which) {
    const Tfixlaenge& eintrag = a.source_fixl.at(static_cast<size_t>(a.fixorigin[k]))
                                    .at(static_cast<size_t>(a.fixorigin_idx[k]));
    return which == 1 ? eintrag.winkel1 : eintrag.winkel2;
}

Teil TeilAus(const TAuftrag& a, int k, int32_t anzahl, const std::array<Lage, 4>& lagen,
             int anzLagen) {
    Teil teil{k,
              a.fixlaengen[k],
              a.fixaddwinkel1[k],
              a.fixaddwinkel2[k],
              a.fixaddskbwinkel1[k],
              a.fixaddskbwinkel2[k],
              anzahl,
              0,
              FixWinkel(a, k, 1),
              FixWinkel(a, k, 2)};
    for (int l = 0; l < anzLagen; ++l)
        teil.imBereich |= (ImWinkelbereich(a, Anfangswinkel(teil, lagen[l])) << (2 * l)) |
                          (ImWinkelbereich(a, Endwinkel(teil, lagen[l])) << (2 * l + 1));
    return teil;
}

void HaengeZahlAn(std::string& ziel, long long zahl) {
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    ziel.append(puffer, ende);
}

} // namespace

TStab::TStab(TAuftrag* Auftrag, int32_t hlidx, Hundertstel hllen)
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
    const int bis = a == quelle.a ? AnzFixlaengen(a) : MaxIt;
    std::copy_n(quelle.fl_anz.begin() + 1, bis, fl_anz.begin() + 1);
    a = quelle.a;
    hl_idx = quelle.hl_idx;
    hl_laenge = quelle.hl_laenge;
    hl_rest = quelle.hl_rest;
    hl_maxanz = quelle.hl_maxanz;
}

bool TStab::Equal(const TStab& anderer) const {
    if (hl_idx != anderer.hl_idx || hl_laenge != anderer.hl_laenge || hl_rest != anderer.hl_rest)
        return false;
    const int bis = a == anderer.a ? AnzFixlaengen(a) : MaxIt;
    return std::equal(fl_anz.begin() + 1, fl_anz.begin() + 1 + bis, anderer.fl_anz.begin() + 1);
}

long double TStab::GetFixWinkel(int k, int which) const {
    return FixWinkel(*a, k, which);
}

TTeillage Teillage(const TAuftrag& a, int k, char lage) {
    std::array<Lage, 4> lagen{};
    const int anzLagen = ErlaubteLagen(a, lagen);
    const Teil teil = TeilAus(a, k, 1, lagen, anzLagen);
    const auto gefunden = std::find_if(AlleLagen.begin(), AlleLagen.end(),
                                       [lage](const Lage& l) { return l.zeichen == lage; });
    const Lage& l = gefunden != AlleLagen.end() ? *gefunden : AlleLagen[0];
    return {Anfangsversatz(teil, l), Endversatz(teil, l), Anfangswinkel(teil, l),
            Endwinkel(teil, l), l.gewendet ? teil.K2 : teil.K1};
}

Hundertstel Fussabdruck(const TAuftrag& a, int k) {
    std::array<Lage, 4> lagen{};
    const int anzLagen = ErlaubteLagen(a, lagen);
    const Teil teil = TeilAus(a, k, 1, lagen, anzLagen);
    // A piece may have to reach back under the previous one's end (a start offset below 0)
    // and may leave its end offset to the bar's remnant; whatever the greedy layout chooses,
    // the piece never costs more than its dearest orientation with both.
    Hundertstel groesster = 0;
    for (int l = 0; l < anzLagen; ++l)
        groesster = std::max(groesster, std::max(0, -Anfangsversatz(teil, lagen[l])) +
                                            Vorschub(teil, lagen[l]) +
                                            std::max(0, Endversatz(teil, lagen[l])));
    return groesster;
}

Hundertstel KleinsterFussabdruck(const TAuftrag& a, int k) {
    std::array<Lage, 4> lagen{};
    const int anzLagen = ErlaubteLagen(a, lagen);
    const Teil teil = TeilAus(a, k, 1, lagen, anzLagen);
    int64_t doppelt = std::numeric_limits<int64_t>::max();
    for (int l = 0; l < anzLagen; ++l)
        doppelt = std::min<int64_t>(doppelt, 2 * int64_t{Vorschub(teil, lagen[l])} +
                                                 Endversatz(teil, lagen[l]) -
                                                 Anfangsversatz(teil, lagen[l]));
    // A valid piece has length on both edges; on any other it still takes some length, as
    // the knapsack leaves out sizes of 0 or below.
    return static_cast<Hundertstel>(std::max<int64_t>(1, doppelt / 2));
}

bool TStab::CheckWinkel(Hundertstel s, Hundertstel L, long double Ws, long double We,
                        Hundertstel cur, int64_t used) const {
    const auto imBereich = [this](long double winkel) { return ImWinkelbereich(*a, winkel); };
    const auto kollidiert = [this](int64_t rest, long double winkel) {
        return a->masch_colProcData != nullptr &&
               a->masch_colProcData->CalcCollision(InMillimeter(rest), a->ber_singlecutmatbreite,
                                                   winkel);
    };
    if (s != cur && (!imBereich(Ws) || kollidiert(hl_laenge - used, Ws)))
        return false;
    return imBereich(We) && !kollidiert(hl_laenge - used - L, We);
}

void TStab::AddSawAnw(char letter, long double x) {
    if (!fl_sawanw.empty())
        fl_sawanw.push_back(';');
    fl_sawanw.push_back(letter);
    // In the default rounding mode llrint rounds halves to even like nearbyint, without the
    // costly save and restore of the floating-point environment that nearbyint needs.
    HaengeZahlAn(fl_sawanw, std::llrint(x));
}

void TStab::BerechneOptimalRest(bool mitAnweisungen) {
    if (mitAnweisungen) {
        fl_saworder.clear();
        fl_sawanw.clear();
    }
    fl_sawcnt = 0;
    const auto anweisung = [&](char letter, long double x) {
        if (mitAnweisungen)
            AddSawAnw(letter, x);
    };

    std::array<Lage, 4> lagen{};
    const int anzLagen = ErlaubteLagen(*a, lagen);

    // Only the finished lengths present are scanned for each piece, in engine order.
    std::array<Teil, MaxIt> teile;
    int anzTeile = 0;
    int64_t n = 0;
    for (int k = 1, bis = AnzFixlaengen(a); k <= bis; ++k) {
        n += fl_anz[k];
        if (fl_anz[k] <= 0)
            continue;
        teile[anzTeile++] = TeilAus(*a, k, fl_anz[k], lagen, anzLagen);
    }
    // Without a collision test the placement test depends on the angles alone.
    const bool mitKollisionspruefung = a->masch_colProcData != nullptr;
    const Hundertstel schnittkanal = HundertstelAbgeschnitten(a->ber_skb);
    int64_t used = 0;
    Hundertstel cur = 0;

    while (n > 0) {
        Teil* best = nullptr;
        int64_t bestd = 0;
        Lage orient = AlleLagen[0];
        for (int t = 0; t < anzTeile; ++t) {
            Teil& teil = teile[t];
            if (teil.rem <= 0)
                continue;
            for (int l = 0; l < anzLagen; ++l) {
                const Lage& lage = lagen[l];
                const Hundertstel s = Anfangsversatz(teil, lage);
                const int64_t d = std::llabs(static_cast<int64_t>(s) - cur);
                const bool waehlbar = best == nullptr || d < bestd ||
                                      (d == bestd && teil.A1 == teil.A2 &&
                                       (lage.zeichen == ' ' || teil.k != best->k));
                if (!waehlbar)
                    continue;
                bool passt;
                if (mitKollisionspruefung) {
                    Hundertstel L = lage.zeichen == '+' ? teil.F + teil.A1 : teil.F;
                    if (s < cur)
                        L += cur - s;
                    passt = CheckWinkel(s, L, Anfangswinkel(teil, lage), Endwinkel(teil, lage), cur,
                                        used);
                } else {
                    passt = (s == cur || (teil.imBereich >> (2 * l) & 1)) &&
                            (teil.imBereich >> (2 * l + 1) & 1);
                }
                if (passt) {
                    best = &teil;
                    bestd = d;
                    orient = lage;
                }
            }
        }
        if (best == nullptr) {
            hl_rest = -1;
            return;
        }
        const Teil& teil = *best;
        const Hundertstel s = Anfangsversatz(teil, orient);

        if (s < cur) {
            used += cur - s;
            anweisung('V', cur - s);
        }
        if (s != cur) {
            ++fl_sawcnt;
            anweisung('S', Anfangswinkel(teil, orient));
        } else if (used == 0 && a->ber_asl != 0) {
            ++fl_sawcnt;
            anweisung('S', 0);
        }
        if (mitAnweisungen) {
            if (!fl_saworder.empty())
                fl_saworder.push_back(';');
            fl_saworder.push_back(orient.zeichen);
            HaengeZahlAn(fl_saworder, teil.k);
        }

        const Hundertstel vorschub = Vorschub(teil, orient);
        used += vorschub;
        anweisung('V', vorschub);
        cur = Endversatz(teil, orient);

        // The feed holds the piece and its kerf; only a piece that itself ends at the usable
        // end needs no end cut.
        const bool endetGenauAmStabende =
            n == 1 && cur == 0 && used - schnittkanal == hl_laenge && a->ber_rsl == 0;
        if (!endetGenauAmStabende) {
            ++fl_sawcnt;
            anweisung('S', Endwinkel(teil, orient));
        }
        --best->rem;
        --n;
    }
    int64_t rest = hl_laenge - used;
    if (cur > 0)
        rest -= cur;
    // Forced counts typed by hand can overfill the bar by more than 32 bits hold.
    hl_rest = static_cast<int32_t>(std::max<int64_t>(rest, std::numeric_limits<int32_t>::min()));
}

bool TStab::AddFixLToStab(int fixidx) {
    // Square pieces fit by length alone only on a saw that cuts square; on one whose angle
    // range leaves out 0 degrees the layout refuses them.
    if (a->ber_usegehrung || !ImWinkelbereich(*a, 0))
        return AddFixLToStabMulti(fixidx, 1, false);
    const Hundertstel r = hl_rest - a->fixlaengen[fixidx];
    if (r < 0)
        return false;
    ++fl_anz[fixidx];
    hl_rest = r;
    return true;
}

// The add and fit tests never build the instruction strings: callers of a tentative pattern
// read only its remnant and cut count, and every plan rebuilds the strings of its patterns.
bool TStab::AddFixLToStabMulti(int fixidx, int fixanz, bool force) {
    const int32_t alterRest = hl_rest;
    const int32_t alteSchnitte = fl_sawcnt;
    fl_anz[fixidx] += fixanz;
    BerechneOptimalRest(false);
    if (force || hl_rest >= 0)
        return true;
    fl_anz[fixidx] -= fixanz;
    hl_rest = alterRest;
    fl_sawcnt = alteSchnitte;
    return false;
}

bool TStab::CheckFixlFit(int fixidx) {
    const int32_t alterRest = hl_rest;
    const int32_t alteSchnitte = fl_sawcnt;
    ++fl_anz[fixidx];
    BerechneOptimalRest(false);
    const int32_t r = hl_rest;
    --fl_anz[fixidx];
    hl_rest = alterRest;
    fl_sawcnt = alteSchnitte;
    return r >= 0;
}

TStabListe& StabPool() {
    thread_local TStabListe pool;
    return pool;
}

std::unique_ptr<TStab> GetStab(TAuftrag* job, int32_t hlidx, Hundertstel hllen) {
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
