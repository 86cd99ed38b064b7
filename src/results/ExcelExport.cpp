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

void pruefeAuftrag(const TErgebnisanzeige& anzeige) {
    if (!anzeige.GetAuftrag())
        throw EMeldung(KeineLoesung);
}

} // namespace

std::optional<EMeldung> AblehnungExcelExport(const TErgebnisanzeige& anzeige,
                                             bool berechnungLaeuft) {
    if (berechnungLaeuft)
        return EMeldung(N_("Die Berechnung läuft noch."));
    if (!anzeige.GetAuftrag())
        return EMeldung(KeineLoesung);
    if (std::optional<EMeldung> leer = LeererPlan(anzeige))
        return leer;
    return StabPasstNicht(anzeige);
}

QString CheckCanExcelExport(const TErgebnisanzeige& anzeige, bool berechnungLaeuft) {
    return Meldungstext(AblehnungExcelExport(anzeige, berechnungLaeuft));
}

QString DoExcelExportStandard(const TErgebnisanzeige& anzeige, const QString& pfad) {
    pruefeAuftrag(anzeige);
    QString meldung;
    ExcelMappeStandard(anzeige, meldung).Schreibe(pfad);
    return meldung;
}

void ExcelExportPieceList(const TErgebnisanzeige& anzeige, const QString& pfad) {
    pruefeAuftrag(anzeige);
    ExcelMappeStueckliste(anzeige).Schreibe(pfad);
}

QString ProgrammIniPfad() {
    return TProgrammordner::Standard().ProgrammIni;
}

bool KundenlayoutGewaehlt(const QString& iniPfad) {
    return einstellung::ExcelFormat.Lies(TEinstellungsdatei(iniPfad)) == QLatin1String("Quendal");
}

QString ExcelExportSelect(const TErgebnisanzeige& anzeige, const QString& pfad,
                          const QString& iniPfad) {
    if (KundenlayoutGewaehlt(iniPfad)) {
        ExcelExportPieceList(anzeige, pfad);
        return {};
    }
    return DoExcelExportStandard(anzeige, pfad);
}

} // namespace kavozr
