// kavozr-cli compute ORDER.kza: an order file computed from end to end with a machine of the
// database, answered with the machine CSV (and optionally the plan as JSON and the saw plan
// workbook).

#include "app/cli/Befehl.h"
#include "app/cli/Fortschrittsanzeige.h"
#include "app/cli/SolveJson.h"

#include "engine/Bearbeitung.h"
#include "base/Fehler.h"
#include "base/Texte.h"
#include "masterdata/DM.h"
#include "results/Auftragsberechnung.h"
#include "results/ExcelExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <optional>
#include <ostream>
#include <stdexcept>

namespace kavozr::cli {

namespace {

const char* const Nutzung =
    "usage: kavozr-cli compute ORDER.kza [--db FILE] [--machine NR] [--csv OUT]\n"
    "                          [--depth S|M|L] [--max-time S] [--max-iter N] [--json OUT]\n"
    "                          [--xlsx OUT] [--ini FILE]\n"
    "  --ini  settings, section [Optionen] with ExcelFormat (default: the window's kavozr.ini\n"
    "         beside this program)\n";

struct TComputeEingabe {
    QString auftrag, db, csv, json, xlsx, ini;
    std::optional<int> maschine;
    int tiefe = 1; // "M", as the depth box after a first start
    int maxTime = 0, maxIter = 0;
};

std::optional<int> ganzzahl(const std::string& text) {
    try {
        size_t gelesen = 0;
        const int wert = std::stoi(text, &gelesen);
        if (gelesen == text.size() && wert >= 0)
            return wert;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<TComputeEingabe> leseArgumente(const std::vector<std::string>& args) {
    TComputeEingabe e;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& o = args[k];
        const bool hatWert = k + 1 < args.size();
        const QString wert = hatWert ? QString::fromStdString(args[k + 1]) : QString();
        if (!o.starts_with("-")) {
            if (!e.auftrag.isEmpty())
                return std::nullopt;
            e.auftrag = QString::fromStdString(o);
            continue;
        }
        if (!hatWert)
            return std::nullopt;
        ++k;
        if (o == "--db")
            e.db = wert;
        else if (o == "--csv")
            e.csv = wert;
        else if (o == "--json")
            e.json = wert;
        else if (o == "--xlsx")
            e.xlsx = wert;
        else if (o == "--ini")
            e.ini = wert;
        else if (o == "--depth") {
            const int i = QStringList{"S", "M", "L"}.indexOf(wert.toUpper());
            if (i < 0)
                return std::nullopt;
            e.tiefe = i;
        } else if (o == "--machine" || o == "--max-time" || o == "--max-iter") {
            const auto zahl = ganzzahl(args[k]);
            if (!zahl)
                return std::nullopt;
            if (o == "--machine")
                e.maschine = *zahl;
            else
                (o == "--max-time" ? e.maxTime : e.maxIter) = *zahl;
        } else
            return std::nullopt;
    }
    if (e.auftrag.isEmpty())
        return std::nullopt;
    if (e.csv.isEmpty()) {
        const QFileInfo info(e.auftrag);
        e.csv = info.dir().filePath(info.completeBaseName() + ".csv");
    }
    return e;
}

TMaschinendatensatz waehleMaschine(TDM& dm, const std::optional<int>& nr) {
    if (nr && !dm.q_maschinen.Locate("NR", *nr))
        throw EMeldung(ersetzePlatzhalter(_("Es gibt keine Maschine mit der Nummer %d."), "%d",
                                          std::to_string(*nr)));
    return dm.AktuelleMaschine();
}

void schreibeJson(const QString& pfad, const TAuftragsberechnung& r) {
    const TAuftrag& job = *r.a;
    TBearbeitung keinPlan(r.a.get());
    keinPlan.FillSummen();
    QJsonObject o = SchreibeSolveErgebnis(job, job.bdisplay ? *job.bdisplay : keinPlan);
    o["improvements"] = job.tot_optiter;
    o["seconds"] = r.Sekunden;
    o["seconds_to_best"] = r.SekundenZumBesten;
    const QByteArray inhalt = QJsonDocument(o).toJson(QJsonDocument::Indented);
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() ||
        !datei.commit())
        throw EMeldung(ersetzePlatzhalter(_("Die Datei %s kann nicht geschrieben werden."), "%s",
                                          pfad.toStdString()));
}

class TComputeBefehl : public TBefehl {
public:
    std::string name() const override { return "compute"; }
    std::string kurzhilfe() const override {
        return "compute ORDER.kza [...]: compute an order file and write the machine CSV";
    }

    int ausfuehren(const std::vector<std::string>& args, std::ostream& /*out*/,
                   std::ostream& err) override {
        const auto eingabe = leseArgumente(args);
        if (!eingabe) {
            err << Nutzung;
            return 2;
        }
        try {
            return berechne(*eingabe, err);
        } catch (const std::exception& e) {
            // EMeldung: a refusal with its German message; others: the file's or system's text.
            err << e.what() << "\n";
            return 1;
        }
    }

private:
    static int berechne(const TComputeEingabe& e, std::ostream& err) {
        const QString db = e.db.isEmpty() ? StandardDatenbankOrdner() + "/kavozr.sdb" : e.db;
        const QFileInfo dbInfo(db);
        TDM dm(dbInfo.absolutePath(), dbInfo.fileName());
        dm.InitLagerDB();
        const TMaschinendatensatz maschine = waehleMaschine(dm, e.maschine);

        TAuftragsberechnung rechner;
        const QString ladefehler = rechner.LadeDatei(e.auftrag);
        if (!ladefehler.isEmpty())
            throw EMeldung(ladefehler.toStdString());
        rechner.Berechnung(maschine, e.maxTime, e.maxIter);
        {
            TFortschrittsanzeige fortschritt(err, *rechner.a);
            rechner.StarteBerechnung(e.tiefe, [&] { fortschritt.NeuerBesterPlan(); });
        }
        const QString fehler = rechner.GetFehlerText();
        if (!fehler.isEmpty())
            throw EMeldung(fehler.toStdString());
        // Every refusal comes before the first file is written.
        for (const QString& refusal :
             {rechner.CheckCanSaveCSVMaschine(),
              e.xlsx.isEmpty() ? QString() : CheckCanExcelExport(rechner.anzeige, false)})
            if (!refusal.isEmpty())
                throw EMeldung(refusal.toStdString());
        rechner.SaveCSVMaschine(e.csv);
        if (!e.json.isEmpty())
            schreibeJson(e.json, rechner);
        if (e.xlsx.isEmpty())
            return 0;
        // The trays do not suffice: the workbook ends with the message, as in the window.
        const QString ungueltig = ExcelExportSelect(rechner.anzeige, e.xlsx, einstellungen(e));
        if (ungueltig.isEmpty())
            return 0;
        err << ungueltig.toStdString() << "\n";
        return 1;
    }

    // Window and command line share the window's settings file beside the programs.
    static QString einstellungen(const TComputeEingabe& e) {
        if (!e.ini.isEmpty())
            return e.ini;
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kavozr.ini"));
    }
};

} // namespace

KAVOZR_CLI_BEFEHL(TComputeBefehl)

} // namespace kavozr::cli
