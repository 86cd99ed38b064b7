// kavozr-cli service: the unattended service without a window. It answers the order files of
// its input folder until SIGINT or SIGTERM; a computation running then is stopped and its
// order stays in the work folder for the next start.

#include "app/cli/Befehl.h"

#include "engine/Fehler.h"
#include "masterdata/DM.h"
#include "order/ServiceRechner.h"
#include "order/Servicemodus.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>
#include <optional>
#include <ostream>

#include <sys/socket.h>
#include <unistd.h>

namespace kavozr::cli {

namespace {

struct TServiceEingabe {
    // The window's settings file (program "kavozr"), so both run from the same settings.
    QString ini = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/KavoZR/kavozr.ini");
    QString db = StandardDatenbankOrdner() + QStringLiteral("/kavozr.sdb");
};

void zeigeNutzung(std::ostream& err) {
    const TServiceEingabe standard;
    err << "usage: kavozr-cli service [--ini FILE] [--db FILE]\n"
        << "  --ini  settings, section [Service] (default: the window's, "
        << standard.ini.toStdString() << ")\n"
        << "  --db   machine database (default: " << standard.db.toStdString() << ")\n";
}

std::optional<TServiceEingabe> leseArgumente(const std::vector<std::string>& args) {
    TServiceEingabe e;
    for (size_t k = 0; k < args.size(); k += 2) {
        if (k + 1 >= args.size())
            return std::nullopt;
        const QString wert = QString::fromStdString(args[k + 1]);
        if (args[k] == "--ini")
            e.ini = wert;
        else if (args[k] == "--db")
            e.db = wert;
        else
            return std::nullopt;
    }
    return e;
}

// The depth the window keeps in the user's registry, as its depth box reads it at start.
int gespeicherteRechentiefe() {
    QSettings registry;
    return std::clamp(registry.value(QStringLiteral("Options/Rechentiefe"), 1).toInt(), 0, 2);
}

// SIGINT and SIGTERM turned into an event of the event loop (the handler only writes a byte
// into a socket pair); the former handlers come back when it ends.
class TStoppsignale {
public:
    template <typename F> explicit TStoppsignale(F&& beiSignal) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0)
            throw std::runtime_error("socketpair");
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
        neu.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &neu, &altInt);
        ::sigaction(SIGTERM, &neu, &altTerm);
    }
    ~TStoppsignale() {
        ::sigaction(SIGINT, &altInt, nullptr);
        ::sigaction(SIGTERM, &altTerm, nullptr);
        melder = -1;
        notifier.reset();
        ::close(paar[0]);
        ::close(paar[1]);
    }
    TStoppsignale(const TStoppsignale&) = delete;
    TStoppsignale& operator=(const TStoppsignale&) = delete;

private:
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
    const QFileInfo datei(db);
    TDM dm(datei.absolutePath(), datei.fileName());
    dm.InitLagerDB();
    return dm.AktuelleMaschine();
}

class TServiceBefehl : public TBefehl {
public:
    std::string name() const override { return "service"; }
    std::string kurzhilfe() const override {
        return "service [--ini FILE] [--db FILE]: answer the order files of the service folders "
               "until SIGINT or SIGTERM";
    }

    int ausfuehren(const std::vector<std::string>& args, std::ostream& /*out*/,
                   std::ostream& err) override {
        const auto eingabe = leseArgumente(args);
        if (!eingabe) {
            zeigeNutzung(err);
            return 2;
        }
        std::optional<TMaschinendatensatz> maschine;
        try {
            maschine = leseMaschine(eingabe->db);
        } catch (const std::exception& e) {
            SchreibeMeldung(err, QString::fromUtf8(e.what()));
            return 1;
        }

        TServiceRechner host(*maschine, err);
        host.Rechentiefe = gespeicherteRechentiefe();
        TServicemodus service(host, eingabe->ini);
        QObject::connect(&host, &TServiceRechner::NotifyError, &service,
                         &TServicemodus::ServiceError);
        QObject::connect(&host, &TServiceRechner::NotifyFinished, &service,
                         &TServicemodus::ServiceFinished);
        QObject::connect(&service, &TServicemodus::Beendet, QCoreApplication::instance(),
                         &QCoreApplication::quit, Qt::QueuedConnection);
        try {
            service.Starte();
        } catch (const EMeldung& e) {
            host.ZeigeMeldung(QString::fromUtf8(e.what()));
            return 1;
        }
        const TStoppsignale signale([&service] { service.Beende(); });
        QCoreApplication::exec();
        return 0;
    }
};

} // namespace

KAVOZR_CLI_BEFEHL(TServiceBefehl)

} // namespace kavozr::cli
