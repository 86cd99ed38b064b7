// Writes sample saw plan workbooks into a folder, for opening them in other spreadsheet
// programs: standard.xlsx (standard layout, miter cuts) and kunde.xlsx (customer layout).

#include "../results/Ergebnisrahmen.h"
#include "results/ExcelExport.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

// Builds one small order and its cutting plan in memory, then passes the same plan to both
// exporters. Exit code 2 means a wrong argument count, 1 a returned message or an exception, 0
// success.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: kavozr_excel_beispiel FOLDER\n";
        return 2;
    }
    using namespace kavozr::test;
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    try {
        Ergebnisrahmen r(Auftrag({{6000, 5}, {4000, 3}},
                                 {{1500, 6, "A1", 45, 0}, {800, 2, "=1+1", 0, -30}}, true));
        r.a->masch_bez = "Säge 1";
        // Holds the number of trays less one, so 1 means two trays.
        r.a->ber_ablageplaetze = 1;
        // Two bars of the first pattern cut exactly the ordered quantities: 2 x 3 = 6 and 2 x 1 =
        // 2.
        r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})), Liste(Stab(*r.a, 2, 0, {{2, 1}})));
        // Must follow Zeige, since Staebe[0] needs the plan in place.
        r.a->bdisplay->Staebe[0]->fl_sawanw = "V150050;S0;V80000;S45";
        const QString meldung = kavozr::DoExcelExportStandard(
            r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(),
            ziel.filePath(QStringLiteral("standard.xlsx")));
        // Runs before meldung is checked, so a message from the first export does not stop the
        // second; an exception does.
        kavozr::ExcelExportPieceList(r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen(),
                                     ziel.filePath(QStringLiteral("kunde.xlsx")));
        if (!meldung.isEmpty()) {
            std::cerr << meldung.toStdString() << '\n';
            return 1;
        }
    } catch (const std::exception& fehler) {
        std::cerr << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
