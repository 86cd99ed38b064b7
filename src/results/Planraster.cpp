/*
 * Maps a job and its plan to grid cells. TPlanspalten fixes which column holds what, and Zelltext
 * and Kopftext resolve a column number against it in the same order, so headers and cells stay
 * aligned. ZeichnePlan and ZeichneSummen size their grid first and then fill it from these
 * columns. Stock and finished lengths count from 1, which leaves column 0 for the row label.
 */
#include "results/Planraster.h"

#include "base/Hundertstel.h"
#include "base/Texte.h"

#include <algorithm>
#include <string>

namespace kavozr {

namespace {

QString tr_(const char* text) {
    return QString::fromUtf8(_(text));
}

QString anzahl(const TAnzahlzelle& zelle) {
    return zelle ? QString::number(*zelle) : QString();
}

} // namespace

QString Zelltext(const TAuftrag& job, const TPlanzeile& zeile, int spalte,
                 const TZahlenformat& zahlen) {
    // With 2 stock and 3 finished lengths, column 3 is "Max LL", columns 4 to 6 are the finished
    // lengths and column 7 is the remnant.
    const TPlanspalten s(&job);
    if (spalte == 0)
        return QString::number(zeile.nummer);
    if (spalte <= s.anzprodl)
        return spalte == zeile.hl ? anzahl(zeile.staebe) : QStringLiteral("X");
    if (spalte == s.MaxLL())
        return anzahl(zeile.maxStaebe);
    if (spalte == s.Rest())
        return zahlen.Kurz(InMillimeter(zeile.rest));
    // In that example column 5 gives j = 2. A row with fewer counts than the job has lengths shows
    // an empty cell instead of reading past its end.
    const int j = spalte - s.MaxLL();
    return j >= 1 && j < static_cast<int>(zeile.teile.size()) ? anzahl(zeile.teile[j]) : QString();
}

QString Kopftext(const TAuftrag* job, int spalte, const TZahlenformat& zahlen) {
    const TPlanspalten s(job);
    if (spalte == 0)
        return tr_("Nr.");
    // Without a job there are no length columns, so columns 0 to 2 return before job is
    // dereferenced. Higher columns need a job.
    if (spalte <= s.anzprodl)
        return tr_("LL ") + zahlen.Kurz(InMillimeter(job->prodOrglaenge[spalte]));
    if (spalte == s.MaxLL())
        return tr_("Max LL");
    if (spalte == s.Rest())
        return tr_("Rest/LL");
    const int j = spalte - s.MaxLL();
    QString kopf = zahlen.Kurz(InMillimeter(job->fixOrglaengen[j]));
    if (job->cntfixorigins > 1) {
        const std::string* bez[] = {&job->fixbez1, &job->fixbez2, &job->fixbez3};
        const int gruppe = job->fixorigin[j];
        // A group number outside 1 to 3 has no name to add and leaves the bare length.
        if (gruppe >= 1 && gruppe <= 3)
            kopf += QLatin1Char(' ') + QString::fromStdString(*bez[gruppe - 1]);
    }
    return kopf;
}

void ZeichnePlan(TZellraster& G_V, const TAuftrag* job, const TErgebnisplan& plan,
                 const TZahlenformat& zahlen) {
    const TPlanspalten s(job);
    G_V.SetzeSpalten(s.Anzahl());
    const auto& zeilen = plan.Zeilen();
    G_V.SetzeZeilen(1 + std::max<int>(static_cast<int>(zeilen.size()), 1));
    for (int spalte = 0; spalte < s.Anzahl(); ++spalte)
        G_V.SetzeZelle(spalte, 0, Kopftext(job, spalte, zahlen));
    // Row 1 exists even for an empty plan, where the loop below writes nothing; clearing it
    // removes what an earlier plan left there.
    G_V.LeereZeile(1);
    for (std::size_t z = 0; job && z < zeilen.size(); ++z)
        for (int spalte = 0; spalte < s.Anzahl(); ++spalte)
            G_V.SetzeZelle(spalte, static_cast<int>(z) + 1,
                           Zelltext(*job, zeilen[z], spalte, zahlen));
}

void ZeichneSummen(TZellraster& G_S, const TAuftrag* job, const TPlanzahlen& summen,
                   const TZahlenformat& zahlen) {
    const TPlanspalten s(job);
    G_S.SetzeSpalten(s.Anzahl());
    G_S.SetzeZeilen(2);
    G_S.LeereZeile(0);
    G_S.LeereZeile(1);
    G_S.SetzeZelle(0, 0, tr_("Verplant"));
    G_S.SetzeZelle(0, 1, tr_("Rest"));
    if (!job)
        return;
    // Totals of another job leave the counts out.
    if (static_cast<int>(summen.staebe.size()) != s.anzprodl + 1 ||
        static_cast<int>(summen.teile.size()) != s.anzfixl + 1)
        return;
    // Index 0 of the totals is unused, which is why the size test above expects one element more
    // than there are lengths.
    for (int i = 1; i <= s.anzprodl; ++i) {
        G_S.SetzeZelle(i, 0, QString::number(summen.staebe[i]));
        // Planning more than the order holds shows as a negative number: 12 of 10 gives -2.
        G_S.SetzeZelle(i, 1, QString::number(job->prodORGanzahlen[i] - summen.staebe[i]));
    }
    for (int j = 1; j <= s.anzfixl; ++j) {
        G_S.SetzeZelle(s.Fixl(j), 0, QString::number(summen.teile[j]));
        G_S.SetzeZelle(s.Fixl(j), 1, QString::number(job->fixORGanzahlen[j] - summen.teile[j]));
    }
    // The total is already in millimetres, unlike a row's remnant, and must not be converted
    // again.
    G_S.SetzeZelle(s.Rest(), 0, zahlen.Kurz(summen.rest));
}

} // namespace kavozr
