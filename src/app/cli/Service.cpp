// kavozr-cli service: the unattended service without a window. It answers the order files of
// its input folder until SIGINT or SIGTERM; a computation running then is stopped and its
// order stays in the work folder for the next start.

#include "app/cli/Befehl.h"

#include "masterdata/DM.h"
#include "service/Servicebetrieb.h"

#include <QStandardPaths>

#include <optional>
#include <ostream>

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
        return FuehreServiceAus(eingabe->ini, eingabe->db, err);
    }
};

} // namespace

KAVOZR_CLI_BEFEHL(TServiceBefehl)

} // namespace kavozr::cli
