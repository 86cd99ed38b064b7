// kavozr-cli solve JOB.json [--out RESULT.json]: the optimisation engine without the order
// window.

#include "app/cli/Befehl.h"
#include "app/cli/Befehlszeile.h"
#include "app/cli/ErgebnisJson.h"
#include "app/cli/SolveJson.h"

#include "engine/Bearbeitung.h"
#include "engine/Berechnungslauf.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Texte.h"
#include "base/qt/Speichern.h"
#include "base/qt/Textdatei.h"
#include "results/Optimierungsart.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <ostream>

namespace kavozr::cli {

namespace {

// Reads the job file, computes the plan with loese and writes it as JSON to a file or the standard
// output. The helpers report trouble by throwing EMeldung, which ausfuehren turns into a line on
// err and exit code 1.
class TSolveBefehl : public TBefehl {
public:
    std::string name() const override { return "solve"; }
    std::string kurzhilfe() const override {
        return "solve JOB.json [--out RESULT.json] [--classic]: compute the best cutting plan "
               "of a job";
    }

    int ausfuehren(const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err) override {
        QString eingabe, ausgabe;
        bool klassisch = false;
        TBefehlszeile befehlszeile(
            QStringLiteral("usage: kavozr-cli solve JOB.json [--out RESULT.json] [--classic]\n"
                           "a job with neither maxTime nor maxIterations ends after %1 s")
                .arg(ZeitgrenzeOhneVorgabe),
            {{"out", "the plan as JSON into this file (default: the standard output)",
              "RESULT.json"},
             {"classic", "the classic search alone, without the LP stage"}},
            {{"JOB.json", "the job as JSON"}});
        // Exactly one job is taken. A second --out is refused, since value() would silently use
        // just the last one.
        const auto deute = [&](const QCommandLineParser& p) {
            const QStringList auftraege = p.positionalArguments();
            eingabe = auftraege.value(0);
            ausgabe = p.value("out");
            klassisch = p.isSet("classic");
            return auftraege.size() == 1 && p.values("out").size() <= 1;
        };
        if (const auto ende = befehlszeile.Lies(args, out, err, deute))
            return *ende;
        try {
            // The result is complete before anything is written, so a failed computation leaves an
            // existing result file untouched.
            const QByteArray ergebnis = loese(leseDatei(eingabe), klassisch);
            if (ausgabe.isEmpty())
                out << ergebnis.toStdString();
            else
                schreibeDatei(ausgabe, ergebnis);
            return 0;
        } catch (const EMeldung& e) {
            err << e.what() << "\n";
            return 1;
        }
    }

private:
    static QJsonObject leseDatei(const QString& pfad) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            throw EMeldung(N_("Die Datei %s kann nicht gelesen werden."), {pfad.toStdString()});
        QJsonParseError fehler;
        // A syntax error yields a null document, so the isObject() test below refuses broken JSON
        // as well as a top-level array.
        const QJsonDocument dokument = QJsonDocument::fromJson(LeseBegrenzt(datei), &fehler);
        if (!dokument.isObject())
            throw EMeldung(N_("Die Datei %s enthält keinen gültigen Auftrag."),
                           {pfad.toStdString()});
        return dokument.object();
    }

    static void schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
        // A true result means that the file could not be saved.
        if (SpeichereDatei(pfad, inhalt))
            throw EMeldung(N_("Die Datei %s kann nicht geschrieben werden."), {pfad.toStdString()});
    }

    // LeseSolveAuftrag has to come first, as it fills the job whose limits are adjusted next. The
    // job is handed on by pointer and reference, so it must stay in place until the result has
    // been turned into JSON.
    static QByteArray loese(const QJsonObject& auftrag, bool klassisch) {
        TAuftrag job;
        const TLaufoptionen optionen = LeseSolveAuftrag(auftrag, job);
        job.ber_maxopttime = Zeitgrenze(job.ber_maxopttime, job.ber_maxoptiter);
        job.bakt = std::make_unique<TBearbeitung>(&job);
        job.b_istneustart = true;

        // Either the switch or the job's own "classic" key selects the classic search; neither can
        // turn the other off. The run gets a bare pointer, so vorstufe is declared before lauf and
        // outlives it.
        const std::unique_ptr<TPlanstufe> vorstufe =
            Vorstufe(klassisch || optionen.Klassisch ? Optimierungsart::Klassisch
                                                     : Optimierungsart::Kombiniert);
        TBerechnungslauf lauf(job, Kombinationstiefe(optionen.Tiefe), {}, vorstufe.get());
        lauf.Execute();
        // An error of the run is left in job.Fehler. Throwing it before bopt is read keeps a
        // failed run from being reported as a plan.
        if (job.Fehler)
            throw *job.Fehler;
        return ErgebnisJson(job, job.bopt.get(), {lauf.Dauer.count(), lauf.DauerZumBesten.count()},
                            false);
    }
};

} // namespace

KAVOZR_CLI_BEFEHL(TSolveBefehl)

} // namespace kavozr::cli
