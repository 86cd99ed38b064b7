#pragma once

// The state of a computation in one line: while it runs, the best plan, how long it has stood,
// which step runs, the gap to the bound and why the stage stood aside; at its end, how long it
// ran and how often it improved.

#include "engine/Auftrag.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdint>

namespace kavozr {

// What a running computation does: its step, why the stage stood aside, and the best plan's
// gap to the bound as the result display shows it (empty: no bound known).
struct TLaufstand {
    Laufschritt schritt = Laufschritt::Keiner;
    Stufenverzicht verzicht = Stufenverzicht::Keiner;
    QString abstand;
};

// The line from its figures: staebe of the best plan (below 0: none yet), times in ms.
QString Laufstatustext(bool laeuft, int staebe, int64_t laufzeit, int64_t seitVerbesserung,
                       int verbesserungen, const TLaufstand& stand = {});

class TLaufstatus {
public:
    void Beginne();
    void Verbessert();
    void Beende();
    // A new order: nothing of the last run is shown.
    void Vergiss();
    // Empty before the first run of an order.
    QString Text(int staebe, const TLaufstand& stand = {}) const;

private:
    QElapsedTimer FStart, FVerbessert;
    int64_t FDauer = 0; // of the ended run, ms
    int FVerbesserungen = 0;
    bool FLaeuft = false;
};

} // namespace kavozr
