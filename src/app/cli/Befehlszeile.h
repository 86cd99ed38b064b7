#pragma once

// What every command of kavozr-cli does alike with its arguments: a QCommandLineParser with the
// command's options and --help, and one answer to a command line it cannot take: its usage on
// the error stream and exit code 2.

#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavozr::cli {

class TBefehlszeile {
public:
    // nutzung: the command's synopsis, "usage: kavozr-cli NAME ..."; the help adds the table of
    // the arguments and options below it.
    TBefehlszeile(QString nutzung, const QList<QCommandLineOption>& optionen,
                  const QList<std::pair<QString, QString>>& argumente = {});

    // deute: takes what the parser found into the command's own input and says whether the
    // command can run with it; it may throw the command's own refusals.
    // nullopt: go on with the command; otherwise its exit code: 0 after --help (the help on
    // out), 2 after an unknown option, a missing value or a refusal of deute (the help on err).
    std::optional<int> Lies(const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err,
                            const std::function<bool(const QCommandLineParser&)>& deute);

private:
    std::string Hilfe() const;

    QString FNutzung;
    QCommandLineParser FParser;
};

} // namespace kavozr::cli
