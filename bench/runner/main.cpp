// kavozr_bench_runner: solves benchmark instances with known optima through the engine and
// prints one Markdown table row per instance with the result at each computation depth.
//
//   kavozr_bench_runner [--data DIR] [--limit SECONDS] [--depth S,L] [--sample K]
//                       [--mode classic,lp,combined] [--no-reference] [--filter TEXT] [--all]
//                       [--until-proven]
//
// Default: the instances measured with the exact solver in the data folder's README, plus K = 2
// evenly spaced instances per BPPLIB class (shifted by five files, so that they are not the
// "_00" instances measured there), 10 s per instance and depth, the combined mode. Several
// modes print side by side; "lp" is the LP stage alone. --until-proven ends a run as soon as
// its plan meets the lower bound: its consumption cannot improve any more (only its remnants
// could), so every figure printed stays the same and a full run of all instances takes
// minutes instead of hours.

#include "Instanz.h"
#include "Tabellenzahlen.h"

#include "base/Hundertstel.h"
#include "engine/Bearbeitung.h"
#include "engine/Berechnungslauf.h"
#include "lpstage/LPStufe.h"
#include "lpstage/Untergrenze.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kavozr;
using namespace kavozr::bench;

// Wall times of the exact solver (VPSolver arc-flow with CBC) as measured in the data README;
// a negative value means it stopped at its 600 s limit.
const std::map<std::string, double> ExakteZeiten = {
    {"Falkenauer_u120_00", 0.3},  {"Falkenauer_u120_01", 0.4},  {"Falkenauer_u120_02", 0.4},
    {"Falkenauer_u120_08", 0.45}, {"Falkenauer_u120_19", 0.45}, {"Falkenauer_u250_00", 0.9},
    {"Falkenauer_u500_00", 2.5},  {"Falkenauer_u1000_00", 6.7}, {"Falkenauer_t60_00", 0.2},
    {"Falkenauer_t120_00", 0.6},  {"Falkenauer_t249_00", 2.8},  {"Falkenauer_t501_00", 15.4},
    {"Schwerin1_BPP1", 2.8},      {"Schwerin2_BPP1", 2.8},      {"N4C3W4_T", 1.3},
    {"N4W1B1R0", 22.0},           {"Hard28_BPP14", 24.4},       {"Hard28_BPP360", 13.2},
    {"Hard28_BPP832", 38.3},      {"Waescher_TEST0005", -600},  {"HARD0", -600},
    {"bars1_m15", 2.8},           {"bars3_m15", 105},           {"bars3_m15_x10", 312},
    {"bars3_m40", -600},
};

// Optima of the constructed instances (total stock length) as proven in the data README.
const std::map<std::string, std::pair<long double, std::string>> KonstruierteOptima = {
    {"bars1_m15", {186000, "186000"}},
    {"bars3_m15", {183000, "183000"}},
    {"bars3_m15_x10", {1830000, "1830000"}},
    {"bars3_m40", {-1, "532500..540000"}},
};

enum class Modus { Klassisch, LP, Kombiniert };

const std::map<std::string, Modus> Modi = {
    {"classic", Modus::Klassisch}, {"lp", Modus::LP}, {"combined", Modus::Kombiniert}};

struct TOptionen {
    std::string daten = KAVOZR_BENCH_DATA;
    int limit = 10;
    std::vector<std::pair<char, int>> tiefen = {{'S', 2000}, {'L', 20000}};
    std::vector<std::pair<std::string, Modus>> modi = {{"combined", Modus::Kombiniert}};
    int stichprobe = 2;
    bool referenz = true;
    bool alle = false;
    bool bisBewiesen = false;
    std::string filter;
};

struct TErgebnis {
    bool plan = false;
    bool komplett = false;
    long double wert = 0; // bars or total stock length
    double zumBesten = 0, gesamt = 0;
    bool bewiesen = false; // the plan meets the run's lower bound
    std::optional<long double> grenze; // the run's lower bound, in the unit of wert
};

// The run's lower bound in bars (BPPLIB) or mm of stock length; none when it has none.
std::optional<long double> untergrenze(const TInstanz& inst, const TAuftrag& job) {
    if (job.untergrenze < 0)
        return std::nullopt;
    if (inst.bpplib)
        return std::ceil(job.untergrenze / job.prodlaenge[1] - 1e-9L);
    return InMillimeter(UntergrenzeLagerlaenge(job));
}

// Bars used (BPPLIB) or total stock length used in mm.
long double verbrauch(const TInstanz& inst, const TAuftrag& job, const TBearbeitung& plan) {
    if (inst.bpplib)
        return plan.tot_hl;
    long double summe = 0;
    for (const auto& s : plan.Staebe)
        summe +=
            InMillimeter(static_cast<long double>(s->hl_maxanz) * job.prodOrglaenge[s->hl_idx]);
    return summe;
}

// The time to best is taken when the final consumption was first reached; later plans that
// only improve the remnants do not count.
TErgebnis loese(const TInstanz& inst, int maxtiefe, int limit, Modus modus, bool bisBewiesen) {
    using Uhr = std::chrono::steady_clock;
    TAuftrag job;
    try {
        BereiteAuftrag(job, inst.lager, inst.stuecke, inst.kerf, inst.trim, inst.clamp);
    } catch (const std::exception& fehler) {
        // Outside the order's bounds (an instance in units other than mm): no plan.
        std::cerr << inst.name << ": " << fehler.what() << "\n";
        return {};
    }
    job.ber_maxopttime = limit;
    job.bakt = std::make_unique<TBearbeitung>(&job);
    job.b_istneustart = true;
    TErgebnis e;
    const Uhr::time_point start = Uhr::now();
    const auto notiere = [&](const TBearbeitung& plan) {
        e.plan = true;
        const long double wert = verbrauch(inst, job, plan);
        if (plan.tot_komplett != e.komplett || wert != e.wert) {
            e.komplett = plan.tot_komplett;
            e.wert = wert;
            e.zumBesten = std::chrono::duration<double>(Uhr::now() - start).count();
        }
    };
    TLPStufe stufe;
    if (modus == Modus::LP) {
        job.StartedAt = start;
        job.bakt->FillSummen();
        TStufenergebnis ergebnis;
        try {
            ergebnis = stufe.Berechne(job, *job.bakt);
        } catch (const std::exception& fehler) {
            std::cerr << inst.name << ": " << fehler.what() << "\n";
        }
        job.untergrenze = ergebnis.untergrenze.value_or(-1);
        if (ergebnis.plan) {
            notiere(*ergebnis.plan);
            e.bewiesen = ErreichtUntergrenze(job, *ergebnis.plan);
        }
        e.grenze = untergrenze(inst, job);
        e.bewiesen = e.bewiesen || (e.komplett && e.grenze && e.wert <= *e.grenze);
        e.gesamt = std::chrono::duration<double>(Uhr::now() - start).count();
        return e;
    }
    TLaufRueckmeldungen r;
    r.DisplayBewertung = [&] {
        notiere(*job.bopt);
        if (bisBewiesen && ErreichtUntergrenze(job, *job.bopt))
            job.b_Terminated = true;
    };
    r.DisplayFehler = [&] { std::cerr << inst.name << ": " << job.Fehler->what() << "\n"; };
    TBerechnungslauf lauf(job, maxtiefe, r, modus == Modus::Klassisch ? nullptr : &stufe);
    lauf.Execute();
    e.bewiesen = job.bopt && ErreichtUntergrenze(job, *job.bopt);
    e.grenze = untergrenze(inst, job);
    // Proven in the unit shown: usable length, or stock length against the bound printed.
    e.bewiesen = e.bewiesen || (e.komplett && e.grenze && e.wert <= *e.grenze);
    e.gesamt = lauf.Dauer.count();
    return e;
}

std::optional<TOptionen> leseOptionen(int argc, char** argv) {
    TOptionen o;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        const bool wert = k + 1 < argc;
        if (a == "--data" && wert)
            o.daten = argv[++k];
        else if (a == "--limit" && wert)
            o.limit = std::stoi(argv[++k]);
        else if (a == "--sample" && wert)
            o.stichprobe = std::stoi(argv[++k]);
        else if (a == "--filter" && wert)
            o.filter = argv[++k];
        else if (a == "--no-reference")
            o.referenz = false;
        else if (a == "--all")
            o.alle = true;
        else if (a == "--until-proven")
            o.bisBewiesen = true;
        else if (a == "--mode" && wert) {
            o.modi.clear();
            std::istringstream liste(argv[++k]);
            for (std::string m; std::getline(liste, m, ',');) {
                if (!Modi.contains(m))
                    return std::nullopt;
                o.modi.emplace_back(m, Modi.at(m));
            }
        } else if (a == "--depth" && wert) {
            o.tiefen.clear();
            for (const char c : std::string(argv[++k]))
                if (c == 'S' || c == 'M')
                    o.tiefen.emplace_back(c, 2000);
                else if (c == 'L')
                    o.tiefen.emplace_back(c, 20000);
        } else
            return std::nullopt;
    }
    return o;
}

std::vector<TInstanz> waehleAus(const TOptionen& o) {
    const auto optima = LeseOptima(o.daten + "/optima.tsv");
    std::map<std::string, std::vector<std::string>> klassen; // class -> files in table order
    for (const auto& [datei, opt] : optima)
        klassen[opt.klasse].push_back(datei);
    std::set<std::string> dateien;
    for (const auto& [klasse, liste] : klassen) {
        const int n = static_cast<int>(liste.size());
        for (int j = 0; j < std::min(o.stichprobe, n); ++j)
            dateien.insert(liste[static_cast<size_t>(
                (5 + j * n / o.stichprobe + n / (2 * o.stichprobe)) % n)]);
        for (const std::string& datei : liste)
            if (o.alle || (o.referenz && ExakteZeiten.contains(optima.at(datei).name)))
                dateien.insert(datei);
    }
    std::vector<TInstanz> instanzen;
    for (const std::string& datei : dateien) {
        const TOptimum& opt = optima.at(datei);
        if (!o.filter.empty() && opt.name.find(o.filter) == std::string::npos)
            continue;
        TInstanz i = LeseBpplib(o.daten + "/" + datei);
        i.name = opt.name;
        i.klasse = opt.klasse;
        i.optimum = opt.wert;
        i.optimumText = std::to_string(static_cast<int>(opt.wert));
        instanzen.push_back(std::move(i));
    }
    for (const auto& [name, optimum] : KonstruierteOptima) {
        if (!o.filter.empty() && name.find(o.filter) == std::string::npos)
            continue;
        TInstanz i = LeseBars(o.daten + "/constructed/" + name + ".bars");
        i.optimum = optimum.first;
        i.optimumText = optimum.second;
        instanzen.push_back(std::move(i));
    }
    return instanzen;
}

// One column group of the table: a depth in a mode (the LP stage alone has no depth).
struct TLauf {
    std::string name;
    int tiefe;
    Modus modus;
};

std::vector<TLauf> laeufe(const TOptionen& o) {
    std::vector<TLauf> l;
    for (const auto& [modus, m] : o.modi) {
        if (m == Modus::LP) {
            l.push_back({"lp", 0, m});
            continue;
        }
        for (const auto& [name, tiefe] : o.tiefen)
            l.push_back({std::string(1, name) + " " + modus, tiefe, m});
    }
    return l;
}

struct TZaehler {
    int laeufe = 0, optimal = 0, bewiesen = 0, eineStange = 0;
    std::vector<double> zumBesten;
    double logVerhaeltnis = 0;
    int verglichen = 0;
};

void zusammenfassung(const std::vector<TLauf>& l,
                     const std::map<std::string, std::map<std::string, TZaehler>>& zaehler) {
    std::cout << "| class | run | at optimum | proven optimal | within one bar | median s to "
                 "final | worst s to final |\n|---|---|---|---|---|---|---|\n";
    for (const auto& [klasse, jeLauf] : zaehler)
        for (const TLauf& lauf : l) {
            const auto z = jeLauf.find(lauf.name);
            if (z == jeLauf.end())
                continue;
            const TZaehler& c = z->second;
            std::cout << "| " << klasse << " | " << lauf.name << " | "
                      << anteil(c.optimal, c.laeufe) << " | " << anteil(c.bewiesen, c.laeufe)
                      << " | " << anteil(c.eineStange, c.laeufe) << " | "
                      << zahl(median(c.zumBesten), 2) << " | "
                      << zahl(c.zumBesten.empty() ? 0
                                                  : *std::max_element(c.zumBesten.begin(),
                                                                      c.zumBesten.end()),
                              2)
                      << " |\n";
        }
    std::cout << "\n";
    for (const TLauf& lauf : l) {
        const auto z = zaehler.find("all");
        if (z == zaehler.end() || !z->second.contains(lauf.name))
            continue;
        const TZaehler& c = z->second.at(lauf.name);
        std::cout << lauf.name << ": time to best / exact solver time, geometric mean over "
                  << c.verglichen << ": "
                  << zahl(c.verglichen ? std::exp(c.logVerhaeltnis / c.verglichen) : 0, 3)
                  << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<TOptionen> o = leseOptionen(argc, argv);
    if (!o) {
        std::cerr << "usage: kavozr_bench_runner [--data DIR] [--limit SECONDS] [--depth S,L] "
                     "[--sample K] [--mode classic,lp,combined] [--no-reference] "
                     "[--filter TEXT] [--all] [--until-proven]\n";
        return 2;
    }
    const std::vector<TInstanz> instanzen = waehleAus(*o);
    const std::vector<TLauf> l = laeufe(*o);

    std::cout << "| instance | pieces | optimum | exact solver s |";
    for (const TLauf& lauf : l)
        for (const char* spalte : {"used", "gap", "bound", "proven", "s to best", "s run"})
            std::cout << " " << lauf.name << " " << spalte << " |";
    std::cout << "\n|---|---|---|---|";
    for (size_t k = 0; k < l.size(); ++k)
        std::cout << "---|---|---|---|---|---|";
    std::cout << "\n";

    // class (and "all") -> run -> counts
    std::map<std::string, std::map<std::string, TZaehler>> zaehler;
    for (const TInstanz& inst : instanzen) {
        const auto exakt = ExakteZeiten.find(inst.name);
        std::cout << "| " << inst.name << " | " << inst.anzahlStuecke() << " | " << inst.optimumText
                  << " | "
                  << (exakt == ExakteZeiten.end() ? std::string("")
                      : exakt->second < 0         ? std::string("limit")
                                                  : zahl(exakt->second, 1))
                  << " |";
        for (const TLauf& lauf : l) {
            const TErgebnis e = loese(inst, lauf.tiefe, o->limit, lauf.modus, o->bisBewiesen);
            std::string gap;
            if (inst.optimum >= 0) {
                const long double luecke = e.wert - inst.optimum;
                const long double eineStange = inst.bpplib ? 1 : inst.kuerzesterStab();
                for (const std::string& klasse : {inst.klasse, std::string("all")}) {
                    TZaehler& z = zaehler[klasse][lauf.name];
                    ++z.laeufe;
                    if (!e.komplett)
                        continue;
                    z.optimal += luecke <= 0;
                    z.bewiesen += e.bewiesen;
                    z.eineStange += luecke <= eineStange;
                    z.zumBesten.push_back(e.zumBesten);
                    if (exakt != ExakteZeiten.end() && exakt->second > 0 && klasse == "all") {
                        z.logVerhaeltnis += std::log(std::max(e.zumBesten, 1e-3) / exakt->second);
                        ++z.verglichen;
                    }
                }
                if (e.komplett)
                    gap = zahl(static_cast<double>(luecke), 0);
            }
            std::cout << " "
                      << (e.komplett ? zahl(static_cast<double>(e.wert), 0)
                          : e.plan   ? "incomplete"
                                     : "no plan")
                      << " | " << gap << " | "
                      << (e.grenze ? zahl(static_cast<double>(*e.grenze), 0) : std::string())
                      << " | " << (e.bewiesen ? "yes" : "") << " | "
                      << zahl(e.zumBesten, 2) << " | " << zahl(e.gesamt, 1) << " |";
            std::cout.flush();
        }
        std::cout << "\n";
    }
    std::cout << "\n";
    zusammenfassung(l, zaehler);
    return 0;
}
