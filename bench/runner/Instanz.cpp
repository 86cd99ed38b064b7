/*
 * Reads the text files that describe a cutting problem and the table of known best results. Both
 * instance readers share the file opening and the naming, fill one TInstanz and throw when the
 * file cannot be opened or yields no pieces. The table reader also throws on a file it cannot
 * open, but passes over rows it cannot parse.
 */
#include "Instanz.h"

#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace kavozr::bench {

namespace {

std::ifstream oeffne(const std::string& pfad) {
    std::ifstream f(pfad);
    if (!f)
        throw std::runtime_error("cannot read " + pfad);
    return f;
}

// Strips the folder and the last extension: constructed/bars1_m15.bars becomes bars1_m15. Without
// a slash or a dot, that part of the text stays whole.
std::string dateiname(const std::string& pfad) {
    const auto schraegstrich = pfad.find_last_of('/');
    std::string name = pfad.substr(schraegstrich == std::string::npos ? 0 : schraegstrich + 1);
    return name.substr(0, name.find_last_of('.'));
}

} // namespace

long double TInstanz::kuerzesterStab() const {
    // front() needs a non-empty stock list, which both readers guarantee when they return.
    long double k = lager.front().first;
    for (const auto& [laenge, anzahl] : lager)
        k = std::min(k, laenge);
    return k;
}

int TInstanz::anzahlStuecke() const {
    return std::accumulate(stuecke.begin(), stuecke.end(), 0,
                           [](int n, const auto& s) { return n + s.second; });
}

TInstanz LeseBpplib(const std::string& pfad) {
    std::ifstream f = oeffne(pfad);
    TInstanz i;
    i.name = dateiname(pfad);
    int m = 0;
    long double kapazitaet = 0;
    f >> m >> kapazitaet;
    for (int k = 0; k < m; ++k) {
        long double laenge = 0;
        int anzahl = 0;
        f >> laenge >> anzahl;
        i.stuecke.emplace_back(laenge, anzahl);
    }
    // A file that ends before its m-th pair leaves the stream failed, so one check after the loop
    // covers all the reads.
    if (!f || m <= 0)
        throw std::runtime_error("bad instance " + pfad);
    i.lager.emplace_back(kapazitaet, i.anzahlStuecke());
    return i;
}

TInstanz LeseBars(const std::string& pfad) {
    std::ifstream f = oeffne(pfad);
    TInstanz i;
    i.name = dateiname(pfad);
    i.klasse = "constructed";
    i.bpplib = false;
    std::string zeile;
    while (std::getline(f, zeile)) {
        std::istringstream z(zeile);
        std::string wort;
        if (!(z >> wort) || wort.starts_with("#"))
            continue;
        // A stock or piece line without two readable numbers fails its own branch and falls
        // through to the throw, as an unknown word does.
        long double a = 0;
        int b = 0;
        if (wort == "kerf")
            z >> i.kerf;
        else if (wort == "trim")
            z >> i.trim;
        else if (wort == "clamp")
            z >> i.clamp;
        else if (wort == "stock" && z >> a >> b)
            i.lager.emplace_back(a, b);
        else if (wort == "piece" && z >> a >> b)
            i.stuecke.emplace_back(a, b);
        else
            throw std::runtime_error("bad line in " + pfad + ": " + zeile);
    }
    if (i.lager.empty() || i.stuecke.empty())
        throw std::runtime_error("bad instance " + pfad);
    return i;
}

std::map<std::string, TOptimum> LeseOptima(const std::string& pfad) {
    std::ifstream f = oeffne(pfad);
    std::map<std::string, TOptimum> optima;
    std::string zeile;
    std::getline(f, zeile); // header
    while (std::getline(f, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        // Three columns after the file are read only to step over them. A row that is too short is
        // skipped, and a file listed twice keeps its later row.
        std::istringstream z(zeile);
        TOptimum o;
        std::string datei, n, m, c;
        if (std::getline(z, o.klasse, '\t') && std::getline(z, o.name, '\t') &&
            std::getline(z, datei, '\t') && std::getline(z, n, '\t') && std::getline(z, m, '\t') &&
            std::getline(z, c, '\t') && z >> o.wert)
            optima[datei] = o;
    }
    return optima;
}

} // namespace kavozr::bench
