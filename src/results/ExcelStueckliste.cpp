/*
 * Lists a plan piece by piece, repeating each pattern for every one of its bars. The pieces are
 * counted first, so that a plan too long for a sheet is refused before any cell is created. Line
 * and bar number then run on through the whole list, while the piece number starts again at 1 on
 * each bar.
 */
#include "results/ExcelStueckliste.h"

#include "base/Hundertstel.h"
#include "base/Texte.h"

#include <algorithm>

namespace kavozr {

TExcelMappe ExcelMappeStueckliste(const TAuftrag& a, const TErgebnisplan& plan,
                                  const TZahlenformat& zahlen) {
    const auto laenge = [&](Hundertstel laenge) { return zahlen.Kurz(InMillimeter(laenge)); };

    // A bar count typed by mistake must not build a list beyond the sheet's end.
    // (Summed as long double: counts of up to 2^31 bars times 2^31 pieces do not overflow.)
    long double stuecke = 0;
    for (const TPlanzeile& zeile : plan.Zeilen())
        if (zeile.SchneidetStaebe())
            stuecke += zeile.Staebe() * static_cast<long double>(zeile.TeileJeStab());
    TExcelBlatt::PruefeAdresse(
        static_cast<int64_t>(std::min(1 + stuecke, TExcelBlatt::MaxZeilen + 1.0L)), 1);

    TExcelMappe mappe;
    TExcelBlatt& blatt = mappe.NeuesBlatt(QString::fromUtf8(_("Sägeplan")));
    const char* const ueberschriften[] = {N_("Lagerlänge Lfd Nr"), N_("Lagerlänge"), N_("Fixlänge"),
                                          N_("ID"), N_("Fixlänge Lfd Nr.")};
    for (int spalte = 1; spalte <= 5; ++spalte)
        blatt.Setze(1, spalte, QString::fromUtf8(_(ueberschriften[spalte - 1])), true);

    int line = 2;
    int64_t stab = 0;
    for (const TPlanzeile& zeile : plan.Zeilen()) {
        if (!zeile.SchneidetStaebe())
            continue;
        // Bars without pieces get no line but keep their numbers: after 2 bars, 3 such bars make
        // the next one number 6. Adding them at once also avoids stepping through a huge count the
        // size check does not limit.
        if (zeile.TeileJeStab() == 0) {
            stab += zeile.Staebe();
            continue;
        }
        const QString lagerlaenge = laenge(a.prodOrglaenge[zeile.hl]);
        for (int32_t c = 0; c < zeile.Staebe(); ++c) {
            ++stab;
            int stueck = 0;
            for (int j = 1; j <= a.anzfixl; ++j)
                for (int32_t q = 0; q < zeile.Teile(j); ++q, ++line) {
                    blatt.SetzeZahl(line, 1, stab);
                    blatt.Setze(line, 2, lagerlaenge);
                    blatt.Setze(line, 3, laenge(a.fixOrglaengen[j]));
                    blatt.Setze(line, 4, QString::fromStdString(a.fixOrgIDS[j]));
                    blatt.SetzeZahl(line, 5, ++stueck);
                }
        }
    }
    return mappe;
}

} // namespace kavozr
