// kavozr-cli stock list|add|set|delete|undo: the store of stock bars and remnants without the
// window, with the same checks as the store dialog.

#include "app/cli/Befehl.h"
#include "app/cli/Befehlszeile.h"
#include "app/cli/Zeilenbearbeitung.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "masterdata/DM.h"
#include "masterdata/Feldtext.h"
#include "masterdata/Lagerdatensatz.h"
#include "masterdata/Programmordner.h"
#include "masterdata/Stammdatentext.h"
#include "order/Profilliste.h"

#include <QLocale>
#include <QSqlField>
#include <QSqlRecord>

#include <optional>
#include <ostream>

namespace kavozr::cli {

namespace {

namespace spalte = lagerspalte;

const QString Nutzung = QStringLiteral(
    "usage: kavozr-cli stock list [--profile N [--dims DIMS]] [--db FILE]\n"
    "       kavozr-cli stock add --profile N --dims DIMS --length MM --count N [--remnant\n"
    "                            [--order TEXT] [--date YYYY-MM-DD]] [--db FILE]\n"
    "       kavozr-cli stock set NR [OPTIONS of add] [--stock] [--db FILE]\n"
    "       kavozr-cli stock delete NR [--db FILE]\n"
    "       kavozr-cli stock undo [--db FILE]\n"
    "DIMS: the profile's dimensions in mm joined by x, as many as the profile has (40x30x2.5);\n"
    "numbers with a decimal point. list prints one row per line: NR, profile, four dimensions,\n"
    "length, count, 1 for a remnant, order and date, separated by tabs (control characters\n"
    "of a text shown as blanks). undo takes back the last booking of a plan.\n"
    "exit codes: 0 done; 1 refused or failed; 2 wrong usage");

const char* const Datenbank = "db";

QList<QCommandLineOption> Optionen() {
    return {{"profile", "profile number 1 to 9 (1 Rundstahl ... 9 Winkel)", "N"},
            {"dims", "dimensions of the profile, e.g. 40x30x2.5", "DIMS"},
            {"length", "bar length", "MM"},
            {"count", "bars on hand", "N"},
            {"remnant", "the row is a remnant (priority stock when taken into an order)"},
            {"stock", "the row is a stock length, not a remnant"},
            {"order", "the remnant's order", "TEXT"},
            {"date", "the remnant's date", "YYYY-MM-DD"},
            {Datenbank,
             "machine database (default: " + TProgrammordner::DesFensters().Datenbankdatei() +
                 ")",
             "FILE"}};
}

// One parsed command line. nr is filled for set and delete only. profil and abmessungen are kept
// apart from werte because dimensions can be checked only against a profile; werte holds plain
// texts, which Uebernimm converts.
struct TEingabe {
    std::string aktion;
    std::optional<int> nr;
    QString db;
    std::optional<int> profil;
    std::optional<QString> abmessungen;
    // field and its text, applied in this order
    std::vector<std::pair<const char*, QString>> werte;
};

const TZahlenformat& Punktzahlen() {
    // The C locale gives a decimal point on every system, so 2.5 is read and listed alike whatever
    // the user's language settings are.
    static const TZahlenformat format{QLocale::c()};
    return format;
}

// false: not a valid command line.
bool Deute(const QCommandLineParser& p, TEingabe& e) {
    const QStringList positionen = p.positionalArguments();
    // value(0) is empty when no action is given, which matches none of the five and is refused.
    // The number of words must fit too: two for set and delete, one for the others, so set without
    // a row number is wrong usage.
    e.aktion = positionen.value(0).toStdString();
    const bool mitNr = e.aktion == "set" || e.aktion == "delete";
    const bool mitWerten = e.aktion == "add" || e.aktion == "set";
    if ((!mitNr && !mitWerten && e.aktion != "list" && e.aktion != "undo") ||
        positionen.size() != (mitNr ? 2 : 1))
        return false;
    if (mitNr)
        e.nr = GanzzahlAusFeldtext(positionen[1], Punktzahlen());
    e.db = p.value(Datenbank);
    if (p.isSet("profile"))
        e.profil = GanzzahlAusFeldtext(p.value("profile"), Punktzahlen());
    if (p.isSet("dims"))
        e.abmessungen = p.value("dims");
    // Between two bools <= reads as "implies": --dims needs --profile, since Liste checks the
    // dimensions against that profile. --dims alone gives 1 <= 0, false; --profile alone gives 0
    // <= 1, true. Options that describe a row to be written are refused for list.
    if (e.aktion == "list")
        return p.isSet("dims") <= p.isSet("profile") &&
               !std::ranges::any_of(QStringList{"length", "count", "remnant", "stock", "order",
                                                "date"},
                                    [&](const QString& o) { return p.isSet(o); });
    // delete and undo take no option but --db: the options found must number 1 with it and 0
    // without.
    if (!mitWerten)
        return p.optionNames().size() == (p.isSet(Datenbank) ? 1 : 0);
    if (p.isSet("remnant") && p.isSet("stock"))
        return false;
    for (const auto& [option, feld] : {std::pair{"length", spalte::LAENGE},
                                       std::pair{"count", spalte::ANZAHL},
                                       std::pair{"order", spalte::AUFTRAG},
                                       std::pair{"date", spalte::DATUM}})
        if (p.isSet(option))
            e.werte.emplace_back(feld, p.value(option));
    // With neither option the flag stays out of werte, so set keeps what the row has. Otherwise it
    // travels as the text 1 or 0 and is converted like the other values.
    if (p.isSet("remnant") || p.isSet("stock"))
        e.werte.emplace_back(spalte::REST, p.isSet("remnant") ? "1" : "0");
    return true;
}

// The dimensions text as the four columns: as many numbers as the profile has, the others 0.
std::array<double, 4> Abmessungen(int profil, const QString& text) {
    const TProfil* eintrag = ProfilEintrag(static_cast<Profilart>(profil));
    if (!eintrag)
        throw EMeldung(N_("Sie müssen ein Profil angeben."));
    const int anzahl = PflichtAbmessungen(eintrag->Nr);
    // 40x30x2.5 gives three parts and fits a profile with three dimensions; abm becomes 40, 30,
    // 2.5, 0. The number must match exactly, so a part too many or too few is refused, not dropped
    // or filled with 0.
    const QStringList teile = text.split(QLatin1Char('x'));
    if (teile.size() != anzahl)
        throw EMeldung(N_("Das Profil %s hat %d Abmessungen."),
                       {_(eintrag->Name), std::to_string(anzahl)});
    std::array<double, 4> abm{};
    for (int i = 0; i < anzahl; ++i) {
        const std::optional<long double> zahl = Punktzahlen().Zahl(teile[i]);
        if (!zahl)
            throw EMeldung(N_("Die Abmessung %d ist keine Zahl."), {std::to_string(i + 1)});
        abm[i] = static_cast<double>(*zahl);
    }
    return abm;
}

class TLagerBefehl : public TBefehl {
public:
    std::string name() const override { return "stock"; }
    std::string kurzhilfe() const override {
        return "stock list|add|set|delete|undo: show and edit the store of stock bars and "
               "remnants";
    }

    int ausfuehren(const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) override {
        // The parsing stands inside the try as well: an exception from Deute ends with its text
        // and 1, whereas false from it ends with the help and 2.
        try {
            TEingabe e;
            TBefehlszeile befehlszeile(
                Nutzung, Optionen(),
                {{"ACTION", "list, add, set, delete or undo"},
                 {"NR", "number of the row, for set and delete"}});
            const auto deute = [&](const QCommandLineParser& p) { return Deute(p, e); };
            if (const auto ende = befehlszeile.Lies(args, out, err, deute))
                return *ende;
            const std::unique_ptr<TDM> datenbank = OeffneDatenbank(e.db);
            TDM& dm = *datenbank;
            TZeilenbearbeitung zeilen(dm.q_lager,
                                      N_("Es gibt keinen Lagereintrag mit der Nummer %d."));
            const auto uebernimm = [&](int zeile) { Uebernimm(dm.q_lager, zeile, e); };
            // FuehreAus returns false for an action that is not its own. Deute lets only five
            // through and list is taken here, so undo is what remains. An action added to Deute
            // alone would therefore take back the last booking.
            if (e.aktion == "list")
                Liste(dm.q_lager, e, out);
            else if (!zeilen.FuehreAus(e.aktion, e.nr, uebernimm, out))
                dm.Lager().NimmLetzteBuchungZurueck(); // undo
            return 0;
        } catch (const std::exception& fehler) {
            err << fehler.what() << "\n";
            return 1;
        }
    }

private:
    static void Liste(const TStammtabelle& q, const TEingabe& e, std::ostream& out) {
        // Converted once before the loop, so wrong dimensions are refused before a row is printed.
        const std::optional<std::array<double, 4>> abm =
            e.abmessungen ? std::optional(Abmessungen(*e.profil, *e.abmessungen)) : std::nullopt;
        for (int zeile = 0; zeile < q.rowCount(); ++zeile) {
            if (e.profil && q.Wert(zeile, spalte::PROFIL).toInt() != *e.profil)
                continue;
            if (abm && !GleicheAbmessungen(q, zeile, *abm))
                continue;
            // A tab or line break inside an order text would split the row for whoever reads the
            // output, so control characters become blanks before the fields are joined.
            QStringList felder;
            for (const char* name :
                 {spalte::NR, spalte::PROFIL, spalte::ABM1, spalte::ABM2, spalte::ABM3,
                  spalte::ABM4, spalte::LAENGE, spalte::ANZAHL, spalte::REST, spalte::AUFTRAG,
                  spalte::DATUM})
                felder << SteuerzeichenAlsLeerzeichen(
                    FeldtextAusWert(q.Wert(zeile, name), Punktzahlen()));
            out << felder.join('\t').toStdString() << "\n";
        }
    }

    static bool GleicheAbmessungen(const TStammtabelle& q, int zeile,
                                   const std::array<double, 4>& abm) {
        // Compared after rounding, so that a tiny difference between a stored and a typed double
        // does not hide a row. All four columns count: those the profile does not use must match
        // the 0 that Abmessungen leaves there.
        for (std::size_t i = 0; i < abm.size(); ++i)
            if (HundertstelGerundet(q.Wert(zeile, Abmessungsspalten[i]).toDouble()) !=
                HundertstelGerundet(abm[i]))
                return false;
        return true;
    }

    // The given values into the row.
    static void Uebernimm(TStammtabelle& q, int zeile, const TEingabe& e) {
        // The profile goes in first, since the check of the dimensions reads it back from the row.
        // For set with --dims alone, the same read finds the profile the row already had.
        if (e.profil)
            q.Setze(zeile, spalte::PROFIL, *e.profil);
        // A new profile takes its dimensions anew; without them it has none.
        if (e.profil || e.abmessungen) {
            // After --profile without --dims the text is empty and counts as one part, so a
            // profile with more than one dimension is refused and the old dimensions cannot pass
            // for those of the new profile.
            const std::array<double, 4> abm = Abmessungen(q.Wert(zeile, spalte::PROFIL).toInt(),
                                                          e.abmessungen.value_or(QString()));
            for (std::size_t i = 0; i < abm.size(); ++i)
                q.Setze(zeile, Abmessungsspalten[i], abm[i]);
        }
        // The type of the column decides what a text becomes, so length, count, order and date
        // need no code of their own.
        for (const auto& [feld, text] : e.werte)
            q.Setze(zeile, feld,
                    WertAusFeldtext(text, q.record().field(QLatin1String(feld)).metaType(),
                                    Punktzahlen()));
    }
};

} // namespace

KAVOZR_CLI_BEFEHL(TLagerBefehl)

} // namespace kavozr::cli
