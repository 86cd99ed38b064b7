/*
 * Runs one worker thread that turns inotify events of a folder, optionally with its sub-folders,
 * into calls of fMelde. The outer loop of Execute copies fDirectory, opens a fresh inotify
 * descriptor and places the watches; the inner loop polls that descriptor together with
 * fBreakEvent. setDirectory and the destructor change the shared state first and then write to
 * fBreakEvent, so the woken thread finds the new folder or the end flag. fMelde runs on the worker
 * thread, and the destructor joins that thread, so the notifier must not wait for the thread that
 * destroys the object.
 */
#include "service/WatchThread.h"

#include <cerrno>
#include <filesystem>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

namespace kavozr {

namespace {

constexpr int BurstPauseMs = 10;

// Waits until fd is readable or the timeout (ms, -1 = none) ends.
bool lesbar(int fd, int timeoutMs) {
    // A signal restarts the wait with the full timeout.
    pollfd p{fd, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & POLLIN);
}

} // namespace

// fThread is declared last in the class, so the mutex, the promise and the event descriptor exist
// before Execute uses them.
TWatchThread::TWatchThread(std::function<void()> melde, std::string directory, bool watchSubDirs,
                           uint32_t inotifyMaske)
    : fMelde(std::move(melde)), fDirectory(std::move(directory)), fWatchSubDirs(watchSubDirs),
      fMaske(inotifyMaske), fBreakEvent(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      fThread([this] { Execute(); }) {
    fErsterVersuch.get_future().wait();
}

// The descriptor is closed only after the join, because the worker polls it until it ends.
TWatchThread::~TWatchThread() {
    fTerminated = true;
    setzeBreakEvent();
    fThread.join();
    if (fBreakEvent >= 0)
        ::close(fBreakEvent);
}

void TWatchThread::setDirectory(const std::string& directory) {
    {
        std::lock_guard lock(fMutex);
        if (directory == fDirectory)
            return;
        fDirectory = directory;
    }
    setzeBreakEvent();
}

void TWatchThread::setzeBreakEvent() {
    const uint64_t eins = 1;
    [[maybe_unused]] const auto n = ::write(fBreakEvent, &eins, sizeof eins);
}

// A read returns the whole counter and sets it to 0: after three writes of 1 it yields 3, and the
// next read fails because the descriptor is non-blocking, which ends the loop.
void TWatchThread::leereBreakEvent() {
    uint64_t wert;
    while (::read(fBreakEvent, &wert, sizeof wert) > 0) {
    }
}

// Only the given folder decides the result; a sub-folder that can't be watched is passed over. The
// watch is placed before the listing, so a sub-folder created meanwhile is either listed or
// reported, if fMaske includes creation. Skipping symbolic links keeps the recursion out of
// cycles.
bool TWatchThread::beobachte(int inotifyFd, std::unordered_map<int, std::string>& pfade,
                             const std::string& ordner) {
    const int wd = ::inotify_add_watch(inotifyFd, ordner.c_str(), fMaske | IN_ONLYDIR);
    if (wd < 0)
        return false;
    // inotify returns the same number for a folder already watched, so a sub-folder renamed within
    // the tree gets its new path here.
    pfade[wd] = ordner;
    if (fWatchSubDirs) {
        std::error_code fehler;
        for (const auto& e : std::filesystem::directory_iterator(ordner, fehler))
            if (e.is_directory(fehler) && !e.is_symlink(fehler))
                beobachte(inotifyFd, pfade, e.path().string() + "/");
    }
    return true;
}

// Drains the pending events; true when there were any. New sub-folders are watched too.
bool TWatchThread::leseEreignisse(int inotifyFd, std::unordered_map<int, std::string>& pfade) {
    alignas(inotify_event) char puffer[8192];
    bool gelesen = false;
    for (;;) {
        const ssize_t n = ::read(inotifyFd, puffer, sizeof puffer);
        if (n <= 0)
            return gelesen;
        gelesen = true;
        for (ssize_t pos = 0; pos < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(puffer + pos);
            if (fWatchSubDirs && (e->mask & IN_ISDIR) && (e->mask & (IN_CREATE | IN_MOVED_TO)) &&
                e->len > 0) {
                const auto it = pfade.find(e->wd);
                // The name is appended directly, so the stored path must end in "/". The recursion
                // adds it; the configured folder has to bring its own.
                if (it != pfade.end())
                    beobachte(inotifyFd, pfade, it->second + e->name + "/");
            }
            // Records vary in length: len counts the name with its padding and is 0 for an event
            // without a name.
            pos += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

void TWatchThread::Execute() {
    // The lowest priority: waking the service must never slow down a computation.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
    bool ersterVersuch = true;
    while (!fTerminated) {
        std::string ordner;
        {
            std::lock_guard lock(fMutex);
            ordner = fDirectory;
        }
        const int inotifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        std::unordered_map<int, std::string> pfade;
        const bool beobachtet = inotifyFd >= 0 && beobachte(inotifyFd, pfade, ordner);
        // A promise can be fulfilled only once, so later rounds must skip this. It is also set
        // after a failure, or the constructor would wait forever.
        if (ersterVersuch) {
            fErsterVersuch.set_value();
            ersterVersuch = false;
        }
        if (!beobachtet) {
            // Nothing to watch: sleep until a new folder is handed over or the end.
            if (inotifyFd >= 0)
                ::close(inotifyFd);
            lesbar(fBreakEvent, -1);
            leereBreakEvent();
            continue;
        }
        pollfd warte[2] = {{inotifyFd, POLLIN, 0}, {fBreakEvent, POLLIN, 0}};
        while (!fTerminated) {
            warte[0].revents = warte[1].revents = 0;
            if (::poll(warte, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (warte[1].revents & POLLIN) {
                // A new folder or the end: consume the wake-ups, then reopen.
                do {
                    // Wake-ups less than 100 ms apart are gathered, so several quick folder
                    // changes cause one reopening with the last name.
                    leereBreakEvent();
                } while (!fTerminated && lesbar(fBreakEvent, 100));
                break;
            }
            if (warte[0].revents & POLLIN) {
                leseEreignisse(inotifyFd, pfade);
                // Every batch restarts the pause: events at 0, 6 and 14 ms give one call at about
                // 24 ms.
                while (!fTerminated && lesbar(inotifyFd, BurstPauseMs))
                    leseEreignisse(inotifyFd, pfade);
                if (!fTerminated)
                    fMelde();
            }
        }
        ::close(inotifyFd);
    }
}

} // namespace kavozr
