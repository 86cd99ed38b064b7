#pragma once

// A progress line on a terminal while a computation runs: elapsed time, improvements and the
// bars of the best plan, refreshed twice a second. Silent when the stream is no terminal.

#include "engine/Auftrag.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iosfwd>
#include <mutex>
#include <thread>

namespace kavozr::cli {

class TFortschrittsanzeige {
public:
    TFortschrittsanzeige(std::ostream& err, const TAuftrag& job);
    ~TFortschrittsanzeige();

    // Called on the computing thread while the run waits; the job's best plan is readable.
    void NeuerBesterPlan();

private:
    void zeige();

    std::ostream& err;
    const TAuftrag& job;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    const TBearbeitung* letzterPlan = nullptr;
    std::atomic<int> verbesserungen{0};
    std::atomic<int> staebe{0};
    std::mutex mutex;
    std::condition_variable ende;
    bool fertig = false;
    std::thread ticker;
};

} // namespace kavozr::cli
