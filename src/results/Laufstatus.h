#pragma once

// The state of a computation in one line: while it runs, the best plan and how long it has
// stood; at its end, how long it ran and how often it improved.

#include <QElapsedTimer>
#include <QString>

#include <cstdint>

namespace kavozr {

// The line from its figures: staebe of the best plan (below 0: none yet), times in ms.
QString Laufstatustext(bool laeuft, int staebe, int64_t laufzeit, int64_t seitVerbesserung,
                       int verbesserungen);

class TLaufstatus {
public:
    void Beginne();
    void Verbessert();
    void Beende();
    // A new order: nothing of the last run is shown.
    void Vergiss();
    // Empty before the first run of an order.
    QString Text(int staebe) const;

private:
    QElapsedTimer FStart, FVerbessert;
    int64_t FDauer = 0; // of the ended run, ms
    int FVerbesserungen = 0;
    bool FLaeuft = false;
};

} // namespace kavozr
