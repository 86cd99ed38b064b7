#pragma once

// Worker of TDirectoryWatch: waits for inotify events of one folder and calls a notifier once
// per burst (events closer than 10 ms together). It touches nothing of its owner. The
// constructor returns once the first watch is in place, so no change after it is missed.

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace kavozr {

class TWatchThread {
public:
    TWatchThread(std::function<void()> melde, std::string directory, bool watchSubDirs,
                 uint32_t inotifyMaske);
    // Terminate.
    ~TWatchThread();

    void setDirectory(const std::string& directory);

private:
    void Execute();
    bool beobachte(int inotifyFd, std::unordered_map<int, std::string>& pfade,
                   const std::string& ordner);
    bool leseEreignisse(int inotifyFd, std::unordered_map<int, std::string>& pfade);
    void setzeBreakEvent();
    void leereBreakEvent();

    std::function<void()> fMelde;
    std::mutex fMutex;
    std::string fDirectory; // guarded by fMutex
    const bool fWatchSubDirs;
    const uint32_t fMaske;
    int fBreakEvent = -1;
    std::atomic<bool> fTerminated{false};
    std::promise<void> fErsterVersuch; // set once the first watch is in place (or failed)
    std::thread fThread;
};

} // namespace kavozr
