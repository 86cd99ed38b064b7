/*
 * Decides whether a job's plan may go into a workbook and writes it in one of two layouts. The
 * refusal is a query of its own: the writing functions check only that there is a job, so a caller
 * has to ask for the refusal first. The selecting function reads the settings file and hands over
 * to one of the two writers.
 */
#include "results/ExcelExport.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "base/qt/Meldungstext.h"
#include "masterdata/Programmordner.h"
#include "results/Einstellungen.h"
#include "results/ExcelStandard.h"
#include "results/Nichterfuellung.h"
#include "results/ExcelStueckliste.h"

namespace kavozr {

namespace {

const char* const KeineLoesung = N_("Die Berechnung lieferte keine Lösung.");

const TAuftrag& pruefeAuftrag(const TAuftrag* job) {
    if (!job)
        throw EMeldung(KeineLoesung);
    return *job;
}

} // namespace

std::optional<EMeldung> AblehnungExcelExport(const TAuftrag* job, const TErgebnisplan& plan,
                                             const TZahlenformat& zahlen, bool berechnungLaeuft) {
    if (berechnungLaeuft)
        return EMeldung(N_("Die Berechnung läuft noch."));
    if (!job)
        return EMeldung(KeineLoesung);
    // Needs the job check above, since the job is dereferenced from here on. The emptiness of the
    // plan is judged before the fit of its bars.
    if (std::optional<EMeldung> leer = LeererPlan(*job))
        return leer;
    return StabPasstNicht(*job, plan, zahlen);
}

QString CheckCanExcelExport(const TAuftrag* job, const TErgebnisplan& plan,
                            const TZahlenformat& zahlen, bool berechnungLaeuft) {
    return Meldungstext(AblehnungExcelExport(job, plan, zahlen, berechnungLaeuft));
}

QString DoExcelExportStandard(const TAuftrag* job, const TErgebnisplan& plan,
                              const TZahlenformat& zahlen, const QString& pfad) {
    QString meldung;
    // Building the workbook fills meldung, writing comes after it: the file is written even when
    // there is a message to show.
    ExcelMappeStandard(pruefeAuftrag(job), plan, zahlen, meldung).Schreibe(pfad);
    return meldung;
}

void ExcelExportPieceList(const TAuftrag* job, const TErgebnisplan& plan,
                          const TZahlenformat& zahlen, const QString& pfad) {
    ExcelMappeStueckliste(pruefeAuftrag(job), plan, zahlen).Schreibe(pfad);
}

QString ProgrammIniPfad() {
    return TProgrammordner::Standard().ProgrammIni;
}

bool KundenlayoutGewaehlt(const QString& iniPfad) {
    return einstellung::ExcelFormat.Lies(TEinstellungsdatei(iniPfad)) == QLatin1String("Quendal");
}

QString ExcelExportSelect(const TAuftrag* job, const TErgebnisplan& plan,
                          const TZahlenformat& zahlen, const QString& pfad,
                          const QString& iniPfad) {
    if (KundenlayoutGewaehlt(iniPfad)) {
        ExcelExportPieceList(job, plan, zahlen, pfad);
        // The piece list assigns no trays, so it has no message to return.
        return {};
    }
    return DoExcelExportStandard(job, plan, zahlen, pfad);
}

} // namespace kavozr
