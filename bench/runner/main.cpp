// kavozr_bench_runner: solves benchmark instances with known optima through the engine and
// prints one Markdown table row per instance with the result at each computation depth.
//
//   kavozr_bench_runner [--data DIR] [--limit SECONDS] [--depth S,L] [--sample K]
//                       [--no-reference] [--filter TEXT] [--all]
//
// Default: the instances measured with the exact solver in the data folder's README, plus K = 2
// evenly spaced instances per BPPLIB class (shifted by five files, so that they are not the
// "_00" instances measured there), 10 s per instance and depth.

#include "Instanz.h"

#include "base/Hundertstel.h"
#include "engine/Bearbeitung.h"
#include "engine/Berechnungslauf.h"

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

struct TOptionen {
    std::string daten = KAVOZR_BENCH_DATA;
    int limit = 10;
    std::vector<std::pair<char, int>> tiefen = {{'S', 2000}, {'L', 20000}};
    int stichprobe = 2;
    bool referenz = true;
    bool alle = false;
    std::string filter;
};

struct TErgebnis {
    bool plan = false;
    bool komplett = false;
    long double wert = 0; // bars or total stock length
    double zumBesten = 0, gesamt = 0;
};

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
TErgebnis loese(const TInstanz& inst, int maxtiefe, int limit) {
    using Uhr = std::chrono::steady_clock;
    TAuftrag job;
    BereiteAuftrag(job, inst.lager, inst.stuecke, inst.kerf, inst.trim, inst.clamp);
    job.ber_maxopttime = limit;
    job.bakt = std::make_unique<TBearbeitung>(&job);
    job.b_istneustart = true;
    TErgebnis e;
    const Uhr::time_point start = Uhr::now();
    TLaufRueckmeldungen r;
    r.DisplayBewertung = [&] {
        e.plan = true;
        const bool komplett = job.bopt->tot_komplett;
        const long double wert = verbrauch(inst, job, *job.bopt);
        if (komplett != e.komplett || wert != e.wert) {
            e.komplett = komplett;
            e.wert = wert;
            e.zumBesten = std::chrono::duration<double>(Uhr::now() - start).count();
        }
    };
    r.DisplayFehler = [&] { std::cerr << inst.name << ": " << job.Fehler->what() << "\n"; };
    TBerechnungslauf lauf(job, maxtiefe, r);
    lauf.Execute();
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
        else if (a == "--depth" && wert) {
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

std::string zahl(double x, int stellen) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
    return puffer;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<TOptionen> o = leseOptionen(argc, argv);
    if (!o) {
        std::cerr << "usage: kavozr_bench_runner [--data DIR] [--limit SECONDS] [--depth S,L] "
                     "[--sample K] [--no-reference] [--filter TEXT] [--all]\n";
        return 2;
    }
    const std::vector<TInstanz> instanzen = waehleAus(*o);

    std::cout << "| instance | pieces | optimum | exact solver s |";
    for (const auto& [name, tiefe] : o->tiefen)
        std::cout << " " << name << " used | " << name << " gap | " << name << " s to best | "
                  << name << " s run |";
    std::cout << "\n|---|---|---|---|";
    for (size_t k = 0; k < o->tiefen.size(); ++k)
        std::cout << "---|---|---|---|";
    std::cout << "\n";

    struct TZaehler {
        int laeufe = 0, optimal = 0, eineStange = 0;
        double logVerhaeltnis = 0;
        int verglichen = 0;
    };
    std::map<char, TZaehler> zaehler;
    for (const TInstanz& inst : instanzen) {
        const auto exakt = ExakteZeiten.find(inst.name);
        std::cout << "| " << inst.name << " | " << inst.anzahlStuecke() << " | " << inst.optimumText
                  << " | "
                  << (exakt == ExakteZeiten.end() ? std::string("")
                      : exakt->second < 0         ? std::string("limit")
                                                  : zahl(exakt->second, 1))
                  << " |";
        for (const auto& [name, tiefe] : o->tiefen) {
            const TErgebnis e = loese(inst, tiefe, o->limit);
            TZaehler& z = zaehler[name];
            std::string gap;
            if (e.komplett && inst.optimum >= 0) {
                const long double luecke = e.wert - inst.optimum;
                const long double eineStange = inst.bpplib ? 1 : inst.kuerzesterStab();
                ++z.laeufe;
                z.optimal += luecke <= 0;
                z.eineStange += luecke <= eineStange;
                gap = zahl(static_cast<double>(luecke), 0);
                if (exakt != ExakteZeiten.end() && exakt->second > 0) {
                    z.logVerhaeltnis += std::log(std::max(e.zumBesten, 1e-3) / exakt->second);
                    ++z.verglichen;
                }
            }
            std::cout << " "
                      << (e.komplett ? zahl(static_cast<double>(e.wert), 0)
                          : e.plan   ? "incomplete"
                                     : "no plan")
                      << " | " << gap << " | " << zahl(e.zumBesten, 2) << " | " << zahl(e.gesamt, 1)
                      << " |";
            std::cout.flush();
        }
        std::cout << "\n";
    }
    std::cout << "\n";
    for (const auto& [name, z] : zaehler)
        std::cout << "depth " << name << ": " << z.optimal << "/" << z.laeufe << " at the optimum, "
                  << z.eineStange << "/" << z.laeufe << " within one bar; time to best / exact "
                  << "solver time, geometric mean over " << z.verglichen << ": "
                  << zahl(z.verglichen ? std::exp(z.logVerhaeltnis / z.verglichen) : 0, 3) << "\n";
    return 0;
}
