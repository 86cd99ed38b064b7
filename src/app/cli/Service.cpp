// kavozr-cli service: the unattended service without a window. It answers the order files of
// its input folder until SIGINT or SIGTERM; a computation running then is stopped and its
// order stays in the work folder for the next start.

#include "app/cli/Befehl.h"
#include "app/cli/Befehlszeile.h"

#include "masterdata/Programmordner.h"
#include "service/Servicebetrieb.h"

#include <ostream>

namespace kavozr::cli {

namespace {

struct TServiceEingabe {
    // The window's settings file and database, so both run from the same settings.
    QString ini = TProgrammordner::DesFensters().ini_filename;
    QString db = TProgrammordner::DesFensters().Datenbankdatei();
};

class TServiceBefehl : public TBefehl {
public:
    std::string name() const override { return "service"; }
    std::string kurzhilfe() const override {
        return "service [--ini FILE] [--db FILE]: answer the order files of the service folders "
               "until SIGINT or SIGTERM";
    }

    int ausfuehren(const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) override {
        TServiceEingabe eingabe;
        TBefehlszeile befehlszeile(
            QStringLiteral("usage: kavozr-cli service [--ini FILE] [--db FILE]"),
            {{"ini", "settings, section [Service] (default: the window's, " + eingabe.ini + ")",
              "FILE"},
             {"db", "machine database (default: " + eingabe.db + ")", "FILE"}});
        const auto deute = [&](const QCommandLineParser& p) {
            eingabe.ini = p.isSet("ini") ? p.value("ini") : eingabe.ini;
            eingabe.db = p.isSet("db") ? p.value("db") : eingabe.db;
            return p.positionalArguments().isEmpty();
        };
        if (const auto ende = befehlszeile.Lies(args, out, err, deute))
            return *ende;
        return FuehreServiceAus(eingabe.ini, eingabe.db, err);
    }
};

} // namespace

KAVOZR_CLI_BEFEHL(TServiceBefehl)

} // namespace kavozr::cli
