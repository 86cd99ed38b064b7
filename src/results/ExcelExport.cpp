#include "results/ExcelExport.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "base/qt/Einstellungsdatei.h"
#include "results/ExcelStandard.h"
#include "results/ExcelStueckliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kavozr {

namespace {

const char* const KeineLoesung = N_("Die Berechnung lieferte keine Lösung.");

void pruefeAuftrag(const TErgebnisanzeige& anzeige) {
    if (!anzeige.GetAuftrag())
        throw EMeldung(_(KeineLoesung));
}

} // namespace

QString CheckCanExcelExport(const TErgebnisanzeige& anzeige, bool berechnungLaeuft) {
    if (berechnungLaeuft)
        return QString::fromUtf8(_("Die Berechnung läuft noch."));
    if (!anzeige.GetAuftrag())
        return QString::fromUtf8(_(KeineLoesung));
    return {};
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
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    return programm.dir().filePath(programm.completeBaseName() + QStringLiteral(".ini"));
}

bool KundenlayoutGewaehlt(const QString& iniPfad) {
    return TEinstellungsabschnitt(iniPfad, QStringLiteral("Optionen"))
               .Wert(QStringLiteral("ExcelFormat")) == QLatin1String("Quendal");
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
