// kavozr-cli compute ORDER.kza: an order file computed from end to end with a machine of the
// database, answered with the machine CSV (and optionally the plan as JSON, the saw plan
// workbook and the piece labels).

#include "app/cli/Befehl.h"
#include "app/cli/Befehlszeile.h"
#include "app/cli/ErgebnisJson.h"
#include "app/cli/Fortschrittsanzeige.h"

#include "engine/Bearbeitung.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Texte.h"
#include "base/qt/Speichern.h"
#include "etiketten/Etikettendruck.h"
#include "masterdata/DM.h"
#include "masterdata/Maschinendatensatz.h"
#include "masterdata/Programmordner.h"
#include "order/Fixlaengenimport.h"
#include "order/Laufoptionen.h"
#include "order/Stuecklistendatei.h"
#include "results/Auftragsberechnung.h"
#include "results/Nichterfuellung.h"
#include "results/Planbuchung.h"
#include "zeichnung/Saegeplanbericht.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>

#include <optional>
#include <ostream>
#include <stdexcept>

namespace kavozr::cli {

namespace {

const QString Nutzung = QStringLiteral(
    "usage: kavozr-cli compute ORDER.kza [--db FILE] [--machine NR] [--csv OUT]\n"
    "                          [--depth S|M|L] [--max-time S] [--max-iter N] [--json OUT]\n"
    "                          [--xlsx OUT] [--labels OUT] [--pdf OUT] [--ini FILE]\n"
    "                          [--classic] [--pieces FILE] [--book]\n"
    "exit codes: 0 done; 1 refused or failed; 2 wrong usage; 3 computed, but the plan does\n"
    "not fulfil the order (the reason on stderr; files written when it cuts any bar, nothing\n"
    "booked)\n"
    "--book books a plan that fulfils the order into the store of the database before the\n"
    "files are written and prints what it booked; when the store lacks bars nothing is booked,\n"
    "no file written and the exit code is 1");

// No option carries a parser default; the texts only tell what happens without it. value() then
// gives an empty string, and the default comes from elsewhere: the CSV path from deuteArgumente,
// the depth from TLaufoptionen, the settings file from einstellungen.
QList<QCommandLineOption> Optionen() {
    const TProgrammordner fenster = TProgrammordner::DesFensters();
    return {{"db", "machine database (default: " + fenster.Datenbankdatei() + ")", "FILE"},
            {"machine", "number of the machine (default: the first of the table)", "NR"},
            {"csv", "machine CSV (default: the order's name with .csv, beside it)", "OUT"},
            {"depth", "search depth S, M or L (default: M)", "S|M|L"},
            {"max-time",
             "seconds a run may last, 0: no limit (default); with neither limit given a run "
             "ends after " +
                 QString::number(ZeitgrenzeOhneVorgabe) + " s",
             "S"},
            {"max-iter", "improved plans a run may find, 0: no limit (default)", "N"},
            {"json", "also the plan as JSON", "OUT"},
            {"xlsx", "also the saw plan workbook", "OUT"},
            {"labels", "also the piece labels with barcodes as PDF", "OUT"},
            {"pdf", "also the printable saw plan as PDF", "OUT"},
            {"ini",
             "settings, section [Optionen] with ExcelFormat and [Etiketten] with the label "
             "sheet (default: the window's, " +
                 fenster.ProgrammIni + ")",
             "FILE"},
            {"classic", "the classic search alone, without the LP stage (default: as the "
                        "settings say under [Optionen] Optimierung)"},
            {"pieces",
             "finished lengths from a piece list (CSV or XLSX), all in group 1, instead of the "
             "order's; a row that cannot be read is named and nothing is computed",
             "FILE"},
            {"book", "take the plan's bars out of the store and put its remnants in"}};
}

// The plan is computed but leaves pieces missing.
constexpr int NichtErfuellt = 3;

// What deuteArgumente takes from the command line. An empty path means the option was not given;
// for json, xlsx, labels and pdf that file is then not written. csv has a path by the time
// berechne runs.
struct TComputeEingabe {
    QString auftrag, db, csv, json, xlsx, labels, pdf, ini, stueckliste;
    std::optional<int> maschine;
    TLaufoptionen optionen; // depth M, as the depth box after a first start
    bool buchen = false;
};

// The option's value, when given, into ziel; false: it is no whole number of at least 0.
template <class TZiel>
bool leseZahl(const QCommandLineParser& p, const QString& option, TZiel& ziel) {
    // An absent option counts as success and leaves ziel as it was, so the defaults of
    // TComputeEingabe stand and maschine stays empty.
    if (!p.isSet(option))
        return true;
    bool zahl = false;
    const int wert = p.value(option).toInt(&zahl);
    // toInt reports failure for 1.5 and for a number beyond int, such as 2147483648; -1 converts
    // and is caught by the second test. 0 passes, which the two run limits take as no limit.
    if (!zahl || wert < 0)
        return false;
    ziel = wert;
    return true;
}

// false: the command line is not one of compute's.
bool deuteArgumente(const QCommandLineParser& p, TComputeEingabe& e) {
    const QStringList auftraege = p.positionalArguments();
    if (auftraege.size() != 1)
        return false;
    e.auftrag = auftraege.front();
    e.db = p.value("db");
    e.json = p.value("json");
    e.xlsx = p.value("xlsx");
    e.labels = p.value("labels");
    e.pdf = p.value("pdf");
    e.ini = p.value("ini");
    e.stueckliste = p.value("pieces");
    e.optionen.Klassisch = p.isSet("classic");
    e.buchen = p.isSet("book");
    if (p.isSet("depth")) {
        // toUpper lets s, m and l stand for S, M and L; a text that names no depth is a usage
        // error.
        const std::optional<Rechentiefe> tiefe = RechentiefeAusText(p.value("depth").toUpper());
        if (!tiefe)
            return false;
        e.optionen.Tiefe = *tiefe;
    }
    if (!leseZahl(p, "machine", e.maschine) || !leseZahl(p, "max-time", e.optionen.MaxZeit) ||
        !leseZahl(p, "max-iter", e.optionen.MaxVerbesserungen))
        return false;
    e.csv = p.value("csv");
    if (e.csv.isEmpty()) {
        // completeBaseName drops only the last suffix: orders/hall.2.kza gives orders/hall.2.csv,
        // in the order's folder and not in the working directory.
        const QFileInfo info(e.auftrag);
        e.csv = info.dir().filePath(info.completeBaseName() + ".csv");
    }
    return true;
}

TMaschinendatensatz waehleMaschine(TDM& dm, const std::optional<int>& nr) {
    if (nr) {
        // Zeile gives the row in the table, a negative one when the number is not there. The row
        // found becomes the current one, which AktuelleMaschine then returns; without a number the
        // current row stays as it was after opening.
        const int zeile = dm.q_maschinen.Zeile(*nr);
        if (zeile < 0)
            throw EMeldung(N_("Es gibt keine Maschine mit der Nummer %d."), {std::to_string(*nr)});
        dm.WaehleMaschine(zeile);
    }
    return dm.AktuelleMaschine();
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    // SpeichereDatei returns a value that tests true on failure. Thrown from here, it ends in
    // ausfuehren as a text on err and exit code 1.
    if (SpeichereDatei(pfad, inhalt))
        throw EMeldung(N_("Die Datei %s kann nicht geschrieben werden."), {pfad.toStdString()});
}

// The piece list's rows replace the order's finished lengths; false when a row cannot be
// read, each such row named on err.
bool uebernimmStueckliste(TAuftragsdaten& daten, const QString& pfad, std::ostream& err) {
    TStuecklistenoptionen optionen;
    // The list is read with the order's own miter setting, so the order must be loaded before its
    // piece list.
    optionen.Winkel = daten.cb_gehrung;
    const TStueckliste liste = LeseStuecklistendatei(pfad, optionen);
    for (const TAbgelehnteZeile& z : liste.Abgelehnt)
        err << EMeldung(N_("Zeile %d: %s"), {std::to_string(z.Zeile), z.Grund.toStdString()}).what()
            << "\n";
    // By now all the bad rows have been named, so one run shows them together. A single one is
    // enough to leave daten untouched: with rows 3 and 7 unreadable, two lines appear on err and
    // no piece is replaced.
    if (!liste.Abgelehnt.empty())
        return false;
    FixlaengenErsetzen(daten, liste.Zeilen);
    return true;
}

void schreibeJson(const QString& pfad, const TAuftragsberechnung& r) {
    TAuftrag& job = *r.Auftrag();
    schreibe(pfad, ErgebnisJson(job, job.bdisplay.get(), {r.Sekunden, r.SekundenZumBesten}, true));
}

void schreibePdf(const QString& pfad, const TAuftragsberechnung& r, const TComputeEingabe& e) {
    // Texts are drawn with the fonts of a GUI application; the program makes one for --pdf.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::logic_error("--pdf needs a GUI application");
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in a block of its own: it must be gone, with the PDF complete in the
        // buffer, before the buffer's bytes go to the file. Drawing into memory first also means
        // that an exception while drawing leaves the file at pfad untouched.
        QPdfWriter pdf(&puffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(QString::fromStdString(r.Auftrag()->ber_abez));
        const TBerichtkopf kopf{
            Rechentiefen.value(RechentiefeIndex(e.optionen.Tiefe)),
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)};
        DruckeSaegeplan(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(), kopf, pdf);
    }
    if (SpeichereDatei(pfad, puffer.data()))
        throw EMeldung(N_("Die Datei %s kann nicht geschrieben werden."), {pfad.toStdString()});
}

class TComputeBefehl : public TBefehl {
public:
    std::string name() const override { return "compute"; }
    std::string kurzhilfe() const override {
        return "compute ORDER.kza [...]: compute an order file and write the machine CSV";
    }

    int ausfuehren(const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) override {
        TComputeEingabe eingabe;
        TBefehlszeile befehlszeile(Nutzung, Optionen(), {{"ORDER.kza", "the order file"}});
        const auto deute = [&](const QCommandLineParser& p) { return deuteArgumente(p, eingabe); };
        if (const auto ende = befehlszeile.Lies(args, out, err, deute))
            return *ende;
        try {
            return berechne(eingabe, out, err);
        } catch (const std::exception& e) {
            // EMeldung: a refusal or the run's error; others: the file's or system's text.
            err << e.what() << "\n";
            return 1;
        }
    }

private:
    // The whole run in a fixed order: database and machine, order file, piece list, computation,
    // booking, files. A refusal at one step throws or returns before the next begins, so an
    // unknown machine number is reported before the order is read.
    static int berechne(const TComputeEingabe& e, std::ostream& out, std::ostream& err) {
        const std::unique_ptr<TDM> dm = OeffneDatenbank(e.db);
        const TMaschinendatensatz maschine = waehleMaschine(*dm, e.maschine);

        TAuftragsberechnung rechner;
        const TLaufoptionen& o = e.optionen;
        // --classic decides alone; only without it is the settings file asked.
        rechner.Optimierung =
            o.Klassisch ? Optimierungsart::Klassisch : LiesOptimierungsart(einstellungen(e));
        rechner.LadeDatei(e.auftrag);
        if (!e.stueckliste.isEmpty() && !uebernimmStueckliste(rechner.daten, e.stueckliste, err))
            return 1;
        // Zeitgrenze gets both limits because the fallback time named in the help applies only
        // when neither is given.
        rechner.Berechnung(maschine, Zeitgrenze(o.MaxZeit, o.MaxVerbesserungen),
                           o.MaxVerbesserungen);
        {
            // The block ends the display before anything else is written to err: on a terminal its
            // destructor stops the refreshing thread, prints the last state and breaks the line,
            // also when StarteBerechnung throws.
            TFortschrittsanzeige fortschritt(err, *rechner.Auftrag());
            rechner.StarteBerechnung(RechentiefeIndex(o.Tiefe),
                                     [&] { fortschritt.NeuerBesterPlan(); });
        }
        const std::optional<EMeldung> unerfuellt = AuftragNichtErfuellt(*rechner.Auftrag());
        // A plan without a single bar has nothing to cut, so it ends here with 3 and no files. One
        // that cuts bars but leaves pieces missing goes on to the files.
        if (unerfuellt && rechner.Auftrag()->bdisplay->tot_hl == 0) {
            err << unerfuellt->what() << "\n";
            return NichtErfuellt;
        }
        // Booking needs both --book and a fulfilled order. It stands before the files, so an
        // exception from Buche skips them and ends in exit code 1.
        if (e.buchen && !unerfuellt) {
            const TLagerbuchung buchung = rechner.Buche(dm->Lager());
            out << Buchungstext(buchung, rechner.anzeige.Zahlen()).toStdString() << "\n";
        }
        const int ende = schreibeDateien(e, rechner, err);
        // A failed workbook outranks missing pieces: a code other than 0 from schreibeDateien is
        // returned as it is, and only after 0 does an unfulfilled order give 3.
        if (ende != 0 || !unerfuellt)
            return ende;
        err << unerfuellt->what() << "\n";
        return NichtErfuellt;
    }

    static int schreibeDateien(const TComputeEingabe& e, TAuftragsberechnung& rechner,
                               std::ostream& err) {
        // No file before the CSV's refusal; a plan the CSV accepts, the workbook accepts too.
        rechner.SaveCSVMaschine(e.csv);
        if (!e.json.isEmpty())
            schreibeJson(e.json, rechner);
        if (!e.labels.isEmpty())
            schreibe(e.labels,
                     EtikettenPdf(Etiketten(*rechner.Auftrag(), rechner.anzeige.Plan(),
                                            rechner.anzeige.Zahlen()),
                                  LiesEtikettenbogen(TEinstellungsdatei(einstellungen(e)))));
        if (!e.pdf.isEmpty())
            schreibePdf(e.pdf, rechner, e);
        // The workbook is the last of the files: when its message makes the exit code 1, the CSV
        // and the requested JSON, labels and PDF are already written.
        if (e.xlsx.isEmpty())
            return 0;
        // The trays do not suffice: the workbook ends with the message, as in the window.
        const QString ungueltig = rechner.ExcelExport(e.xlsx, einstellungen(e));
        if (ungueltig.isEmpty())
            return 0;
        err << ungueltig.toStdString() << "\n";
        return 1;
    }

    // Window and command line share the window's settings file beside the programs.
    static QString einstellungen(const TComputeEingabe& e) {
        if (!e.ini.isEmpty())
            return e.ini;
        return TProgrammordner::DesFensters().ProgrammIni;
    }
};

} // namespace

// Makes an object of the command and enters it in the list during static initialisation. Nothing
// else refers to the class, so the command exists only in a program that links this file's object.
KAVOZR_CLI_BEFEHL(TComputeBefehl)

} // namespace kavozr::cli
