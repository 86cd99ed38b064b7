#include "service/ServiceDateien.h"

#include "base/Fehler.h"
#include "base/Texte.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavozr {

namespace {

bool schreibgeschuetzt(const QByteArray& pfad) {
    struct stat info {};
    return ::lstat(pfad.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Whether the file's last byte ends a line. Order files end with one; a file cut off inside
// its last line is not yet complete.
bool endetMitZeilenumbruch(int fd, off_t groesse) {
    char letztes = 0;
    return groesse > 0 && ::pread(fd, &letztes, 1, groesse - 1) == 1 && letztes == '\n';
}

// Whether the file is still being written:
// - while another process holds it open for writing (writers need not lock it): the kernel
//   refuses a read lease then. Where leases are not to be had (another owner's file without
//   the right to lease, network file systems) a file changed within the last two seconds
//   counts as being written;
// - while its last line lacks the line break and it changed within the last minute: a writer
//   may close it between two parts. Writers that do should write under another name and
//   rename the file to *.kza when it is complete, which is always safe.
bool wirdGeschrieben(const QByteArray& pfad) {
    // A writer opening the file in the instant the lease is held breaks it with SIGIO,
    // whose default would end the program.
    static const bool sigioHarmlos = std::signal(SIGIO, SIG_IGN) != SIG_ERR;
    static_cast<void>(sigioHarmlos);
    const TDateideskriptor lesend(
        ::open(pfad.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    struct stat info {};
    if (lesend.fd < 0 || ::fstat(lesend.fd, &info) != 0)
        return true;
    constexpr std::time_t Ruhezeit = 2, RuhezeitOhneZeilenende = 60;
    const std::time_t unveraendert = std::time(nullptr) - info.st_mtim.tv_sec;
    if (unveraendert < RuhezeitOhneZeilenende && !endetMitZeilenumbruch(lesend.fd, info.st_size))
        return true;
    if (::fcntl(lesend.fd, F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(lesend.fd, F_SETLEASE, F_UNLCK);
        return false;
    }
    return errno == EAGAIN || unveraendert < Ruhezeit;
}

// An exclusive lock on the file under the path, when no one else holds one and the path
// still names the file that was locked (not one taken, answered and deleted in between).
// None for a link.
std::unique_ptr<TAuftragssperre> sperre(const QByteArray& pfad) {
    auto gesperrt = std::make_unique<TAuftragssperre>(
        ::open(pfad.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    const int fd = gesperrt->fd;
    struct stat offen {}, benannt {};
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &offen) != 0 ||
        ::lstat(pfad.constData(), &benannt) != 0 || offen.st_ino != benannt.st_ino ||
        offen.st_dev != benannt.st_dev)
        return nullptr;
    return gesperrt;
}

[[noreturn]] void verschiebefehler(const QString& datei, const QString& ordner) {
    const std::string grund = std::strerror(errno);
    throw EFehlschlag(N_("Der Auftrag \"%s\" kann nicht in den Ordner \"%s\" verschoben werden."),
                      {datei.toStdString(), ordner.toStdString()}, "\n" + grund);
}

// The folder a file is to be moved into, created when missing and opened as itself, never
// through a link in its place.
TDateideskriptor oeffneZielordner(const QString& datei, const QString& ordner) {
    QDir().mkpath(ordner);
    const QByteArray pfad = QFile::encodeName(ordner);
    const int fd = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link says so, as open says it without O_DIRECTORY, not that it is no folder.
        struct stat info {};
        if (errno == ENOTDIR && ::lstat(pfad.constData(), &info) == 0 && S_ISLNK(info.st_mode))
            errno = ELOOP;
        verschiebefehler(datei, ordner);
    }
    return TDateideskriptor(fd);
}

void verschiebe(const QString& datei, const QString& ordner, const TDateideskriptor& ziel,
                const QString& name) {
    if (::renameat(AT_FDCWD, QFile::encodeName(datei).constData(), ziel.fd,
                   QFile::encodeName(name).constData()) != 0)
        verschiebefehler(datei, ordner);
}

} // namespace

TDateideskriptor::~TDateideskriptor() {
    if (fd >= 0)
        ::close(fd);
}

QStringList SucheAuftraege(const QString& ordner) {
    if (QFileInfo(ordner).isSymLink())
        return {};
    return QDir(ordner).entryList({QStringLiteral("*.kza")}, QDir::Files | QDir::NoSymLinks,
                                  QDir::Name | QDir::IgnoreCase);
}

QStringList SucheNichtUebernehmbare(const QString& ordner) {
    // Read with the system's own listing: Qt's leaves out names it cannot decode.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(ordner).constData()),
                                            ::closedir);
    QStringList namen;
    if (!dir)
        return namen;
    while (const dirent* eintrag = ::readdir(dir.get())) {
        const QByteArray roh(eintrag->d_name);
        if (roh.startsWith('.') || !roh.toLower().endsWith(".kza"))
            continue;
        const QString name = QFile::decodeName(roh);
        const QFileInfo info(QDir(ordner).filePath(name));
        if (QFile::encodeName(name) != roh || info.isSymLink() ||
            (!info.isFile() && !info.isDir()))
            namen << name;
    }
    namen.sort();
    return namen;
}

std::unique_ptr<TAuftragssperre> UebernimmAuftrag(const QString& datei,
                                                  const QString& arbeitsordner) {
    // The work folder comes first: while it cannot be used, the order is not even opened, so
    // that the service's own opening wakes no watcher into trying again at once.
    const TDateideskriptor ordner = oeffneZielordner(datei, arbeitsordner);
    const QByteArray pfad = QFile::encodeName(datei);
    if (schreibgeschuetzt(pfad) || wirdGeschrieben(pfad))
        return nullptr;
    auto gesperrt = sperre(pfad);
    if (!gesperrt)
        return nullptr;
    // Moved while the lock is held, so no writer can open it in between.
    verschiebe(datei, arbeitsordner, ordner, QFileInfo(datei).fileName());
    return gesperrt;
}

void LegeBeiseite(const QString& datei, const QString& ordner) {
    const TDateideskriptor ziel = oeffneZielordner(datei, ordner);
    const QFileInfo info(datei);
    QString name = info.fileName();
    struct stat belegt {};
    for (int n = 2;
         ::fstatat(ziel.fd, QFile::encodeName(name).constData(), &belegt, AT_SYMLINK_NOFOLLOW) == 0;
         ++n)
        name = QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix());
    verschiebe(datei, ordner, ziel, name);
}

std::unique_ptr<TAuftragssperre> BeanspruchAuftrag(const QString& datei) {
    return sperre(QFile::encodeName(datei));
}

QString Antwortname(const QString& auftrag, const QString& endung) {
    const QFileInfo info(auftrag);
    const QString eigene = info.suffix();
    QString antwort = endung;
    for (qsizetype i = 1; i < antwort.size() && i - 1 < eigene.size(); ++i)
        if (eigene[i - 1].isUpper())
            antwort[i] = antwort[i].toUpper();
    return info.completeBaseName() + antwort;
}

void EntferneVerknuepfung(const QString& antwort) {
    QFile link(antwort);
    if (QFileInfo(antwort).isSymLink() && !link.remove())
        throw EFehlschlag(N_("Die Datei \"%s\" kann nicht gelöscht werden."),
                          {antwort.toStdString()}, "\n" + link.errorString().toStdString());
}

QString Vorgangsschluessel(const TAuftragssperre& sperre, const QString& name) {
    struct stat st {};
    if (fstat(sperre.fd, &st) != 0)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char puffer[65536];
    for (off_t stelle = 0;;) {
        const ssize_t n = pread(sperre.fd, puffer, sizeof puffer, stelle);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        if (n == 0)
            break;
        hash.addData(QByteArrayView(puffer, n));
        stelle += n;
    }
    return QStringLiteral("%1|%2|%3.%4|%5")
        .arg(name)
        .arg(static_cast<qlonglong>(st.st_size))
        .arg(static_cast<qlonglong>(st.st_mtim.tv_sec))
        .arg(static_cast<qlonglong>(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(hash.result().toHex()));
}

} // namespace kavozr
