#include "service/Berechnungsmarke.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "base/qt/Speichern.h"
#include "service/ServiceDateien.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace kavozr {

namespace {

// The handler of the fatal signals may only read what is complete: a place is written while it
// is taken and read only once it is armed. One place per service of the process is enough.
struct TPlatz {
    enum : int { frei, belegt, scharf };
    std::atomic<int> zustand{frei};
    char marke[PATH_MAX];
    char absturz[PATH_MAX];
};
std::array<TPlatz, 4> plaetze;

constexpr std::array Fatale{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, NSIG> vorher;

// Async-signal-safe only: the former handler back, rename, raise.
void beiFatalemSignal(int signal, siginfo_t* info, void*) {
    ::sigaction(signal, &vorher[signal], nullptr);
    for (TPlatz& platz : plaetze)
        if (platz.zustand.load() == TPlatz::scharf)
            ::rename(platz.marke, platz.absturz);
    // A fault comes again when the handler returns and meets the former handler with its
    // context; a signal sent by raise, abort or kill has to be sent again.
    if (info->si_code <= 0)
        ::raise(signal);
}

void installiere() {
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        struct sigaction neu {};
        neu.sa_sigaction = &beiFatalemSignal;
        neu.sa_flags = SA_SIGINFO;
        sigemptyset(&neu.sa_mask);
        for (const int signal : Fatale)
            ::sigaction(signal, &neu, &vorher[signal]);
    });
}

// A place armed with the two paths; -1 when none is free or a path is too long for it.
int scharfmachen(const QByteArray& marke, const QByteArray& absturz) {
    installiere();
    if (absturz.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < static_cast<int>(plaetze.size()); ++i) {
        int frei = TPlatz::frei;
        if (!plaetze[i].zustand.compare_exchange_strong(frei, TPlatz::belegt))
            continue;
        std::memcpy(plaetze[i].marke, marke.constData(), marke.size() + 1);
        std::memcpy(plaetze[i].absturz, absturz.constData(), absturz.size() + 1);
        plaetze[i].zustand.store(TPlatz::scharf);
        return i;
    }
    return -1;
}

QString schluessel(const QString& auftrag) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(auftrag), QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

} // namespace

TBerechnungsmarke::TBerechnungsmarke(const QString& arbeitsordner, const QString& auftrag)
    : fMarke(QDir(arbeitsordner).filePath(QStringLiteral(".in-Berechnung-") + schluessel(auftrag))),
      fAuftragRoh(QFile::encodeName(auftrag)), fMarkeRoh(QFile::encodeName(fMarke)),
      fAbsturzRoh(fMarkeRoh + ".Absturz") {}

TBerechnungsmarke::~TBerechnungsmarke() {
    entschaerfe();
}

void TBerechnungsmarke::entschaerfe() noexcept {
    if (fPlatz >= 0)
        plaetze[fPlatz].zustand.store(TPlatz::frei);
    fPlatz = -1;
}

int TBerechnungsmarke::begonnen() const {
    QFile datei(fMarke);
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    return datei.readLine(32).trimmed().toInt();
}

bool TBerechnungsmarke::HatProgrammBeendet() const {
    struct stat info {};
    return ::lstat(fAbsturzRoh.constData(), &info) == 0 || begonnen() >= 2;
}

void TBerechnungsmarke::Beginne(bool neu) {
    entschaerfe();
    const int anzahl = (neu ? 0 : begonnen()) + 1;
    ::unlink(fAbsturzRoh.constData());
    EntferneVerknuepfung(fMarke);
    if (const std::optional<QString> grund =
            SpeichereDatei(fMarke, QByteArray::number(anzahl) + '\n' + fAuftragRoh + '\n'))
        throw EFehlschlag(N_("Die Datei \"%s\" kann nicht geschrieben werden."),
                          {fMarke.toStdString()}, "\n" + grund->toStdString());
    fPlatz = scharfmachen(fMarkeRoh, fAbsturzRoh);
}

void TBerechnungsmarke::Entferne() noexcept {
    entschaerfe();
    ::unlink(fMarkeRoh.constData());
    ::unlink(fAbsturzRoh.constData());
}

} // namespace kavozr
