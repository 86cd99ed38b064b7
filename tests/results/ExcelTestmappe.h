/*
 * Both helpers take the order, the plan and the figures from the display, export them to a file of
 * their own and return a reader on it.
 */
#pragma once

// Writes a saw plan workbook into a temporary folder and reads it back.

#include "XlsxLeser.h"
#include "results/ExcelExport.h"

#include <QTemporaryDir>

namespace kavozr::test {

inline XlsxLeser SchreibeStandard(const TErgebnisanzeige& anzeige, QString* meldung = nullptr) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("saegeplan.xlsx"));
    const QString text =
        DoExcelExportStandard(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), pfad);
    if (meldung)
        *meldung = text;
    // The folder is deleted on return, so the reader must have loaded the file by then.
    return XlsxLeser(pfad);
}

inline XlsxLeser SchreibeStueckliste(const TErgebnisanzeige& anzeige) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("saegeplan.xlsx"));
    ExcelExportPieceList(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), pfad);
    return XlsxLeser(pfad);
}

} // namespace kavozr::test
