// kavozr_bench_shop: seeded shop orders, each run in classic and in combined mode, and a
// Markdown table per class and mode of what a shop sees: whether a complete plan comes, how
// soon, whether the time limit holds, how far the plan is from the bound, what is claimed
// optimal and which mode plans better.
//
//   kavozr_bench_shop [--seed N] [--seeds K] [--limit SECONDS] [--big-limit SECONDS]
//                     [--cap SECONDS] [--filter TEXT] [--no-big] [--dump DIR]
//
// Default: seeds 1 to 3, 5 s per run, the 400 x 400 order with 2 s. Each run is a child
// process of its own, killed `--cap` seconds (default 60) after its limit. --dump writes the
// orders as job files of `kavozr-cli solve` into DIR and runs nothing.

#include "Messung.h"
#include "Tabellenzahlen.h"
#include "Werkstattauftraege.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/resource.h>

#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kavozr::bench;

// The options are parsed once and then lead either to job files on disk or to measurements. When
// measuring, each order that passes the filter runs in both modes through missBeide; bench prints
// its row and adds both results to a pair of TZaehler, once under the order's class and once under
// "all". The summary is printed from these counters after the last order. The 400 x 400 order
// takes the same path through missBeide but has a table of its own and enters no counter.
struct TOptionen {
    uint32_t seed = 1;
    int seeds = 3;
    int limit = 5;
    int grossLimit = 2;
    int abbruch = 60;
    std::string filter;
    bool gross = true;
    std::string ablage;
};

// An unknown argument and a value option without its value both give nullopt, which main answers
// with the usage text. Taking a value advances k, so the value is not read as an option itself.
std::optional<TOptionen> leseOptionen(int argc, char** argv) {
    TOptionen o;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        // False for the last argument: a closing "--seed" then matches no branch and falls through
        // to the final else.
        const bool wert = k + 1 < argc;
        if (a == "--seed" && wert)
            o.seed = static_cast<uint32_t>(std::stoul(argv[++k]));
        else if (a == "--seeds" && wert)
            o.seeds = std::stoi(argv[++k]);
        else if (a == "--limit" && wert)
            o.limit = std::stoi(argv[++k]);
        else if (a == "--big-limit" && wert)
            o.grossLimit = std::stoi(argv[++k]);
        else if (a == "--cap" && wert)
            o.abbruch = std::stoi(argv[++k]);
        else if (a == "--filter" && wert)
            o.filter = argv[++k];
        else if (a == "--dump" && wert)
            o.ablage = argv[++k];
        else if (a == "--no-big")
            o.gross = false;
        else
            return std::nullopt;
    }
    return o;
}

// Works on its own copy, so the order stays without maxTime and can be given another limit later.
QJsonObject mitLimit(QJsonObject datei, int limit) {
    datei["maxTime"] = limit;
    return datei;
}

struct TPaar {
    TMessung klassisch, kombiniert;
};

// The cap counts from the start of the run: limit 5 and abbruch 60 kill it after 65 s. Braced
// initialisation evaluates from left to right, so the classic run is over before the combined one
// starts and the two do not compete for the processor.
TPaar missBeide(const TWerkstattauftrag& a, int limit, int abbruch) {
    const QJsonObject datei = mitLimit(a.datei, limit);
    return {Miss(datei, Modus::Klassisch, limit + abbruch),
            Miss(datei, Modus::Kombiniert, limit + abbruch)};
}

// The order's bound: the stronger of the two runs' claims; none: -1.
long double grenze(const TPaar& p) {
    // No plan can use less than a valid bound, so the larger one says more. A run without a bound
    // carries -1 and loses to any real one.
    return std::max(p.klassisch.grenze, p.kombiniert.grenze);
}

std::string verbrauchText(const TMessung& m) {
    switch (m.ende) {
    case TMessung::Ende::Abgebrochen:
        return "killed at " + zahl(m.dauer, 0) + " s";
    case TMessung::Ende::Fehler:
        return "failed";
    case TMessung::Ende::Fertig:
        break;
    }
    // Reached by finished runs only. A complete plan shows its stock length; komplett is asked
    // before plan, as an incomplete plan must not show a length that looks comparable.
    return m.komplett ? zahl(static_cast<double>(m.verbrauch), 0)
           : m.plan   ? std::string("incomplete")
                      : std::string("no plan");
}

// A negative time means the point was never reached and leaves the cell empty.
std::string sekunden(double s) {
    return s < 0 ? std::string() : zahl(s, 2);
}

// Results of one mode within one class. The last three counters need both runs of an order, so
// bench sets them itself, and only on the combined side.
struct TZaehler {
    int laeufe = 0, komplett = 0, mitGrenze = 0, grenzeUeberPlan = 0, bewiesen = 0;
    int schlechter = 0, gleich = 0, besser = 0;
    std::vector<double> ersterPlan, endPlan, ueberzug, luecke;

    void zaehle(const TMessung& m, long double grenze, int limit) {
        ++laeufe;
        // Taken before the return below, so killed and failed runs count too. A run of 3.2 s at
        // limit 5 gives -1.8, one killed at the default cap about 60.
        ueberzug.push_back(m.dauer - limit);
        if (!m.hatKomplettenPlan())
            return;
        ++komplett;
        ersterPlan.push_back(m.ersterPlan);
        endPlan.push_back(m.endPlan);
        bewiesen += m.bewiesen;
        // The gap divides by the bound, so it needs a positive one. A plan of 103000 mm over a
        // bound of 100000 mm gives 3 %.
        if (grenze > 0) {
            ++mitGrenze;
            luecke.push_back(static_cast<double>(100 * (m.verbrauch - grenze) / grenze));
            // A bound above the consumption of an existing plan contradicts itself, so any count
            // but 0 points to a wrong bound.
            grenzeUeberPlan += grenze > m.verbrauch;
        }
    }
};

// The empty case comes first because max_element would return end(), which must not be
// dereferenced.
double groesster(const std::vector<double>& x) {
    return x.empty() ? 0 : *std::max_element(x.begin(), x.end());
}

void zeileDerZusammenfassung(const std::string& klasse, const std::string& modus,
                             const TZaehler& z, bool vergleich) {
    std::cout << "| " << klasse << " | " << modus << " | " << anteil(z.komplett, z.laeufe)
              << " | " << zahl(median(z.ersterPlan), 2) << " | " << zahl(median(z.endPlan), 2)
              << " | " << zahl(median(z.ueberzug), 2) << " | " << zahl(groesster(z.ueberzug), 2)
              << " | " << (z.luecke.empty() ? std::string() : zahl(median(z.luecke), 2))
              << " (" << z.mitGrenze << ") | " << z.grenzeUeberPlan << " | "
              << anteil(z.bewiesen, z.laeufe) << " | "
              << (vergleich ? std::to_string(z.schlechter) + " / " + std::to_string(z.gleich) +
                                  " / " + std::to_string(z.besser)
                            : std::string())
              << " |\n";
}

void zusammenfassung(const std::map<std::string, std::pair<TZaehler, TZaehler>>& zaehler) {
    std::cout << "\n| class | mode | complete plan | median s to first plan | median s to "
                 "final plan | median overrun s | max overrun s | median gap % of bound "
                 "(plans with a bound) | bound above plan | proven optimal | combined vs "
                 "classic worse / equal / better |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    // at() throws for a class without counters, so this is called only with keys the map holds.
    const auto zeilen = [&](const std::string& klasse) {
        const auto& [k, c] = zaehler.at(klasse);
        zeileDerZusammenfassung(klasse, "classic", k, false);
        zeileDerZusammenfassung(klasse, "combined", c, true);
    };
    for (const auto& [klasse, z] : zaehler)
        if (klasse != "all")
            zeilen(klasse);
    // If the filter matched no order, the map is empty and there is no total row.
    if (zaehler.contains("all"))
        zeilen("all");
}

void bench(const TOptionen& o) {
    std::cout << "| order | finished lengths | pieces | stock lengths | bound mm | classic mm | "
                 "s first | s final | s run | combined mm | proven | s first | s final | s run "
                 "| combined vs classic |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|"
                 "---|---|\n";
    std::map<std::string, std::pair<TZaehler, TZaehler>> zaehler; // class -> classic, combined
    for (const TWerkstattauftrag& a : Werkstattauftraege(o.seed, o.seeds)) {
        // Matches any part of the name: "50-s1" takes miter-50-s1 and also miter-150-s1.
        if (!o.filter.empty() && a.name.find(o.filter) == std::string::npos)
            continue;
        const TPaar p = missBeide(a, o.limit, o.abbruch);
        const long double g = grenze(p);
        // Asked in both directions, because a single "not better" could mean equal or worse.
        const bool besser = IstBesser(p.kombiniert, p.klassisch);
        const bool schlechter = IstBesser(p.klassisch, p.kombiniert);
        for (const std::string& klasse : {a.klasse, std::string("all")}) {
            // The first order of a class creates its two counters, all zero.
            auto& [k, c] = zaehler[klasse];
            k.zaehle(p.klassisch, g, o.limit);
            c.zaehle(p.kombiniert, g, o.limit);
            c.besser += besser;
            c.schlechter += schlechter;
            c.gleich += !besser && !schlechter;
        }
        std::cout << "| " << a.name << " | " << a.datei["pieces"].toArray().size() << " | "
                  << AnzahlStuecke(a.datei) << " | " << a.datei["stock"].toArray().size()
                  << " | " << (g > 0 ? zahl(static_cast<double>(g), 0) : std::string())
                  << " | " << verbrauchText(p.klassisch) << " | "
                  << sekunden(p.klassisch.ersterPlan) << " | " << sekunden(p.klassisch.endPlan)
                  << " | " << zahl(p.klassisch.dauer, 2) << " | "
                  << verbrauchText(p.kombiniert) << " | " << (p.kombiniert.bewiesen ? "yes" : "")
                  << " | " << sekunden(p.kombiniert.ersterPlan) << " | "
                  << sekunden(p.kombiniert.endPlan) << " | " << zahl(p.kombiniert.dauer, 2)
                  << " | " << (besser ? "better" : schlechter ? "worse" : "equal") << " |\n";
    }
    zusammenfassung(zaehler);
}

// The 400 x 400 order: memory is each run's child process's peak (wait4 ru_maxrss), which
// includes the runner's own pages at the fork (printed as the baseline).
void grossauftrag(const TOptionen& o) {
    const TWerkstattauftrag a = Grossauftrag(o.seed);
    const TPaar p = missBeide(a, o.grossLimit, o.abbruch);
    // Read after both runs. RUSAGE_SELF leaves the children out, and Linux gives ru_maxrss in
    // kilobytes, hence the division by 1024.
    rusage selbst{};
    getrusage(RUSAGE_SELF, &selbst);
    std::cout << "\n" << a.name << " (" << AnzahlStuecke(a.datei) << " pieces), limit "
              << o.grossLimit << " s; runner baseline " << selbst.ru_maxrss / 1024
              << " MB\n\n| mode | plan mm | bound mm | gap % | proven | s to first plan | s "
                 "run | overrun s | peak memory MB |\n|---|---|---|---|---|---|---|---|---|\n";
    // Both rows use this common bound, so their gaps stay comparable even if one mode claimed a
    // weaker bound or none.
    const long double g = grenze(p);
    for (const auto& [modus, m] : {std::pair{"classic", p.klassisch}, std::pair{"combined", p.kombiniert}})
        std::cout << "| " << modus << " | " << verbrauchText(m) << " | "
                  << (g > 0 ? zahl(static_cast<double>(g), 0) : std::string()) << " | "
                  << (g > 0 && m.hatKomplettenPlan()
                          ? zahl(static_cast<double>(100 * (m.verbrauch - g) / g), 2)
                          : std::string())
                  << " | " << (m.bewiesen ? "yes" : "") << " | " << sekunden(m.ersterPlan)
                  << " | " << zahl(m.dauer, 2) << " | " << zahl(m.dauer - o.grossLimit, 2)
                  << " | " << zahl(m.maxrssKB / 1024.0, 0) << " |\n";
}

// Writes the orders of all classes and the big one, whatever --filter and --no-big say. The first
// file that cannot be opened or written ends the loop; those before it stay.
bool schreibeAuftraege(const TOptionen& o) {
    std::vector<TWerkstattauftrag> auftraege = Werkstattauftraege(o.seed, o.seeds);
    auftraege.push_back(Grossauftrag(o.seed));
    for (const TWerkstattauftrag& a : auftraege) {
        QFile f(QString::fromStdString(o.ablage + "/" + a.name + ".json"));
        const int limit = a.klasse == "400x400" ? o.grossLimit : o.limit;
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(QJsonDocument(mitLimit(a.datei, limit)).toJson()) < 0)
            return false;
    }
    return true;
}

} // namespace

// Returns 2 for a wrong command line and 1 for a failed dump. Killed or failed runs show only in
// the tables and leave the result at 0.
int main(int argc, char** argv) {
    const std::optional<TOptionen> o = leseOptionen(argc, argv);
    if (!o) {
        std::cerr << "usage: kavozr_bench_shop [--seed N] [--seeds K] [--limit SECONDS] "
                     "[--big-limit SECONDS] [--cap SECONDS] [--filter TEXT] [--no-big] "
                     "[--dump DIR]\n";
        return 2;
    }
    if (!o->ablage.empty())
        return schreibeAuftraege(*o) ? 0 : 1;
    bench(*o);
    if (o->gross)
        grossauftrag(*o);
    return 0;
}
