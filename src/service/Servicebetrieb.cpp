/*
 * Runs the windowless service in the application's event loop until a termination signal ends it
 * in order. FuehreServiceAus reads the machine, joins host and cycle by signals, starts the cycle
 * and blocks in exec. SIGINT or SIGTERM travels as one byte through a socket pair to a notifier,
 * from there to Beende, and Beendet then quits the loop.
 */
#include "service/Servicebetrieb.h"

#include "base/Fehler.h"
#include "masterdata/DM.h"
#include "results/Einstellungen.h"
#include "service/ServiceRechner.h"
#include "service/Servicemodus.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <sys/socket.h>
#include <unistd.h>

namespace kavozr {

namespace {

// SIGINT and SIGTERM turned into an event of the event loop (the handler only writes a byte
// into a socket pair); the former handlers come back when it ends.
class TStoppsignale {
public:
    template <typename F> explicit TStoppsignale(F&& beiSignal) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0)
            throw std::runtime_error("socketpair");
        // Set before the handlers are installed, so that the first signal already finds a socket
        // to write to.
        melder = paar[0];
        notifier.emplace(paar[1], QSocketNotifier::Read);
        QObject::connect(&*notifier, &QSocketNotifier::activated, [this, beiSignal] {
            char c;
            if (::read(paar[1], &c, 1) == 1)
                beiSignal();
        });
        struct sigaction neu {};
        neu.sa_handler = &TStoppsignale::handler;
        sigemptyset(&neu.sa_mask);
        // Lets many interrupted system calls resume instead of failing with EINTR.
        neu.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &neu, &altInt);
        ::sigaction(SIGTERM, &neu, &altTerm);
    }
    ~TStoppsignale() {
        ::sigaction(SIGINT, &altInt, nullptr);
        ::sigaction(SIGTERM, &altTerm, nullptr);
        // Cleared after the former handlers are back and before the sockets close, so the handler
        // finds no closed descriptor to write to.
        melder = -1;
        notifier.reset();
        ::close(paar[0]);
        ::close(paar[1]);
    }
    TStoppsignale(const TStoppsignale&) = delete;
    TStoppsignale& operator=(const TStoppsignale&) = delete;

private:
    // Runs in signal context, where only async-signal-safe calls such as write are allowed; the
    // real work waits for the notifier.
    static void handler(int) {
        const char c = 1;
        if (melder >= 0) [[maybe_unused]]
            const auto n = ::write(melder, &c, 1);
    }

    static inline volatile std::sig_atomic_t melder = -1;
    int paar[2] = {-1, -1};
    std::optional<QSocketNotifier> notifier;
    struct sigaction altInt {
    }, altTerm{};
};

TMaschinendatensatz leseMaschine(const QString& db) {
    return OeffneDatenbank(db)->AktuelleMaschine();
}

} // namespace

int FuehreServiceAus(const QString& ini, const QString& db, std::ostream& meldungen) {
    std::optional<TMaschinendatensatz> maschine;
    try {
        maschine = leseMaschine(db);
    } catch (const std::exception& e) {
        SchreibeMeldung(meldungen, QString::fromUtf8(e.what()));
        return 1;
    }

    TServiceRechner host(*maschine, meldungen);
    host.Datenbank = db;
    // The depth the window keeps in the user's preferences.
    host.Rechentiefe = einstellung::Rechentiefe.Lies(TBenutzereinstellungen());
    TServicemodus service(host, ini);
    QObject::connect(&host, &TServiceRechner::NotifyError, &service, &TServicemodus::ServiceError);
    QObject::connect(&host, &TServiceRechner::NotifyFinished, &service,
                     &TServicemodus::ServiceFinished);
    // Queued, so that the slot emitting Beendet finishes its work before the loop quits.
    QObject::connect(&service, &TServicemodus::Beendet, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    try {
        service.Starte();
    } catch (const EMeldung& e) {
        host.ZeigeMeldung(QString::fromUtf8(e.what()));
        return 1;
    }
    // Declared last and so destroyed first: the former handlers return while the service that the
    // callback refers to still exists.
    const TStoppsignale signale([&service] { service.Beende(); });
    QCoreApplication::exec();
    return 0;
}

} // namespace kavozr
