// kavozr-cli machine list|add|set|delete: the machine table without the order window, with
// the same checks as the machine dialog.

#include "app/cli/Befehl.h"
#include "app/cli/Befehlszeile.h"
#include "app/cli/Zeilenbearbeitung.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "geometry/CollisionFuncs.h"
#include "masterdata/DM.h"
#include "masterdata/Feldtext.h"
#include "masterdata/Maschinendatensatz.h"
#include "masterdata/Programmordner.h"
#include "masterdata/Stammdatentext.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace kavozr::cli {

namespace {

const QString Nutzung = QStringLiteral(
    "usage: kavozr-cli machine list [--db FILE]\n"
    "       kavozr-cli machine add --name TEXT [OPTIONS] [--db FILE]\n"
    "       kavozr-cli machine set NR [--name TEXT] [OPTIONS] [--db FILE]\n"
    "       kavozr-cli machine delete NR [--db FILE]\n"
    "OPTIONS, for add and set: numbers with a decimal point, an empty value clears the column");

// The type decides how Uebernimm converts the option's text before it is written to the column.
struct TSpalte {
    const char* name;
    QMetaType::Type typ;
};

struct TEingabe {
    std::string aktion;
    // Set for "set" and "delete" only; TZeilenbearbeitung::FuehreAus dereferences it for these two
    // without asking again.
    std::optional<int> nr;
    QString db;
    // the given texts of the columns, applied in this order
    std::vector<std::pair<TSpalte, QString>> werte;
    // Kept apart from werte because Uebernimm turns this text into a number through
    // TDM::Kollisionsnummer, not by a column type. Without the option it stays unset and the
    // column is left alone.
    std::optional<QString> kollision;
};

// Both angle switches write this one column: --manual-angles as "1", --no-manual-angles as "0".
const TSpalte Fixwinkel = {maschinenspalte::FIXWINKEL, QMetaType::Int};

// The options that fill one column of the row, with their value.
struct TWertoption {
    const char* option;
    TSpalte spalte;
    const char* wert;
    const char* beschreibung;
};

// Optionen registers these rows and Deute looks them up by name, so a further plain column needs
// just a row here to be settable. Liste has its own list of columns.
const TWertoption Wertoptionen[] = {
    {"name", {maschinenspalte::BEZ, QMetaType::QString}, "TEXT", "name of the machine"},
    {"kerf",
     {maschinenspalte::SCHNITTKBREITE, QMetaType::Double},
     "MM",
     "kerf width (Schnittkanalbreite)"},
    {"clamp",
     {maschinenspalte::RESTSPANNL, QMetaType::Double},
     "MM",
     "clamping remnant (Restspannlänge)"},
    {"angle-from",
     {maschinenspalte::GEHVONWINKEL, QMetaType::Int},
     "DEG",
     "smallest miter angle the saw cuts"},
    {"angle-to",
     {maschinenspalte::GEHBISWINKEL, QMetaType::Int},
     "DEG",
     "largest miter angle the saw cuts"}};

const char* const Kollision = "collision";
const char* const Datenbank = "db";

QList<QCommandLineOption> Optionen() {
    QList<QCommandLineOption> optionen;
    for (const TWertoption& o : Wertoptionen)
        optionen.append({o.option, o.beschreibung, o.wert});
    // These options have no row in Wertoptionen, so Deute handles them by name.
    optionen.append(
        {{"manual-angles", "the angles are set by hand at the saw"},
         {"no-manual-angles", "the saw sets the angles itself"},
         {Kollision, "a machine of the collision module or #N", "TEXT"},
         {Datenbank,
          "machine database (default: " + TProgrammordner::DesFensters().Datenbankdatei() + ")",
          "FILE"}});
    return optionen;
}

// false: not a valid command line. A machine number that is no whole number is refused with
// its message.
bool Deute(const QCommandLineParser& p, TEingabe& e) {
    const QStringList positionen = p.positionalArguments();
    e.aktion = positionen.value(0).toStdString();
    const bool mitNr = e.aktion == "set" || e.aktion == "delete";
    const bool mitWerten = e.aktion == "add" || e.aktion == "set";
    // "set 5" has two positional arguments, "add" and "list" have one. An empty command line gives
    // an empty action and is refused here too.
    if ((!mitNr && !mitWerten && e.aktion != "list") || positionen.size() != (mitNr ? 2 : 1))
        return false;
    // The C locale keeps the number's format independent of the user's system settings.
    if (mitNr)
        e.nr = GanzzahlAusFeldtext(positionen[1], TZahlenformat(QLocale::c()));
    e.db = p.value(Datenbank);
    // In the order given, so that of two values for one column the last one counts.
    std::map<QString, qsizetype> genommen;
    // optionNames() repeats a name for each time it was given, and genommen counts how many of its
    // values are used up. For --name A --kerf 3 --name B the first "name" takes value 0 (A) and
    // the second value 1 (B), so werte holds A, 3, B and B is written last.
    for (const QString& option : p.optionNames()) {
        if (option == Datenbank)
            continue;
        // "list" and "delete" accept no option besides the database.
        if (!mitWerten)
            return false;
        const QString wert = p.values(option).value(genommen[option]++);
        const auto spalte = std::ranges::find_if(
            Wertoptionen, [&](const TWertoption& o) { return option == o.option; });
        // The last branch takes whatever is left as an angle switch, so a new option in Optionen
        // needs its own case before it; otherwise it would be written as "0" into the fixed-angle
        // column.
        if (spalte != std::end(Wertoptionen))
            e.werte.emplace_back(spalte->spalte, wert);
        else if (option == Kollision)
            e.kollision = wert;
        else
            e.werte.emplace_back(Fixwinkel, option == "manual-angles" ? "1" : "0");
    }
    return true;
}

// Messages of the collision module reach the command's error stream while it runs.
class TMeldungenNach {
public:
    // Installs the new receiver and keeps the one it replaces for the destructor. The lambda
    // refers to err, so the stream must outlive this object.
    explicit TMeldungenNach(std::ostream& err)
        : FAlt(SetKollisionsMeldung([&err](const std::string& text) { err << text << "\n"; })) {}
    ~TMeldungenNach() { SetKollisionsMeldung(std::move(FAlt)); }
    // A copy would put the old receiver back a second time.
    TMeldungenNach(const TMeldungenNach&) = delete;
    TMeldungenNach& operator=(const TMeldungenNach&) = delete;

private:
    TKollisionsMeldung FAlt;
};

class TMaschineBefehl : public TBefehl {
public:
    std::string name() const override { return "machine"; }
    std::string kurzhilfe() const override {
        return "machine list|add|set|delete: show and edit the machine table";
    }

    int ausfuehren(const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) override {
        // Declared outside the try block, so the receiver stays in place until the function
        // returns by whichever path.
        TMeldungenNach meldungen(err);
        try {
            TEingabe e;
            TBefehlszeile befehlszeile(Nutzung, Optionen(),
                                       {{"ACTION", "list, add, set or delete"},
                                        {"NR", "number of the machine, for set and delete"}});
            const auto deute = [&](const QCommandLineParser& p) { return Deute(p, e); };
            // A returned value is the exit code and ends the command. Past this point Deute has
            // accepted the line, so the action is one of the four and nr is set where it is
            // needed.
            if (const auto ende = befehlszeile.Lies(args, out, err, deute))
                return *ende;
            // Without --db the path is an empty string. The database must outlive zeilen, which
            // holds a reference to its machine table.
            const std::unique_ptr<TDM> datenbank = OeffneDatenbank(e.db);
            TDM& dm = *datenbank;
            TZeilenbearbeitung zeilen(dm.q_maschinen,
                                      N_("Es gibt keine Maschine mit der Nummer %d."));
            // FuehreAus does not know "list" and would return false for it. The other three
            // actions are settled by Deute, so its result needs no check; "delete" does not call
            // the lambda.
            if (e.aktion == "list")
                Liste(dm.q_maschinen, out);
            else
                zeilen.FuehreAus(
                    e.aktion, e.nr, [&](int zeile) { Uebernimm(dm.q_maschinen, zeile, e); }, out);
            return 0;
        } catch (const std::exception& fehler) {
            err << fehler.what() << "\n";
            return 1;
        }
    }

private:
    // Writes one line per machine with eight fields separated by tabs. Control characters in the
    // values become blanks, so that a tab or line break in a name cannot shift the columns.
    static void Liste(const TStammtabelle& q, std::ostream& out) {
        const TZahlenformat format(QLocale::c());
        for (int zeile = 0; zeile < q.rowCount(); ++zeile) {
            QStringList felder;
            for (const char* spalte :
                 {maschinenspalte::NR, maschinenspalte::BEZ, maschinenspalte::SCHNITTKBREITE,
                  maschinenspalte::RESTSPANNL, maschinenspalte::GEHVONWINKEL,
                  maschinenspalte::GEHBISWINKEL, maschinenspalte::FIXWINKEL})
                felder << SteuerzeichenAlsLeerzeichen(
                    FeldtextAusWert(q.Wert(zeile, spalte), format));
            // The collision module's names come from its data file.
            const int kollision = q.Spalte(maschinenspalte::KOLLISIONSPROC);
            // A negative column index means the table has no such column; the empty field keeps
            // the count at eight. Otherwise data() gives the model's display text, not necessarily
            // the stored number.
            felder << SteuerzeichenAlsLeerzeichen(
                kollision < 0 ? QString() : q.index(zeile, kollision).data().toString());
            out << felder.join('\t').toStdString() << "\n";
        }
    }

    // The given values into the row.
    static void Uebernimm(TStammtabelle& q, int zeile, const TEingabe& e) {
        // The same format as in Liste, so numbers are read the way they are listed.
        const TZahlenformat format(QLocale::c());
        // Later entries overwrite earlier ones for the same column. An exception in here reaches
        // TZeilenbearbeitung::Speichere, which reverts the row.
        for (const auto& [spalte, text] : e.werte)
            q.Setze(zeile, spalte.name, WertAusFeldtext(text, QMetaType(spalte.typ), format));
        if (e.kollision)
            q.Setze(zeile, maschinenspalte::KOLLISIONSPROC, TDM::Kollisionsnummer(*e.kollision));
    }
};

} // namespace

KAVOZR_CLI_BEFEHL(TMaschineBefehl)

} // namespace kavozr::cli
