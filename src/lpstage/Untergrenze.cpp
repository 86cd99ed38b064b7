#include "lpstage/Untergrenze.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>

namespace kavozr {

namespace {

constexpr int64_t MaxSchritte = 2'000'000;

// Bars of one kind: usable length, physical length, bars at most.
struct TSorte {
    int64_t laenge, kosten;
    int32_t anzahl;
};

// The least physical length of whole bars whose usable lengths reach ziel; none when the
// search runs too long.
class TAufzaehlung {
public:
    TAufzaehlung(std::vector<TSorte> staebe, int64_t ziel)
        : fStaebe(std::move(staebe)), fZiel(ziel) {}

    std::optional<int64_t> Kleinste() {
        Suche(0, 0, 0);
        if (fSchritte > MaxSchritte)
            return std::nullopt;
        return fBeste;
    }

private:
    void Suche(size_t i, int64_t summe, int64_t kosten) {
        if (++fSchritte > MaxSchritte || (fBeste && kosten >= *fBeste))
            return;
        if (summe >= fZiel) {
            fBeste = kosten;
            return;
        }
        if (i == fStaebe.size())
            return;
        const TSorte& s = fStaebe[i];
        const int64_t noetig = (fZiel - summe + s.laenge - 1) / s.laenge;
        for (int64_t n = std::min<int64_t>(s.anzahl, noetig); n >= 0; --n)
            Suche(i + 1, summe + n * s.laenge, kosten + n * s.kosten);
    }

    std::vector<TSorte> fStaebe;
    int64_t fZiel;
    std::optional<int64_t> fBeste;
    int64_t fSchritte = 0;
};

// The bars with room, kinds alike merged, longest first.
std::vector<TSorte> Sorten(const std::vector<TStabvorrat>& staebe) {
    std::map<std::pair<int64_t, int64_t>, int32_t, std::greater<>> zusammen;
    for (const TStabvorrat& s : staebe)
        if (s.nutzbar > 0 && s.anzahl > 0)
            zusammen[{s.nutzbar, s.physisch}] += s.anzahl;
    std::vector<TSorte> sorten;
    for (const auto& [laengen, anzahl] : zusammen)
        sorten.push_back({laengen.first, laengen.second, anzahl});
    return sorten;
}

// What fractions of bars could make at least, the cheapest usable length first.
int64_t Bruchteilgrenze(std::vector<TSorte> sorten, int64_t ziel) {
    std::sort(sorten.begin(), sorten.end(), [](const TSorte& x, const TSorte& y) {
        return static_cast<long double>(x.kosten) * y.laenge <
               static_cast<long double>(y.kosten) * x.laenge;
    });
    long double kosten = 0;
    int64_t offen = ziel;
    for (const TSorte& s : sorten) {
        const int64_t n = std::min<int64_t>(s.anzahl, offen / s.laenge);
        kosten += static_cast<long double>(n) * s.kosten;
        offen -= n * s.laenge;
        if (n < s.anzahl) {
            kosten += static_cast<long double>(offen) * s.kosten / s.laenge;
            offen = 0;
            break;
        }
    }
    return static_cast<int64_t>(std::floor(kosten));
}

} // namespace

int64_t KleinsteStabsumme(std::vector<std::pair<int64_t, int32_t>> staebe, int64_t ziel) {
    std::vector<TStabvorrat> vorrat;
    int64_t teiler = 0;
    for (const auto& [laenge, anzahl] : staebe) {
        vorrat.push_back({laenge, laenge, anzahl});
        if (laenge > 0 && anzahl > 0)
            teiler = std::gcd(teiler, laenge);
    }
    if (ziel <= 0 || teiler == 0)
        return std::max<int64_t>(ziel, 0);
    const auto beste = TAufzaehlung(Sorten(vorrat), ziel).Kleinste();
    // No sum reaches ziel: the stock cannot cover it, so ziel itself is as good a bound.
    return beste.value_or((ziel + teiler - 1) / teiler * teiler);
}

int64_t KleinsterVerbrauch(std::vector<TStabvorrat> staebe, int64_t ziel) {
    const std::vector<TSorte> sorten = Sorten(staebe);
    if (ziel <= 0 || sorten.empty())
        return 0;
    // Where the search runs too long, or no plan exists as the stock is too little, what
    // fractions of bars make.
    return TAufzaehlung(sorten, ziel).Kleinste().value_or(Bruchteilgrenze(sorten, ziel));
}

long double UntergrenzeLagerlaenge(const TAuftrag& job) {
    std::vector<TStabvorrat> staebe;
    for (int h = 1; h <= job.anzprodl; ++h)
        staebe.push_back({job.prodlaenge[h], job.prodOrglaenge[h], job.prodORGanzahlen[h]});
    return static_cast<long double>(KleinsterVerbrauch(
        std::move(staebe), static_cast<int64_t>(std::ceil(job.untergrenze - 1e-9L))));
}

bool IstBewiesenOptimal(const TAuftrag& job, const TBearbeitung& plan,
                        long double untergrenzeLagerlaenge) {
    if (!plan.tot_komplett || job.untergrenze < 0)
        return false;
    long double verbrauch = 0;
    for (const auto& stab : plan.Staebe)
        verbrauch += static_cast<long double>(stab->hl_maxanz) * job.prodOrglaenge[stab->hl_idx];
    return verbrauch <= untergrenzeLagerlaenge;
}

} // namespace kavozr
