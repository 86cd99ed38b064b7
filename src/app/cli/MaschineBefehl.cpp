// kavozr-cli machine list|add|set|delete: the machine table without the order window, with
// the same checks as the machine dialog.

#include "app/cli/Befehl.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "geometry/CollisionFuncs.h"
#include "masterdata/DM.h"
#include "masterdata/Feldtext.h"

#include <QFileInfo>
#include <QLocale>

#include <optional>
#include <ostream>
#include <stdexcept>

namespace kavozr::cli {

namespace {

const char* const Nutzung =
    "usage: kavozr-cli machine list [--db FILE]\n"
    "       kavozr-cli machine add --name TEXT [OPTIONS] [--db FILE]\n"
    "       kavozr-cli machine set NR [--name TEXT] [OPTIONS] [--db FILE]\n"
    "       kavozr-cli machine delete NR [--db FILE]\n"
    "options: --kerf MM, --clamp MM, --angle-from DEG, --angle-to DEG, --manual-angles,\n"
    "         --no-manual-angles, --collision TEXT (a machine of the collision module or #N);\n"
    "         numbers with a decimal point, an empty value clears the column\n";

struct TSpalte {
    const char* name;
    QMetaType::Type typ;
};

struct TEingabe {
    std::string aktion;
    std::optional<int> nr;
    QString db;
    // the given texts of the columns, applied in this order
    std::vector<std::pair<TSpalte, QString>> werte;
    std::optional<QString> kollision;
};

const TSpalte Fixwinkel = {"FIXWINKEL", QMetaType::Int};

std::optional<TSpalte> Spalte(const std::string& option) {
    static const std::vector<std::pair<std::string, TSpalte>> wertoptionen = {
        {"--name", {"BEZ", QMetaType::QString}},
        {"--kerf", {"SCHNITTKBREITE", QMetaType::Double}},
        {"--clamp", {"RESTSPANNL", QMetaType::Double}},
        {"--angle-from", {"GEHVONWINKEL", QMetaType::Int}},
        {"--angle-to", {"GEHBISWINKEL", QMetaType::Int}}};
    for (const auto& [o, spalte] : wertoptionen)
        if (o == option)
            return spalte;
    return std::nullopt;
}

// nullopt: not a valid command line.
std::optional<TEingabe> Lies(const std::vector<std::string>& args) {
    if (args.empty())
        return std::nullopt;
    TEingabe e;
    e.aktion = args[0];
    const bool mitNr = e.aktion == "set" || e.aktion == "delete";
    const bool mitWerten = e.aktion == "add" || e.aktion == "set";
    if (!mitNr && !mitWerten && e.aktion != "list")
        return std::nullopt;
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string& a = args[k];
        const bool hatWert = k + 1 < args.size();
        if (a == "--db" && hatWert)
            e.db = QString::fromStdString(args[++k]);
        else if (mitWerten && Spalte(a) && hatWert)
            e.werte.emplace_back(*Spalte(a), QString::fromStdString(args[++k]));
        else if (mitWerten && (a == "--manual-angles" || a == "--no-manual-angles"))
            e.werte.emplace_back(Fixwinkel, a == "--manual-angles" ? "1" : "0");
        else if (mitWerten && a == "--collision" && hatWert)
            e.kollision = QString::fromStdString(args[++k]);
        else if (mitNr && !e.nr && !a.starts_with("-"))
            e.nr = GanzzahlAusFeldtext(QString::fromStdString(a), TZahlenformat(QLocale::c()));
        else
            return std::nullopt;
    }
    if (mitNr != e.nr.has_value())
        return std::nullopt;
    return e;
}

// Messages of the collision module reach the command's error stream while it runs.
class TMeldungenNach {
public:
    explicit TMeldungenNach(std::ostream& err)
        : FAlt(SetKollisionsMeldung([&err](const std::string& text) { err << text << "\n"; })) {}
    ~TMeldungenNach() { SetKollisionsMeldung(std::move(FAlt)); }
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
        TMeldungenNach meldungen(err);
        try {
            const std::optional<TEingabe> e = Lies(args);
            if (!e) {
                err << Nutzung;
                return 2;
            }
            const QFileInfo datei(e->db.isEmpty()
                                      ? StandardDatenbankOrdner() + QStringLiteral("/kavozr.sdb")
                                      : e->db);
            TDM dm(datei.absolutePath(), datei.fileName());
            dm.InitLagerDB();
            if (e->aktion == "list")
                Liste(dm, out);
            else if (e->aktion == "add")
                Neu(dm, *e, out);
            else if (e->aktion == "set")
                Aendere(dm, *e);
            else
                Loesche(dm, *e);
            return 0;
        } catch (const std::exception& fehler) {
            err << fehler.what() << "\n";
            return 1;
        }
    }

private:
    static void Liste(TDM& dm, std::ostream& out) {
        const TZahlenformat format(QLocale::c());
        auto& q = dm.q_maschinen;
        for (int zeile = 0; zeile < q.RecordCount(); ++zeile) {
            q.SetRecNo(zeile);
            const QStringList felder = {FeldtextAusWert(q.Feld("NR"), format),
                                        FeldtextAusWert(q.Feld("BEZ"), format),
                                        FeldtextAusWert(q.Feld("SCHNITTKBREITE"), format),
                                        FeldtextAusWert(q.Feld("RESTSPANNL"), format),
                                        FeldtextAusWert(q.Feld("GEHVONWINKEL"), format),
                                        FeldtextAusWert(q.Feld("GEHBISWINKEL"), format),
                                        FeldtextAusWert(q.Feld("FIXWINKEL"), format),
                                        q.FeldText("KOLLISIONSPROC")};
            out << felder.join('\t').toStdString() << "\n";
        }
    }

    static void Neu(TDM& dm, const TEingabe& e, std::ostream& out) {
        dm.q_maschinen.Append();
        Uebernimm(dm, e);
        out << dm.q_maschinen.Feld("NR").toLongLong() << "\n";
    }

    static void Aendere(TDM& dm, const TEingabe& e) {
        Suche(dm, *e.nr);
        dm.q_maschinen.Edit();
        Uebernimm(dm, e);
    }

    static void Loesche(TDM& dm, const TEingabe& e) {
        Suche(dm, *e.nr);
        dm.q_maschinen.Delete();
    }

    static void Suche(TDM& dm, int nr) {
        if (!dm.q_maschinen.Locate("NR", nr))
            throw EMeldung(ersetzePlatzhalter(_("Es gibt keine Maschine mit der Nummer %d."), "%d",
                                              std::to_string(nr)));
    }

    // The given values into the row in edit, then post it; a refused row is dropped.
    static void Uebernimm(TDM& dm, const TEingabe& e) {
        auto& q = dm.q_maschinen;
        try {
            const TZahlenformat format(QLocale::c());
            for (const auto& [spalte, text] : e.werte)
                q.SetzeFeld(spalte.name, WertAusFeldtext(text, QMetaType(spalte.typ), format));
            if (e.kollision)
                q.SetzeFeldText("KOLLISIONSPROC", *e.kollision);
            q.Post();
        } catch (...) {
            q.Cancel();
            throw;
        }
    }
};

} // namespace

KAVOZR_CLI_BEFEHL(TMaschineBefehl)

} // namespace kavozr::cli
