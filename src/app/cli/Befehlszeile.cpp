#include "app/cli/Befehlszeile.h"

#include <QStringList>

#include <ostream>

namespace kavozr::cli {

namespace {

const QString HilfeOption = QStringLiteral("help");

} // namespace

TBefehlszeile::TBefehlszeile(QString nutzung, const QList<QCommandLineOption>& optionen,
                             const QList<std::pair<QString, QString>>& argumente)
    : FNutzung(std::move(nutzung)) {
    for (const auto& [name, beschreibung] : argumente)
        FParser.addPositionalArgument(name, beschreibung);
    FParser.addOptions(optionen);
    FParser.addOption({{QStringLiteral("h"), HilfeOption}, QStringLiteral("show this help")});
}

std::optional<int>
TBefehlszeile::Lies(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::function<bool(const QCommandLineParser&)>& deute) {
    // The parser skips the first entry as the program's name.
    QStringList eingabe{QStringLiteral("kavozr-cli")};
    for (const std::string& a : args)
        eingabe << QString::fromStdString(a);
    const bool gelesen = FParser.parse(eingabe);
    if (gelesen && FParser.isSet(HilfeOption)) {
        out << Hilfe();
        return 0;
    }
    if (gelesen && deute(FParser))
        return std::nullopt;
    err << Hilfe();
    return 2;
}

std::string TBefehlszeile::Hilfe() const {
    // The parser's own first line names the running program, not the command: our synopsis
    // stands in its place above the table of arguments and options.
    const QString tabelle = FParser.helpText();
    return (FNutzung + tabelle.mid(tabelle.indexOf(u'\n'))).toStdString();
}

} // namespace kavozr::cli
