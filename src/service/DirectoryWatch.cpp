/*
 * Holds a folder, a sub-folder flag and a filter set, and while active a worker that watches with
 * them. setActive creates and drops the worker and keeps fActive in step with it. A new folder is
 * handed to the running worker, whereas a changed filter or flag replaces the worker.
 */
#include "service/DirectoryWatch.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "service/WatchThread.h"

#include <QFileInfo>
#include <QMetaObject>

#include <sys/inotify.h>

namespace kavozr {

namespace {

// File and folder names share the same events, so either filter reports both. The default filters,
// 0x01 | 0x02 | 0x10 = 0x13, give the four name events plus IN_MODIFY and IN_CLOSE_WRITE, but not
// IN_ATTRIB.
uint32_t inotifyMaske(TDirectoryWatch::TNotifyFilters filter) {
    uint32_t maske = 0;
    if (filter & (TDirectoryWatch::nfFilename | TDirectoryWatch::nfDirname))
        maske |= IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    if (filter & (TDirectoryWatch::nfAttrib | TDirectoryWatch::nfSecurity))
        maske |= IN_ATTRIB;
    if (filter & TDirectoryWatch::nfSize)
        maske |= IN_MODIFY;
    if (filter & TDirectoryWatch::nfLastWrite)
        maske |= IN_MODIFY | IN_CLOSE_WRITE;
    return maske;
}

[[noreturn]] void ungueltigerOrdner(const QString& ordner) {
    throw EMeldung(N_("Invalid Directory: "), {}, ordner.toStdString());
}

} // namespace

TDirectoryWatch::TDirectoryWatch(QObject* owner) : QObject(owner) {}

TDirectoryWatch::~TDirectoryWatch() {
    setActive(false);
}

void TDirectoryWatch::setDirectory(const QString& folder) {
    if (folder.isEmpty()) {
        setActive(false);
        fDirectory.clear();
        return;
    }
    QString ordner = folder;
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    if (ordner == fDirectory)
        return;
    if (!QFileInfo(ordner).isDir())
        ungueltigerOrdner(ordner);
    // Stored only after the check, so a refused folder leaves the old one and its worker in place.
    fDirectory = ordner;
    if (fWatchThread)
        fWatchThread->setDirectory(fDirectory.toStdString());
}

void TDirectoryWatch::setNotifyFilters(TNotifyFilters filters) {
    if (filters == fNotifyFilters)
        return;
    fNotifyFilters = filters;
    neuStarten();
}

void TDirectoryWatch::setWatchSubDirs(bool subdirs) {
    if (subdirs == fWatchSubDirs)
        return;
    fWatchSubDirs = subdirs;
    neuStarten();
}

void TDirectoryWatch::neuStarten() {
    if (!fActive)
        return;
    // Mask and sub-folder flag reach the worker only through its constructor, and setActive(true)
    // does nothing while active, hence off first. If the folder has gone meanwhile, the second
    // call throws and watching stays off.
    setActive(false);
    setActive(true);
}

void TDirectoryWatch::setActive(bool active) {
    if (!active) {
        fWatchThread.reset();
        fActive = false;
        return;
    }
    if (fActive)
        return;
    if (fDirectory.isEmpty() || !QFileInfo(fDirectory).isDir())
        ungueltigerOrdner(fDirectory);
    // The worker only queues a call on this object's thread; it never touches the object.
    auto melde = [this] {
        // A call already queued when watching is switched off still emits OnChange; destroying
        // this object discards it.
        QMetaObject::invokeMethod(this, [this] { emit OnChange(); }, Qt::QueuedConnection);
    };
    fWatchThread = std::make_unique<TWatchThread>(melde, fDirectory.toStdString(), fWatchSubDirs,
                                                  inotifyMaske(fNotifyFilters));
    fActive = true;
}

} // namespace kavozr
