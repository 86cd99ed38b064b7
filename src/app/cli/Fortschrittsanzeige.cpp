/*
 * Counts new best plans on the computing thread and prints them from a second one. NeuerBesterPlan
 * writes two atomic counters and zeige reads them, so they need no common lock; the mutex guards
 * only fertig. Without a terminal no thread is started and nothing is printed.
 */
#include "app/cli/Fortschrittsanzeige.h"

#include "engine/Bearbeitung.h"
#include "base/Texte.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace kavozr::cli {

TFortschrittsanzeige::TFortschrittsanzeige(std::ostream& err, const TAuftrag& job)
    : err(err), job(job) {
    if (&err != &std::cerr || !::isatty(STDERR_FILENO))
        return;
    ticker = std::thread([this] {
        std::unique_lock lock(mutex);
        // wait_for gives false after half a second without fertig, so a line is due, and true once
        // the run is over.
        while (!ende.wait_for(lock, std::chrono::milliseconds(500), [this] { return fertig; }))
            zeige();
    });
}

TFortschrittsanzeige::~TFortschrittsanzeige() {
    if (!ticker.joinable())
        return;
    {
        // Set under the lock, so the ticker cannot miss the wake-up between its test and its wait.
        std::lock_guard lock(mutex);
        fertig = true;
    }
    ende.notify_all();
    ticker.join();
    // After join no other thread of this object writes to err, so the final state cannot mix with
    // a refresh.
    zeige();
    err << "\n";
}

void TFortschrittsanzeige::NeuerBesterPlan() {
    // Also called after each pass with the same best plan: count only new plans.
    if (!job.bopt || job.bopt.get() == letzterPlan)
        return;
    letzterPlan = job.bopt.get();
    ++verbesserungen;
    staebe = job.bopt->tot_hl;
}

void TFortschrittsanzeige::zeige() {
    const std::chrono::duration<double> gelaufen = std::chrono::steady_clock::now() - start;
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, _("%.1f s, Verbesserungen: %d, Stäbe: %d"), gelaufen.count(),
                  verbesserungen.load(), staebe.load());
    // The line overwrites itself; trailing blanks clear a longer previous one.
    err << '\r' << zeile << "   " << std::flush;
}

} // namespace kavozr::cli
