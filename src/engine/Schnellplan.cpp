#include "engine/Schnellplan.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kavozr {

namespace {

// The rules a pattern keeps besides its layout, counted while one bar is filled as the
// combination search counts them: at most maxLaengen finished lengths per bar, and at most
// ablagen lengths that need an output tray (begun and not finished after the bar, or begun by
// it).
class TStabregeln {
public:
    TStabregeln(int maxLaengen, int ablagen, int begonnen)
        : maxLaengen(maxLaengen), ablagen(ablagen), belegt(begonnen) {}

    // Whether a first piece of a finished length may go onto the bar; neu: none of it is
    // planned yet.
    bool darfBeginnen(bool neu) const { return laengen < maxLaengen && (!neu || belegt < ablagen); }
    void beginne(bool neu) {
        ++laengen;
        belegt += neu ? 1 : 0;
    }
    // A length begun on earlier bars and finished by this one frees its tray.
    void vollende() { --belegt; }

private:
    int maxLaengen, ablagen, laengen = 0, belegt;
};

class TSchnellplaner {
public:
    explicit TSchnellplaner(const TBearbeitung& basis)
        : a(*basis.a), plan(TBearbeitung::CreateCopy(basis, true, false)), rest(plan->fl_rest),
          lager(plan->hl_rest) {
        const int anzfixl = std::clamp(a.anzfixl, 0, MaxIt);
        for (int i = 1; i <= anzfixl; ++i) {
            fuss[i] = Fussabdruck(a, i);
            kleinst[i] = KleinsterFussabdruck(a, i);
            if (rest[i] > 0)
                offen.push_back(i);
        }
        std::stable_sort(offen.begin(), offen.end(),
                         [this](int x, int y) { return fuss[x] > fuss[y]; });
        const int n = a.ber_kbisitemindex + 1;
        maxLaengen = a.anzfixl > n ? std::max(n, 1) : MaxIt;
        nurVolle = a.anzfixl <= n;
        ablagen = a.ber_ablageplaetze + 1;
    }

    std::unique_ptr<TBearbeitung> plane() {
        while (!offen.empty()) {
            const int h = waehleLager();
            if (h == 0)
                break;
            std::unique_ptr<TStab> stab = fuelle(h);
            if (stab->hl_rest == stab->hl_laenge || !istVoll(*stab)) {
                gesperrt[h] = true; // the layout holds none of what the estimate promised
            } else {
                nimm(std::move(stab));
                gesperrt.fill(false); // the trays a bar may begin have changed
            }
        }
        plan->FillSummen();
        return std::move(plan);
    }

private:
    bool istNeu(int i) const { return rest[i] == a.fixORGanzahlen[i]; }

    TStabregeln regeln() const {
        const auto begonnen =
            std::count_if(offen.begin(), offen.end(), [this](int i) { return !istNeu(i); });
        return {maxLaengen, ablagen, static_cast<int>(begonnen)};
    }

    // The remnant a bar of stock length h keeps when filled longest piece first by the
    // footprints (exact on square cuts, no shared cut with miter); -1 when nothing may fit.
    int64_t schaetzeRest(int h) const {
        int64_t frei = a.prodlaenge[h];
        bool etwas = false;
        TStabregeln r = regeln();
        for (const int i : offen) {
            const int64_t f = fuss[i];
            const bool neu = istNeu(i);
            // With miter a piece whose footprint is too long may still fit by a shared cut.
            if (kleinst[i] > frei || !r.darfBeginnen(neu))
                continue;
            const int64_t k =
                f > frei ? 1 : (f > 0 ? std::min<int64_t>(rest[i], frei / f) : rest[i]);
            r.beginne(neu);
            if (!neu && k == rest[i])
                r.vollende();
            frei -= std::min(frei, k * f);
            etwas = true;
        }
        return etwas ? frei : -1;
    }

    // Priority stock while any of it holds a missing piece; among the candidates the stock
    // length whose bar keeps the least remnant. 0: none holds anything.
    int waehleLager() const {
        int beste[2] = {0, 0};
        int64_t besterRest[2] = {0, 0};
        for (int h = 1; h <= a.anzprodl; ++h) {
            if (lager[h] <= 0 || gesperrt[h])
                continue;
            const int64_t r = schaetzeRest(h);
            const int p = a.prodprioritaeten[h] ? 1 : 0;
            if (r >= 0 && (beste[p] == 0 || r < besterRest[p])) {
                beste[p] = h;
                besterRest[p] = r;
            }
        }
        return beste[1] != 0 ? beste[1] : beste[0];
    }

    // One bar of stock length h through the layout, longest piece first, as many of each as
    // fit; with miter shared cuts may make room for more than the estimate.
    std::unique_ptr<TStab> fuelle(int h) const {
        auto stab = std::make_unique<TStab>(&a, h, a.prodlaenge[h]);
        TStabregeln r = regeln();
        for (const int i : offen) {
            const bool neu = istNeu(i);
            if (kleinst[i] > stab->hl_rest || !r.darfBeginnen(neu))
                continue;
            while (stab->fl_anz[i] < rest[i] && stab->AddFixLToStab(i)) {
            }
            if (stab->fl_anz[i] == 0)
                continue;
            r.beginne(neu);
            if (!neu && stab->fl_anz[i] == rest[i])
                r.vollende();
        }
        return stab;
    }

    // With "Kürzen bis" at its last entry the combination search takes only bars with no room
    // left for a missing piece; a bar the other rules keep from filling is no pattern then.
    bool istVoll(TStab& stab) const {
        if (!nurVolle)
            return true;
        for (const int i : offen) {
            if (stab.fl_anz[i] >= rest[i])
                continue;
            if (a.ber_usegehrung ? stab.CheckFixlFit(i) : a.fixlaengen[i] < stab.hl_rest)
                return false;
        }
        return true;
    }

    // Takes the pattern for as many bars as are left and as no length gets more pieces than
    // are missing.
    void nimm(std::unique_ptr<TStab> stab) {
        int32_t m = lager[stab->hl_idx];
        for (const int i : offen)
            if (stab->fl_anz[i] > 0)
                m = std::min(m, rest[i] / stab->fl_anz[i]);
        stab->hl_maxanz = m;
        lager[stab->hl_idx] -= m;
        for (const int i : offen)
            rest[i] -= m * stab->fl_anz[i];
        std::erase_if(offen, [this](int i) { return rest[i] <= 0; });
        plan->Staebe.push_back(std::move(stab));
    }

    TAuftrag& a;
    std::unique_ptr<TBearbeitung> plan;
    aInt_MaxIt rest;  // pieces missing per finished length
    aInt_MaxIt lager; // bars left per stock length
    aHundertstel_MaxIt fuss{}, kleinst{};
    aBool_MaxIt gesperrt{};
    std::vector<int> offen; // finished lengths still missing, longest footprint first
    int maxLaengen = MaxIt, ablagen = 1;
    bool nurVolle = false;
};

} // namespace

std::unique_ptr<TBearbeitung> Schnellplan(const TBearbeitung& basis) {
    return TSchnellplaner(basis).plane();
}

} // namespace kavozr
