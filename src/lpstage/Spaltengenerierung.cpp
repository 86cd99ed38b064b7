#include "lpstage/Spaltengenerierung.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace kavozr {

namespace {

// An artificial column costs more than any bar.
constexpr double Kunstkosten = 1e3;
// Priority stock is a little cheaper, so that among plans of equal length the LP takes it.
constexpr double Prioritaetsrabatt = 1e-5;
constexpr double Toleranz = 1e-9;
// Patterns a pricing round adds beside its best one, per stock length, on models of so many
// stock lengths at most: on more, the best ones of all lengths are enough for a round.
constexpr int MaxVerwandte = 4;
constexpr size_t MaxVerwandteLager = 8;
// Stock lengths of each kind (priority stock or not) that get start patterns, the longest.
constexpr size_t StartLager = 4;

Hundertstel laengste(const TZuschnittmodell& m) {
    Hundertstel l = 0;
    for (const TLagersorte& s : m.lager)
        l = std::max(l, s.laenge);
    return l;
}

// Stock to open bars from, in this order: entry of the model, bars at most.
using TQuellen = std::vector<std::pair<size_t, int64_t>>;

// The demand packed on bars of the quellen, longest pieces first, each length into the first
// bars with room (and, with a limit of lengths per bar, with a length to spare), as many as
// fit; a new bar from the first source with bars left and room for a piece.
std::vector<TMuster> ErstePassung(const TZuschnittmodell& m, TQuellen quellen) {
    struct TOffen {
        TMuster muster;
        int64_t frei;
        int sorten = 0;
    };
    std::vector<size_t> reihe(m.sorten.size());
    std::iota(reihe.begin(), reihe.end(), size_t{0});
    std::stable_sort(reihe.begin(), reihe.end(), [&m](size_t x, size_t y) {
        return m.sorten[x].fussabdruck > m.sorten[y].fussabdruck;
    });
    std::vector<TOffen> staebe;
    for (const size_t k : reihe) {
        const int64_t fuss = m.sorten[k].fussabdruck;
        int32_t offen = m.sorten[k].bedarf;
        const auto lege = [&](TOffen& stab) {
            if (m.maxSorten > 0 && stab.sorten >= m.maxSorten)
                return;
            const auto n = static_cast<int32_t>(std::min<int64_t>(offen, stab.frei / fuss));
            if (n <= 0)
                return;
            stab.muster.anzahl[k] += n;
            stab.frei -= n * fuss;
            stab.sorten += 1;
            offen -= n;
        };
        for (TOffen& stab : staebe)
            if (offen > 0)
                lege(stab);
        for (auto& [l, bars] : quellen)
            for (; offen > 0 && bars > 0 && fuss <= m.lager[l].laenge; --bars) {
                staebe.push_back(
                    {TMuster{l, std::vector<int32_t>(m.sorten.size(), 0)}, m.lager[l].laenge});
                lege(staebe.back());
            }
    }
    std::vector<TMuster> muster;
    for (TOffen& stab : staebe)
        muster.push_back(std::move(stab.muster));
    return muster;
}

// The stock entries, priority stock first, each kind longest first.
std::vector<size_t> Bestandsreihe(const TZuschnittmodell& m) {
    std::vector<size_t> reihe(m.lager.size());
    std::iota(reihe.begin(), reihe.end(), size_t{0});
    std::stable_sort(reihe.begin(), reihe.end(), [&m](size_t x, size_t y) {
        const TLagersorte &a = m.lager[x], &b = m.lager[y];
        return a.prio != b.prio ? a.prio : a.laenge > b.laenge;
    });
    return reihe;
}

// The stock entries that get start patterns, in the model's order: the longest few of normal
// and of priority stock. Pricing finds the patterns of the others; starting every stock
// length would give the LP sorten times lager columns before its first solve.
std::vector<size_t> Startlager(const TZuschnittmodell& m) {
    const std::vector<size_t> reihe = Bestandsreihe(m);
    std::vector<size_t> gewaehlt;
    size_t normal = 0, prio = 0;
    for (const size_t l : reihe)
        if (++(m.lager[l].prio ? prio : normal) <= StartLager)
            gewaehlt.push_back(l);
    std::sort(gewaehlt.begin(), gewaehlt.end());
    return gewaehlt;
}

} // namespace

TSpaltengenerierung::TSpaltengenerierung(const TZuschnittmodell& modell,
                                         std::function<bool()> abbrechen,
                                         std::function<bool(double, double)> genugGenau,
                                         std::function<bool()> halt)
    : fModell(modell), fAbbrechen(std::move(abbrechen)), fGenugGenau(std::move(genugGenau)),
      fHalt(std::move(halt)), fLaengste(laengste(modell)),
      fMaster(static_cast<int>(modell.sorten.size()), static_cast<int>(modell.lager.size()),
              Kunstkosten) {
    fMuster.resize(modell.sorten.size());
    for (const TSorte& s : modell.sorten)
        fBedarf.push_back(s.bedarf);
    for (const TLagersorte& l : modell.lager)
        fVorrat.push_back(l.vorrat);
    for (size_t k = 0; k < fBedarf.size(); ++k)
        fMaster.SetzeBedarf(static_cast<int>(k), fBedarf[k]);
    for (size_t l = 0; l < fVorrat.size(); ++l)
        fMaster.SetzeVorrat(static_cast<int>(l), fVorrat[l]);
    // A start: as many pieces of one length as a bar holds, on the start stock lengths, and
    // the bars of a first-fit packing. A start near a good plan spares many pricing rounds.
    const std::vector<size_t> start = Startlager(modell);
    for (const size_t l : start) {
        for (size_t k = 0; k < modell.sorten.size(); ++k) {
            TMuster m{l, std::vector<int32_t>(modell.sorten.size(), 0)};
            m.anzahl[k] = std::min<int32_t>(fBedarf[k], modell.lager[l].laenge /
                                                            modell.sorten[k].fussabdruck);
            if (m.anzahl[k] > 0)
                NimmAuf(std::move(m));
        }
        for (TMuster& m : ErstePassung(modell, {{l, std::numeric_limits<int64_t>::max()}}))
            NimmAuf(std::move(m));
    }
    // Where the start lengths' bars may not cover the demand, a first-fit packing on the bars
    // on hand covers what it can, so that the first solves need few artificial columns.
    if (start.size() < modell.lager.size())
        for (TMuster& m : ErstePassungAufVorrat(modell))
            NimmAuf(std::move(m));
}

std::vector<TMuster> ErstePassungAufVorrat(const TZuschnittmodell& modell) {
    TQuellen quellen;
    for (const size_t l : Bestandsreihe(modell))
        quellen.emplace_back(l, modell.lager[l].vorrat);
    return ErstePassung(modell, std::move(quellen));
}

double TSpaltengenerierung::Kosten(size_t l) const {
    const TLagersorte& s = fModell.lager[l];
    return static_cast<double>(s.laenge) / fLaengste * (s.prio ? 1 - Prioritaetsrabatt : 1);
}

void TSpaltengenerierung::NimmAuf(TMuster muster) {
    if (!fBekannt.insert(muster).second)
        return;
    fMaster.NeueSpalte(static_cast<int>(muster.lager), Kosten(muster.lager), muster.anzahl);
    fMuster.push_back(std::move(muster));
}

TRucksackAufgabe TSpaltengenerierung::Rucksack(size_t l, std::vector<double> wert) const {
    TRucksackAufgabe aufgabe;
    aufgabe.kapazitaet = fModell.lager[l].laenge;
    aufgabe.maxSorten = fModell.maxSorten;
    aufgabe.wert = std::move(wert);
    for (const TSorte& s : fModell.sorten)
        aufgabe.groesse.push_back(s.fussabdruck);
    aufgabe.hoechstens = fBedarf;
    return aufgabe;
}

std::optional<std::vector<TRucksackLoesung>>
TSpaltengenerierung::RucksackJeLager(std::vector<double> wert) const {
    std::vector<int64_t> kapazitaeten;
    for (size_t l = 0; l < fModell.lager.size(); ++l)
        kapazitaeten.push_back(fVorrat[l] > 0 ? fModell.lager[l].laenge : 0);
    return LoeseRucksackGemeinsam(Rucksack(0, std::move(wert)), kapazitaeten);
}

TSpaltengenerierung::TPreisrunde TSpaltengenerierung::Bepreise() {
    TPreisrunde runde;
    runde.verhaeltnis = 0.0;
    std::vector<double> duale;
    for (size_t k = 0; k < fModell.sorten.size(); ++k)
        duale.push_back(fMaster.DualBedarf(static_cast<int>(k)));
    // Each stock length's reduced cost differs by its cost and its row's dual, so each picks
    // its own best from the shared table.
    const std::optional<std::vector<TRucksackLoesung>> gemeinsam = RucksackJeLager(duale);
    const bool verwandte =
        std::count_if(fVorrat.begin(), fVorrat.end(), [](int32_t v) { return v > 0; }) <=
        static_cast<std::ptrdiff_t>(MaxVerwandteLager);
    for (size_t l = 0; l < fModell.lager.size(); ++l) {
        if (fVorrat[l] <= 0)
            continue;
        if (Angehalten()) {
            runde.angehalten = true;
            return runde;
        }
        const TRucksackAufgabe aufgabe = Rucksack(l, duale);
        const double schwelle = Kosten(l) - fMaster.DualVorrat(static_cast<int>(l)) + Toleranz;
        // The exact pricing only when the quick one finds nothing that lowers the cost.
        TRucksackLoesung beste = gemeinsam ? (*gemeinsam)[l] : LoeseRucksackVorlaeufig(aufgabe);
        if (!beste.exakt && beste.wert <= schwelle)
            beste = LoeseRucksack(aufgabe);
        if (beste.exakt && runde.verhaeltnis)
            runde.verhaeltnis = std::max(*runde.verhaeltnis,
                                         (beste.wert + fMaster.DualVorrat(static_cast<int>(l))) /
                                             Kosten(l));
        else
            runde.verhaeltnis.reset();
        if (beste.wert <= schwelle)
            continue;
        TMuster m{l, std::move(beste.anzahl)};
        if (fBekannt.contains(m))
            continue;
        runde.neu = true;
        if (verwandte)
            NimmeVerwandte(aufgabe, m, schwelle);
        NimmAuf(std::move(m));
    }
    return runde;
}

void TSpaltengenerierung::NimmeVerwandte(const TRucksackAufgabe& aufgabe, const TMuster& muster,
                                        double schwelle) {
    // A master solve costs far more than a knapsack, so each round brings more than its best
    // pattern: the best ones without one of its lengths, which the next optimum often needs.
    TRucksackAufgabe ohne = aufgabe;
    int verwandte = 0;
    for (size_t k = 0; k < muster.anzahl.size() && verwandte < MaxVerwandte; ++k) {
        if (muster.anzahl[k] == 0)
            continue;
        ohne.hoechstens[k] = 0;
        TRucksackLoesung l = LoeseRucksackVorlaeufig(ohne);
        ohne.hoechstens[k] = aufgabe.hoechstens[k];
        if (l.wert <= schwelle)
            continue;
        TMuster m{muster.lager, std::move(l.anzahl)};
        if (!fBekannt.contains(m)) {
            NimmAuf(std::move(m));
            ++verwandte;
        }
    }
}

TSpaltengenerierung::Ausgang TSpaltengenerierung::Loese() {
    fSchranke = 0;
    for (;;) {
        if (fAbbrechen())
            return Ausgang::Abgebrochen;
        if (!fMaster.Loese())
            return Ausgang::Unerfuellbar;
        const TPreisrunde runde = Bepreise();
        if (runde.angehalten)
            return Ausgang::Abgebrochen;
        if (!runde.neu) {
            fSchranke = Zielwert();
            break;
        }
        // The remaining rounds of a column generation mostly polish an optimum whose bound,
        // rounded, is already proven (Farley's bound: the duals scaled into feasibility).
        if (!runde.verhaeltnis || fMaster.KunstBenutzt())
            continue;
        fSchranke = std::max(fSchranke, Zielwert() / std::max(1.0, *runde.verhaeltnis));
        if (fGenugGenau && fGenugGenau(Zielwert(), fSchranke))
            break;
    }
    return fMaster.KunstBenutzt() ? Ausgang::Unerfuellbar : Ausgang::Optimal;
}

std::optional<double> TSpaltengenerierung::BewieseneSchranke() const {
    // Duals below 0 count as 0, which the knapsack does anyway; what the duals are worth in
    // all is then their objective over the open demand less the bars on hand.
    std::vector<double> duale;
    double wert = 0;
    for (size_t k = 0; k < fModell.sorten.size(); ++k) {
        duale.push_back(std::max(0.0, fMaster.DualBedarf(static_cast<int>(k))));
        wert += duale.back() * fBedarf[k];
    }
    double verhaeltnis = 1;
    const std::optional<std::vector<TRucksackLoesung>> gemeinsam = RucksackJeLager(duale);
    for (size_t l = 0; l < fModell.lager.size(); ++l) {
        // A stock length without bars has no pattern in any plan.
        if (fVorrat[l] <= 0)
            continue;
        if (Angehalten())
            return std::nullopt;
        const double vorrat = std::max(0.0, -fMaster.DualVorrat(static_cast<int>(l)));
        wert -= vorrat * fVorrat[l];
        TRucksackLoesung beste;
        try {
            beste = gemeinsam ? (*gemeinsam)[l] : LoeseRucksack(Rucksack(l, duale));
        } catch (const std::length_error&) {
            return std::nullopt;
        }
        if (!beste.exakt)
            return std::nullopt;
        verhaeltnis = std::max(verhaeltnis, (beste.wert - vorrat) / Kosten(l));
    }
    return std::max(0.0, wert) / verhaeltnis;
}

std::vector<std::pair<int, double>> TSpaltengenerierung::Loesung() const {
    std::vector<std::pair<int, double>> werte;
    for (size_t j = fModell.sorten.size(); j < fMuster.size(); ++j) {
        const double x = fMaster.Wert(static_cast<int>(j));
        if (x > Toleranz)
            werte.emplace_back(static_cast<int>(j), x);
    }
    return werte;
}

void TSpaltengenerierung::FixiereMuster(const TMuster& m, int32_t anzahl) {
    for (size_t k = 0; k < fBedarf.size(); ++k) {
        fBedarf[k] = std::max(0, fBedarf[k] - m.anzahl[k] * anzahl);
        fMaster.SetzeBedarf(static_cast<int>(k), fBedarf[k]);
    }
    fVorrat[m.lager] -= anzahl;
    fMaster.SetzeVorrat(static_cast<int>(m.lager), fVorrat[m.lager]);
}

void TSpaltengenerierung::SetzeZustand(const TZustand& zustand) {
    fBedarf = zustand.bedarf;
    fVorrat = zustand.vorrat;
    for (size_t k = 0; k < fBedarf.size(); ++k)
        fMaster.SetzeBedarf(static_cast<int>(k), fBedarf[k]);
    for (size_t l = 0; l < fVorrat.size(); ++l)
        fMaster.SetzeVorrat(static_cast<int>(l), fVorrat[l]);
}

bool TSpaltengenerierung::Erfuellt() const {
    return std::all_of(fBedarf.begin(), fBedarf.end(), [](int32_t b) { return b <= 0; });
}

} // namespace kavozr
