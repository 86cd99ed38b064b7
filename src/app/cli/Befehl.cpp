/*
 * Keeps the list of commands, filled while static objects are initialised, and hands a command
 * line to the command named by its first word. The remaining arguments go to ausfuehren, whose
 * return value becomes the exit code. Help that was asked for goes to out with 0; a missing or
 * unknown command gets it on err with 2.
 */
#include "app/cli/Befehl.h"

#include <ostream>

namespace kavozr::cli {

namespace {

std::vector<std::unique_ptr<TBefehl>>& liste() {
    // Local to the function, so the list exists whichever source file's registration runs first.
    static std::vector<std::unique_ptr<TBefehl>> l;
    return l;
}

void zeigeHilfe(std::ostream& out) {
    out << "usage: kavozr-cli <command> [options]\n\ncommands:\n";
    for (const auto& b : liste())
        out << "  " << b->name() << "\t" << b->kurzhilfe() << "\n";
    out << "\nkavozr-cli <command> --help shows the options of one command.\n";
}

} // namespace

bool registriereBefehl(std::unique_ptr<TBefehl> befehl) {
    liste().push_back(std::move(befehl));
    return true;
}

const std::vector<std::unique_ptr<TBefehl>>& befehle() {
    return liste();
}

TBefehl* findeBefehl(const std::string& name) {
    for (const auto& b : liste())
        if (b->name() == name)
            return b.get();
    return nullptr;
}

int fuehreAus(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        zeigeHilfe(err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        zeigeHilfe(out);
        return 0;
    }
    TBefehl* befehl = findeBefehl(args[0]);
    if (!befehl) {
        err << "unknown command: " << args[0] << "\n";
        zeigeHilfe(err);
        return 2;
    }
    return befehl->ausfuehren({args.begin() + 1, args.end()}, out, err);
}

} // namespace kavozr::cli
