#pragma once

// Seeded shop orders as job files of `kavozr-cli solve`: miter orders on several stock
// lengths, one stock length with many remnants taken from the store first, tight stock, and
// priority rows. The same seed gives the same orders on every machine.

#include <QJsonObject>

#include <cstdint>
#include <string>
#include <vector>

namespace kavozr::bench {

struct TWerkstattauftrag {
    std::string klasse; // "miter", "remnants", "tight", "priority" or "400x400"
    std::string name;   // class, size and seed, e.g. "miter-50-s2"
    QJsonObject datei;  // the job file without maxTime (the runner sets the limit)
};

// Each class in three sizes with `anzahlSeeds` seeds each, the seeds counted from `seed`.
std::vector<TWerkstattauftrag> Werkstattauftraege(uint32_t seed, int anzahlSeeds);

// 400 stock lengths (3000 to 12000 mm, 1 to 20 bars) and 400 finished lengths (150 to
// 2500 mm, 1 to 8 pieces), kerf 3, neither trim nor clamping remnant.
TWerkstattauftrag Grossauftrag(uint32_t seed);

int AnzahlStuecke(const QJsonObject& datei);

} // namespace kavozr::bench
