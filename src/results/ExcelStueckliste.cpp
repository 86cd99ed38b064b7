#include "results/ExcelStueckliste.h"

#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "results/ExcelStandard.h"

#include <algorithm>
#include <vector>

namespace kavozr {

namespace {

// Pieces per bar of a G_V row, read into k[1..m].
int64_t stueckeProStab(const TErgebnisanzeige& anzeige, int zeile, std::vector<int32_t>& k) {
    int64_t summe = 0;
    for (int j = 1; j < static_cast<int>(k.size()); ++j) {
        k[j] = anzeige.Anzahl(anzeige.G_V, anzeige.SpalteFixl(j), zeile);
        summe += std::max(k[j], 0);
    }
    return summe;
}

} // namespace

TExcelMappe ExcelMappeStueckliste(const TErgebnisanzeige& anzeige) {
    const TAuftrag& a = *anzeige.GetAuftrag();
    const int zeilen = anzeige.G_V.Zeilen();
    const auto laenge = [&](Hundertstel laenge) {
        return anzeige.Zahlen().Kurz(InMillimeter(laenge));
    };
    std::vector<int32_t> k(a.anzfixl + 1);

    // A bar count typed by mistake must not build a list beyond the sheet's end.
    // (Summed as long double: counts of up to 2^31 bars times 2^31 pieces do not overflow.)
    long double stuecke = 0;
    for (int zeile = 1; zeile < zeilen; ++zeile)
        if (const auto stabzeile = Stabzeile(anzeige, zeile))
            stuecke +=
                stabzeile->anzahl * static_cast<long double>(stueckeProStab(anzeige, zeile, k));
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
    for (int zeile = 1; zeile < zeilen; ++zeile) {
        const auto stabzeile = Stabzeile(anzeige, zeile);
        if (!stabzeile)
            continue;
        if (stueckeProStab(anzeige, zeile, k) == 0) {
            stab += stabzeile->anzahl;
            continue;
        }
        const QString lagerlaenge = laenge(a.prodOrglaenge[stabzeile->hl]);
        for (int32_t c = 0; c < stabzeile->anzahl; ++c) {
            ++stab;
            int stueck = 0;
            for (int j = 1; j <= a.anzfixl; ++j)
                for (int32_t q = 0; q < k[j]; ++q, ++line) {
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
