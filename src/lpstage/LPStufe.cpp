#include "lpstage/LPStufe.h"

#include "engine/Optimierung.h"
#include "lpstage/Abweichungssuche.h"
#include "lpstage/Musterplan.h"
#include "lpstage/Rucksack.h"
#include "lpstage/Spaltengenerierung.h"
#include "lpstage/Untergrenze.h"
#include "lpstage/Zuschnittmodell.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace kavozr {

namespace {

// How far an LP value may lie below a whole number and still count as it.
constexpr double Ganzzahltoleranz = 1e-6;
// What the LP optimum may lie above the true one from the solver's tolerances, in bars.
constexpr double Zieltoleranz = 1e-5;
// Finished lengths from which every dive fixes many patterns per LP solve.
constexpr size_t GrossesModell = 200;
// Without a time limit, the LP solves each of the two searches that may go back may make, in
// multiples of those the stage made before them (and at least MindestLoesungen): the run ends
// in a time that grows with the job, and counted in solves, not seconds, an order gets the
// same plan on every machine, however busy.
constexpr long AnteilAbweichungssuche = 20;
constexpr long MindestLoesungen = 1000;
// Stock lengths from which an early-ended LP solve stops at a share of its value (see
// GenugGenau), and that share.
constexpr size_t VieleLager = 8;
constexpr double Restluecke = 1e-3;
// The share of the stage's time after which early-ended LP solves end at their first proven
// bound on such models (see WurzelEnde).
constexpr double Wurzelanteil = 0.3;
// How long past the stage's time a long step may go on to give its result.
constexpr std::chrono::milliseconds Nachlauf{100};

// Whether the exact pricing of every stock length is cheap.
bool BilligeBepreisung(const TZuschnittmodell& modell, const TSpaltengenerierung& cg) {
    for (size_t l = 0; l < modell.lager.size(); ++l)
        if (!IstRucksackBillig(cg.Rucksack(l, std::vector<double>(modell.sorten.size(), 1.0))))
            return false;
    return true;
}

// A bound in bars of the longest stock length, in 1/100 mm, rounded up to what whole bars of
// the stock can make.
int64_t GerundeteGrenze(const TZuschnittmodell& modell, double balken) {
    Hundertstel laengste = 0;
    std::vector<std::pair<int64_t, int32_t>> staebe;
    for (const TLagersorte& l : modell.lager) {
        laengste = std::max(laengste, l.laenge);
        staebe.emplace_back(l.laenge, l.vorrat);
    }
    const double ziel = std::max(0.0, balken - Zieltoleranz) * laengste;
    return KleinsteStabsumme(std::move(staebe), static_cast<int64_t>(std::ceil(ziel)));
}

// Half of the run's time limit, the end of the stage's time: the classic search keeps the
// other half, so that a stage too slow for the job never leaves the run without a plan.
std::optional<TAuftrag::Uhr::time_point> HalbeZeit(const TAuftrag& job) {
    if (job.ber_maxopttime <= 0)
        return std::nullopt;
    return job.StartedAt + std::chrono::duration_cast<TAuftrag::Uhr::duration>(
                               std::chrono::duration<double>(job.ber_maxopttime / 2.0));
}

bool HalbeZeitUm(const TAuftrag& job) {
    const auto halbeZeit = HalbeZeit(job);
    return halbeZeit && TAuftrag::Uhr::now() > *halbeZeit;
}

// Whether the stage's time is past by more than Nachlauf.
bool Ueberzogen(const TAuftrag& job) {
    const auto halbeZeit = HalbeZeit(job);
    return halbeZeit && TAuftrag::Uhr::now() > *halbeZeit + Nachlauf;
}

// On many stock lengths under a time limit, the time from which early-ended LP solves end
// after their first proven bound: a share of the stage's time from now.
std::optional<TAuftrag::Uhr::time_point> WurzelEnde(const TAuftrag& job,
                                                    const TZuschnittmodell& modell) {
    const auto ende = HalbeZeit(job);
    if (!ende || modell.lager.size() <= VieleLager)
        return std::nullopt;
    const TAuftrag::Uhr::time_point jetzt = TAuftrag::Uhr::now();
    return jetzt +
           std::chrono::duration_cast<TAuftrag::Uhr::duration>((*ende - jetzt) * Wurzelanteil);
}

// Whether an LP solve whose bound so far is schranke may end: that bound rounds to whole bars
// as the current value would. Many stock lengths make nearly every sum of bars, so the bound
// rounds to the optimum's only at the end of a long tail of rounds that move the value by
// hundredths of a bar: there a bound close to the value is enough.
bool GenugGenau(const TZuschnittmodell& modell, double zielwert, double schranke) {
    if (modell.lager.size() > VieleLager)
        return zielwert - schranke <= Restluecke * zielwert;
    return zielwert - schranke < 1 &&
           GerundeteGrenze(modell, schranke) >= GerundeteGrenze(modell, zielwert);
}

// What the pieces alone take from bars, in bars of the longest stock length: a bound that needs
// no LP, and the floor of one whose solve had too little time to come near its optimum.
double Materialschranke(const TZuschnittmodell& modell) {
    long double summe = 0;
    Hundertstel laengste = 0;
    for (const TSorte& s : modell.sorten)
        summe += static_cast<long double>(s.bedarf) * s.fussabdruck;
    for (const TLagersorte& l : modell.lager)
        laengste = std::max(laengste, l.laenge);
    return laengste > 0 ? static_cast<double>(summe / laengste) : 0.0;
}

// The usable length no plan of the order undercuts, proven from the duals of cg's last solve
// over modell, rounded up to whole bars; none where it is not proven.
std::optional<long double> BewieseneGrenze(const TZuschnittmodell& modell,
                                           const TSpaltengenerierung& cg) {
    const std::optional<double> balken = cg.BewieseneSchranke();
    if (!balken)
        return std::nullopt;
    return static_cast<long double>(GerundeteGrenze(modell, *balken));
}

// The bound of the whole order (BaueSchrankenmodell) from a column generation of its own,
// where the stage's model differs from it.
std::optional<long double> Schranke(const TZuschnittmodell& modell,
                                    const std::function<bool()>& abbrechen,
                                    const std::function<bool()>& halt) {
    TSpaltengenerierung cg(
        modell, abbrechen,
        [&modell](double zielwert, double schranke) {
            return GenugGenau(modell, zielwert, schranke);
        },
        halt);
    if (cg.Loese() != TSpaltengenerierung::Ausgang::Optimal)
        return std::nullopt;
    return BewieseneGrenze(modell, cg);
}

// How a dive chooses. restschwelle: while the LP still costs this many bars or more, the
// chosen pattern is rounded up to one bar; below, the finish packs the rest. knapp: among the
// patterns used at least half, the one with the least waste, instead of the most used. viele:
// many patterns fixed per LP solve (see Tauche). grob: LP solves end early, once their bound is
// proven (see TSpaltengenerierung).
struct TTauchregel {
    double restschwelle;
    bool knapp;
    bool viele;
    bool grob = false;
};

int64_t Verschnitt(const TZuschnittmodell& m, const TMuster& muster) {
    int64_t rest = m.lager[muster.lager].laenge;
    for (size_t k = 0; k < m.sorten.size(); ++k)
        rest -= static_cast<int64_t>(muster.anzahl[k]) * m.sorten[k].fussabdruck;
    return rest;
}

// Whether one more bar of the pattern finds stock, and demand for each of its pieces.
bool PasstInsOffene(const TSpaltengenerierung& cg, const TMuster& muster) {
    if (cg.Vorrat()[muster.lager] < 1)
        return false;
    for (size_t k = 0; k < muster.anzahl.size(); ++k)
        if (muster.anzahl[k] > cg.Bedarf()[k])
            return false;
    return true;
}

// One step of the dive. One pattern: the one the rule chooses (see TTauchregel), as often as
// the LP uses it whole, rounded up to one bar while the LP costs restschwelle bars or more.
// Many, where LP solves are dear: every pattern the LP uses whole, as often as it does; when
// there is none, the chosen pattern rounded up and with it each pattern the LP uses at least
// half that still fits the open demand and stock. False when it fixes nothing: the finish
// packs the rest.
bool Tauche(const TZuschnittmodell& m, TSpaltengenerierung& cg, TFestgelegt& festgelegt,
            const TTauchregel& regel) {
    auto loesung = cg.Loesung();
    const auto vorn = [&](const std::pair<int, double>& x, const std::pair<int, double>& y) {
        if (regel.knapp && (x.second >= 0.5) != (y.second >= 0.5))
            return x.second >= 0.5;
        if (regel.knapp && x.second >= 0.5) {
            const int64_t vx = Verschnitt(m, cg.Muster(x.first));
            const int64_t vy = Verschnitt(m, cg.Muster(y.first));
            if (vx != vy)
                return vx < vy;
        }
        return x.second > y.second;
    };
    bool fixiert = false;
    const auto fixiere = [&](int spalte, int32_t anzahl) {
        festgelegt[cg.Muster(spalte)] += anzahl;
        cg.Fixiere(spalte, anzahl);
        fixiert = true;
    };
    const bool rundeAuf = cg.Zielwert() >= regel.restschwelle;
    if (!regel.viele) {
        const auto gewaehlt = std::min_element(loesung.begin(), loesung.end(), vorn);
        if (gewaehlt == loesung.end())
            return false;
        auto anzahl = static_cast<int32_t>(std::floor(gewaehlt->second + Ganzzahltoleranz));
        if (rundeAuf)
            anzahl = std::max(anzahl, 1);
        if (anzahl >= 1)
            fixiere(gewaehlt->first, anzahl);
        return fixiert;
    }
    for (const auto& [spalte, wert] : loesung)
        if (const auto anzahl = static_cast<int32_t>(std::floor(wert + Ganzzahltoleranz)))
            fixiere(spalte, anzahl);
    if (fixiert || !rundeAuf)
        return fixiert;
    std::stable_sort(loesung.begin(), loesung.end(), vorn);
    for (const auto& [spalte, wert] : loesung)
        if (!fixiert || (wert >= 0.5 && PasstInsOffene(cg, cg.Muster(spalte))))
            fixiere(spalte, 1);
    return fixiert;
}

// The finish of the small rest the dive leaves: bar by bar, the cheapest stock length that
// takes all that is left if there is one, else the bar filled best for its length. False when
// the stock runs out or the stage must stop.
bool Packe(const TZuschnittmodell& modell, TSpaltengenerierung& cg, TFestgelegt& festgelegt) {
    std::vector<double> laengen;
    for (const TSorte& s : modell.sorten)
        laengen.push_back(s.fussabdruck);
    while (!cg.Erfuellt()) {
        std::optional<TMuster> bester;
        double besterAnteil = -1;
        bool besterNimmtAlles = false;
        int64_t offen = 0;
        for (size_t k = 0; k < modell.sorten.size(); ++k)
            offen += static_cast<int64_t>(cg.Bedarf()[k]) * modell.sorten[k].fussabdruck;
        std::optional<std::vector<TRucksackLoesung>> gemeinsam = cg.RucksackJeLager(laengen);
        for (size_t l = 0; l < modell.lager.size(); ++l) {
            if (cg.Vorrat()[l] <= 0)
                continue;
            if (cg.Angehalten())
                return false;
            TRucksackLoesung voll =
                gemeinsam ? std::move((*gemeinsam)[l]) : LoeseRucksack(cg.Rucksack(l, laengen));
            const bool nimmtAlles = voll.wert >= static_cast<double>(offen);
            const double anteil = voll.wert / cg.Kosten(l);
            const bool besser = nimmtAlles ? !besterNimmtAlles || cg.Kosten(l) < besterAnteil
                                           : !besterNimmtAlles && anteil > besterAnteil;
            if (voll.wert <= 0 || !besser)
                continue;
            bester = TMuster{l, std::move(voll.anzahl)};
            besterNimmtAlles = nimmtAlles;
            besterAnteil = nimmtAlles ? cg.Kosten(l) : anteil;
        }
        if (!bester)
            return false;
        festgelegt[*bester] += 1;
        cg.FixiereMuster(*bester, 1);
    }
    return true;
}

// The dive from the LP optimum in cg and its finish; null when the stock runs out or the
// run must stop.
std::unique_ptr<TBearbeitung> Tauchgang(TAuftrag& job, const TBearbeitung& basis,
                                        const TZuschnittmodell& modell, TSpaltengenerierung& cg,
                                        const TTauchregel& regel) {
    TFestgelegt festgelegt;
    while (!cg.Erfuellt() && Tauche(modell, cg, festgelegt, regel))
        if (!cg.Erfuellt() && cg.Loese() != TSpaltengenerierung::Ausgang::Optimal)
            return nullptr;
    if (!Packe(modell, cg, festgelegt))
        return nullptr;
    return Musterplan(job, basis, modell, festgelegt);
}

// Whether the stage stopped for its time, not by the user's stop.
bool UhrAbgelaufen(const TAuftrag& job) {
    return !job.b_Terminated.load(std::memory_order_relaxed) &&
           (HalbeZeitUm(job) || job.CheckTimeOut());
}

// The stage's work; leaves in ergebnis what it has when it ends.
void Rechne(TAuftrag& job, const TBearbeitung& basis, TStufenergebnis& ergebnis) {
    const std::optional<TZuschnittmodell> modell = BaueZuschnittmodell(job, basis);
    if (!modell)
        return;
    // Dives, only while no plan meets the bound: where pricing is dear a quick one first (see
    // below); then the first fixes only patterns the LP uses whole and packs the rest, the
    // second also rounds the most used pattern up while a bar or more is left, the third rounds
    // up the pattern with the least waste. Then, if still none does, the searches that may go
    // back. The best plan by the comparison rules counts.
    long loesungen = 0; // LP solves so far
    std::optional<TAuftrag::Uhr::time_point> frist;
    std::optional<long> loesungsgrenze;
    // abbrechen, asked before every LP solve: the run or the stage's time is over, or the
    // search's time or share of solves. halt, asked within the long steps (pricing, bound,
    // finish): the run is over, or on many stock lengths, where these steps take long, the
    // stage's time is past by more than a step nearly done may take to give its result. On
    // few, a step begun in time ends with its result, as a late plan beats none.
    const bool vieleLager = modell->lager.size() > VieleLager;
    const std::function<bool()> halt = [&job, vieleLager] {
        return IstLaufZuEnde(job) || (vieleLager && Ueberzogen(job));
    };
    const std::function<bool()> abbrechen = [&job, &frist, &loesungen, &loesungsgrenze] {
        ++loesungen;
        return IstLaufZuEnde(job) || HalbeZeitUm(job) ||
               (frist && TAuftrag::Uhr::now() > *frist) ||
               (loesungsgrenze && loesungen > *loesungsgrenze);
    };
    // No plan of the stage's patterns consumes less than its LP bound: once one meets it,
    // the stage is done.
    long double ziel = 0;
    const auto amZiel = [&ergebnis, &ziel] {
        return ergebnis.plan && ergebnis.plan->tot_hlmm <= ziel;
    };
    constexpr double Nie = std::numeric_limits<double>::infinity();
    // One column generation for all: each dive starts from the root's open demand with the
    // patterns found so far, which spares solving the root from scratch again.
    // A solve may end once its proven bound rounds to the optimum's (the bars that count): at
    // the root, in the quick dive, and in the second search that may go back, which then gets
    // through many more branches. The other dives and the first search round exact LP optima.
    // On many stock lengths under a time limit, these solves also end with the bound they
    // have once the root's share of the stage's time is gone, so that a dive gets time too.
    bool grob = true;
    const std::optional<TAuftrag::Uhr::time_point> eile = WurzelEnde(job, *modell);
    const auto genugGenau = [&modell, &grob, &eile](double zielwert, double schranke) {
        return grob && (GenugGenau(*modell, zielwert, schranke) ||
                        (eile && TAuftrag::Uhr::now() > *eile));
    };
    // On many stock lengths the LP may need all of the stage's time: a first-fit plan on the
    // bars on hand is the plan the stage has until a dive finds a better one.
    if (vieleLager && !IstLaufZuEnde(job) && !HalbeZeitUm(job))
        ergebnis.plan = Musterplan(job, basis, *modell, Festgelegt(ErstePassungAufVorrat(*modell)));
    TSpaltengenerierung cg(*modell, abbrechen, genugGenau, halt);
    const bool geloest = cg.Loese() == TSpaltengenerierung::Ausgang::Optimal;
    // The first call of abbrechen only asks whether time is left: a stage that never began
    // gives nothing. One that did gives a bound that holds for every plan of the order: the
    // material the pieces take at the least, raised below by the LP where its duals prove more.
    const bool begonnen = geloest || loesungen > 1;
    const std::optional<TZuschnittmodell> ganz = BaueSchrankenmodell(job);
    if (ganz && begonnen)
        ergebnis.untergrenze =
            static_cast<long double>(GerundeteGrenze(*ganz, Materialschranke(*ganz)));
    if (!geloest) {
        // The root priced but not to its end within the stage's time: the order is too
        // large for it.
        if (UhrAbgelaufen(job) && begonnen)
            ergebnis.verzicht = Stufenverzicht::Groesse;
        return;
    }
    ziel = basis.tot_hlmm + static_cast<long double>(GerundeteGrenze(*modell, cg.Schranke()));
    // Where the stage's model is the order's own (nothing decided before, square cuts, no
    // limit of lengths per bar) its duals prove the LP bound; else the order's model gets a
    // column generation of its own.
    if (ganz) {
        const std::optional<long double> lp =
            *ganz == *modell ? BewieseneGrenze(*ganz, cg) : Schranke(*ganz, abbrechen, halt);
        if (lp)
            ergebnis.untergrenze = std::max(*ergebnis.untergrenze, *lp);
    }
    const TSpaltengenerierung::TZustand wurzel = cg.Zustand();
    // On a large model every dive fixes many patterns per LP solve. On a small one the dives
    // fix one pattern at a time, which finds the exactly filled bars more often. Where the
    // pricing is dear (long bars in fine units) or spans many stock lengths, a quick dive of
    // many patterns per early-ended LP solve comes first, so that a plan comes soon.
    const bool gross = modell->sorten.size() >= GrossesModell;
    std::vector<TTauchregel> regeln = {{Nie, false, gross}, {1, false, gross}, {1, true, gross}};
    if (!BilligeBepreisung(*modell, cg) || vieleLager)
        regeln.insert(regeln.begin(), {1, false, true, true});
    // On many stock lengths, going back to the root costs one long LP solve, which no stop
    // can end: a dive or search starts only while the time left would take the last dive.
    const std::optional<TAuftrag::Uhr::time_point> ende = HalbeZeit(job);
    TAuftrag::Uhr::duration letzterTauchgang{};
    const auto zuKnapp = [&] {
        return vieleLager && ende &&
               TAuftrag::Uhr::now() + letzterTauchgang > *ende;
    };
    for (const TTauchregel& regel : regeln) {
        if (zuKnapp())
            return;
        const TAuftrag::Uhr::time_point beginn = TAuftrag::Uhr::now();
        grob = regel.grob;
        cg.SetzeZustand(wurzel);
        if (cg.Loese() != TSpaltengenerierung::Ausgang::Optimal)
            return;
        auto plan = Tauchgang(job, basis, *modell, cg, regel);
        if (plan && IstBessererPlan(*plan, ergebnis.plan.get()))
            ergebnis.plan = std::move(plan);
        if (amZiel())
            return;
        letzterTauchgang = TAuftrag::Uhr::now() - beginn;
    }
    if (zuKnapp())
        return;
    // Under a time limit the two searches share the rest of the stage's time; without one, each
    // may make a share of the LP solves the stage made so far.
    const long anteil = std::max(MindestLoesungen, AnteilAbweichungssuche * loesungen);
    for (const bool schnell : {false, true}) {
        const TAuftrag::Uhr::time_point jetzt = TAuftrag::Uhr::now();
        if (ende)
            frist = schnell ? *ende : jetzt + (*ende - jetzt) / 2;
        else
            loesungsgrenze = loesungen + anteil;
        grob = schnell;
        cg.SetzeZustand(wurzel);
        if (auto plan = Abweichungssuche(job, basis, *modell, cg, ziel, ergebnis.plan.get()))
            ergebnis.plan = std::move(plan);
        if (amZiel() || IstLaufZuEnde(job) || HalbeZeitUm(job))
            break;
    }
}

} // namespace

TStufenergebnis TLPStufe::Berechne(TAuftrag& job, const TBearbeitung& basis) {
    TStufenergebnis ergebnis;
    Rechne(job, basis, ergebnis);
    if (!ergebnis.plan && ergebnis.verzicht == Stufenverzicht::Keiner && UhrAbgelaufen(job))
        ergebnis.verzicht = Stufenverzicht::Zeit;
    return ergebnis;
}

} // namespace kavozr
