/*
 * Lists the order files of a folder by name and claims one of them by moving it to a working
 * folder. A claim passes three gates: a regular file with some write bit set, an open for reading
 * and writing, and an exclusive lock that is free at once. A closed gate gives false and leaves
 * the file where it is; a failed move throws.
 */
#include "order/ServiceDateien.h"

#include "engine/Texte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavozr {

namespace {

// Closing the descriptor also drops the flock, so the object has to live until the rename is done;
// the destructor covers the throw as well.
class TDateideskriptor {
public:
    explicit TDateideskriptor(int fd) : fd(fd) {}
    ~TDateideskriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    TDateideskriptor(const TDateideskriptor&) = delete;
    TDateideskriptor& operator=(const TDateideskriptor&) = delete;
    const int fd;
};

bool schreibgeschuetzt(const QByteArray& pfad) {
    struct stat info {};
    // A file that cannot be queried counts as write-protected, so one that has vanished since the
    // listing is passed over without an error.
    return ::stat(pfad.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

QStringList SucheAuftraege(const QString& ordner) {
    return QDir(ordner).entryList({QStringLiteral("*.kza")}, QDir::Files, QDir::Name);
}

bool UebernimmAuftrag(const QString& datei, const QString& arbeitsordner) {
    const QByteArray pfad = QFile::encodeName(datei);
    if (schreibgeschuetzt(pfad))
        return false;
    const TDateideskriptor offen(::open(pfad.constData(), O_RDWR | O_CLOEXEC));
    if (offen.fd < 0 || ::flock(offen.fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    // Moved while the lock is held, so no writer can open it in between.
    const QString ziel = QDir(arbeitsordner).filePath(QFileInfo(datei).fileName());
    if (!QDir().mkpath(arbeitsordner) ||
        ::rename(pfad.constData(), QFile::encodeName(ziel).constData()) != 0) {
        // Saved first, because the calls that build the message may overwrite errno.
        const std::string grund = std::strerror(errno);
        throw std::runtime_error(
            ersetzePlatzhalter(ersetzePlatzhalter(_("Der Auftrag \"%s\" kann nicht in den "
                                                    "Ordner \"%s\" verschoben werden."),
                                                  "%s", datei.toStdString()),
                               "%s", arbeitsordner.toStdString()) +
            "\n" + grund);
    }
    return true;
}

} // namespace kavozr
