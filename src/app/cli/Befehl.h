#pragma once

// A sub-command of kavozr-cli. Each command lives in its own file and registers itself with
// KAVOZR_CLI_BEFEHL; it writes only to the streams it is given, so tests run it in-process.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace kavozr::cli {

class TBefehl {
public:
    virtual ~TBefehl() = default;
    virtual std::string name() const = 0;
    // One line for the overview of kavozr-cli --help.
    virtual std::string kurzhilfe() const = 0;
    // args: the arguments after the command's name. Exit codes: 0 done, 1 refused or failed,
    // 2 usage error.
    virtual int ausfuehren(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) = 0;
};

bool registriereBefehl(std::unique_ptr<TBefehl> befehl);
const std::vector<std::unique_ptr<TBefehl>>& befehle();
TBefehl* findeBefehl(const std::string& name);

// Runs a whole command line (argv without the program name).
int fuehreAus(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kavozr::cli

#define KAVOZR_CLI_BEFEHL(Klasse)                                                              \
    namespace {                                                                                \
    const bool registriert_##Klasse =                                                          \
        ::kavozr::cli::registriereBefehl(std::make_unique<Klasse>());                          \
    }
