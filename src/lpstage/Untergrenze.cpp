#include "lpstage/Untergrenze.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>

namespace kavozr {

namespace {

constexpr int64_t MaxSchritte = 2'000'000;

class TAufzaehlung {
public:
    TAufzaehlung(std::vector<std::pair<int64_t, int32_t>> staebe, int64_t ziel)
        : fStaebe(std::move(staebe)), fZiel(ziel) {}

    std::optional<int64_t> Kleinste() {
        Suche(0, 0);
        if (fSchritte > MaxSchritte)
            return std::nullopt;
        return fBeste;
    }

private:
    void Suche(size_t i, int64_t summe) {
        if (++fSchritte > MaxSchritte || (fBeste && summe >= *fBeste))
            return;
        if (summe >= fZiel) {
            fBeste = summe;
            return;
        }
        if (i == fStaebe.size())
            return;
        const auto [laenge, anzahl] = fStaebe[i];
        const int64_t noetig = (fZiel - summe + laenge - 1) / laenge;
        for (int64_t n = std::min<int64_t>(anzahl, noetig); n >= 0; --n)
            Suche(i + 1, summe + n * laenge);
    }

    std::vector<std::pair<int64_t, int32_t>> fStaebe;
    int64_t fZiel;
    std::optional<int64_t> fBeste;
    int64_t fSchritte = 0;
};

} // namespace

int64_t KleinsteStabsumme(std::vector<std::pair<int64_t, int32_t>> staebe, int64_t ziel) {
    std::map<int64_t, int32_t, std::greater<>> zusammen;
    int64_t teiler = 0;
    for (const auto& [laenge, anzahl] : staebe)
        if (laenge > 0 && anzahl > 0) {
            zusammen[laenge] += anzahl;
            teiler = std::gcd(teiler, laenge);
        }
    if (ziel <= 0 || teiler == 0)
        return std::max<int64_t>(ziel, 0);
    const auto beste =
        TAufzaehlung({zusammen.begin(), zusammen.end()}, ziel).Kleinste();
    // No sum reaches ziel: the stock cannot cover it, so ziel itself is as good a bound.
    return beste.value_or((ziel + teiler - 1) / teiler * teiler);
}

long double UntergrenzeLagerlaenge(const TAuftrag& job) {
    Hundertstel laengste = 0;
    std::vector<std::pair<int64_t, int32_t>> staebe;
    for (int i = 1; i <= job.anzprodl; ++i) {
        laengste = std::max(laengste, job.prodlaenge[i]);
        staebe.emplace_back(job.prodOrglaenge[i], job.prodORGanzahlen[i]);
    }
    if (laengste <= 0)
        return job.untergrenze;
    const long double anzahl = std::ceil(job.untergrenze / laengste - 1e-9L);
    const long double grenze = job.untergrenze + anzahl * (job.prodOrglaenge[1] - job.prodlaenge[1]);
    return static_cast<long double>(
        KleinsteStabsumme(std::move(staebe), static_cast<int64_t>(std::ceil(grenze - 1e-9L))));
}

} // namespace kavozr
