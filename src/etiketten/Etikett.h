#pragma once

// The labels of a result: one per finished piece cut, bar by bar in displayed order.

#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "results/Ergebnisplan.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kavozr {

struct TEtikett {
    QString auftrag; // the order's designation
    QString id;      // the finished length's identifier, also the barcode
    QString laenge;  // with its unit
    QString winkel;  // both end angles
    QString gruppe;  // the finished-length group's designation
    int64_t stab = 0; // bar number, counted from 1 in displayed order
    int ablage = 0;   // output tray as the saw plan assigns it; 0: the trays do not suffice
};

// At most this many labels: a bar count typed by mistake must not print a mountain of paper.
inline constexpr int64_t MaxEtiketten = 100000;

// The labels of the rows of job's plan that cut bars, numbers in zahlen's format. Throws
// EMeldung beyond MaxEtiketten.
std::vector<TEtikett> Etiketten(const TAuftrag& job, const TErgebnisplan& plan,
                                const TZahlenformat& zahlen);

} // namespace kavozr
