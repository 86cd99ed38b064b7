/*
 * Decides whether a job's result may go to the saw and writes it as semicolon-separated text.
 * AblehnungCSVMaschine returns the first refusal that applies, and CheckCanSaveCSVMaschine turns
 * it into text. SaveCSVMaschine repeats none of these checks, so a caller has to ask first. It
 * builds three header lines, a column header, a line of IDs and one line per plan row, and hands
 * them over in one call at the end.
 */
#include "results/MaschinenCSV.h"

#include "base/Eingangspruefung.h"
#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "base/Token.h"
#include "base/qt/Meldungstext.h"
#include "base/qt/Textdatei.h"
#include "results/Nichterfuellung.h"
#include "results/Planraster.h"

#include <QStringList>

#include <cmath>
#include <optional>
#include <string>

namespace kavozr {

namespace {

// Every cut of the plan's bars at one and the same angle.
bool nurEinWinkel(const TBearbeitung& plan) {
    std::optional<long double> bezug;
    for (const auto& stab : plan.Staebe) {
        // NextToken takes tokens off the front of the string, so the loop works on a copy and the
        // bar keeps its instructions.
        std::string anweisungen = stab->fl_sawanw;
        while (!anweisungen.empty()) {
            const std::string token = NextToken(anweisungen, ";");
            if (token.empty() || token[0] != 'S')
                continue;
            // The number follows the letter directly: "S45" gives 45. A token without a number
            // after the S makes std::stold throw.
            const long double winkel = std::stold(token.substr(1));
            // The first angle found becomes the reference for all bars, so 45 and then 30 ends the
            // search with false. The tolerance absorbs differences from parsing decimals. A plan
            // without any S token counts as having one angle.
            if (!bezug)
                bezug = winkel;
            else if (std::fabs(winkel - *bezug) > 0.00001L)
                return false;
        }
    }
    return true;
}

// A text from outside (order name, serial number, a cell typed in expert mode) as one field:
// a ";" or line break in it would shift the columns after it or split its row. Texts that
// look like spreadsheet formulas stay as they are: the file is read by the saw's controller,
// which knows no formulas and no escaping.
QString Feld(const std::string& text) {
    return QString::fromStdString(AlsCsvFeld(text));
}

// An ID as one field, at most MaxIdZeichen characters long, as wide as an ID typed in.
QString Kennungsfeld(const std::string& id) {
    return QString::fromStdString(std::string(ErsteZeichen(AlsCsvFeld(id), MaxIdZeichen)));
}

} // namespace

std::optional<EMeldung> AblehnungCSVMaschine(const TAuftrag* job, const TErgebnisplan& plan,
                                             const TZahlenformat& zahlen, bool berechnungLaeuft) {
    // The running computation is asked about first, so that the user is told to wait instead of
    // hearing that there is no solution.
    if (job && berechnungLaeuft)
        return EMeldung(N_("Die Berechnung läuft noch."));
    if (!job || !job->bdisplay)
        return EMeldung(N_("Die Berechnung lieferte keine Lösung."));
    if (std::optional<EMeldung> leer = LeererPlan(*job))
        return leer;
    if (std::optional<EMeldung> unschneidbar = StabPasstNicht(*job, plan, zahlen))
        return unschneidbar;
    // bdisplay may be dereferenced here because the null check above has already returned.
    if (job->masch_fixwinkel && job->ber_usegehrung && !nurEinWinkel(*job->bdisplay))
        return EMeldung(N_("Die Maschine verfügt nicht über eine automatische "
                           "Winkelanpassung. Daher kann der Auftrag nicht exportiert "
                           "werden."));
    return std::nullopt;
}

QString CheckCanSaveCSVMaschine(const TAuftrag* job, const TErgebnisplan& plan,
                                const TZahlenformat& zahlen, bool berechnungLaeuft) {
    return Meldungstext(AblehnungCSVMaschine(job, plan, zahlen, berechnungLaeuft));
}

void SaveCSVMaschine(TAuftrag& job, const TErgebnisplan& plan, const TZahlenformat& zahlen,
                     const QString& fn) {
    const int n = job.anzprodl;
    const int m = job.anzfixl;
    const TPlanspalten spalten(&job);
    const auto zahl = [&](long double wert) { return zahlen.Kurz(wert); };

    // This changes the caller's job, not just the file: the placeholder stays in masch_snr after
    // the export.
    if (job.masch_snr.empty())
        job.masch_snr = "UNBOUND";

    QStringList zeilen;
    zeilen << Feld(job.ber_abez) + QLatin1Char(';') + Feld(job.masch_snr);
    zeilen << QStringLiteral("Profil;Anordnung;Abm1;Abm2;Abm3;Abm4;Anschnittlaenge");
    zeilen << QStringList{QString::number(Nummer(job.profil_nr)),
                          QString(QLatin1Char(Anordnungsziffer(job.ber_defaultanordnung))),
                          zahl(job.abm[1]),
                          zahl(job.abm[2]),
                          zahl(job.abm[3]),
                          zahl(job.abm[4]),
                          zahl(job.ber_asl)}
                  .join(QLatin1Char(';'));

    QString kopf = QStringLiteral("Nr.;");
    for (int i = 1; i <= n; ++i)
        kopf += zahl(InMillimeter(job.prodOrglaenge[i])) + QLatin1Char(';');
    // The leading ";" leaves an empty column after the stock lengths, and the closing ";;" another
    // after Bundhöhe. Counted from 0, the finished lengths therefore start at column n + 6, which
    // the ID line and the data rows must match.
    kopf += QStringLiteral(";Anzahl;Lagenbreite;Bundhöhe;;");
    for (int j = 1; j <= m; ++j) {
        const Tfixlaenge* eintrag = Auftragseintrag(job, j);
        // A length without an order entry gets an empty heading, while its ";" is still written to
        // keep the later columns in place.
        if (eintrag) {
            kopf += zahl(eintrag->laenge);
            if (job.ber_usegehrung)
                kopf += QLatin1Char(' ') + zahl(eintrag->winkel1) + QLatin1Char(' ') +
                        zahl(eintrag->winkel2);
        }
        kopf += QLatin1Char(';');
    }
    kopf += QStringLiteral("Rest/LL;");
    if (job.ber_usegehrung)
        kopf += QStringLiteral("Anweisung;");
    zeilen << kopf;

    // With 2 stock lengths these are 8 separators, which puts the first ID into column 8, under
    // the first finished length.
    QString kennungen(n + 6, QLatin1Char(';'));
    for (int j = 1; j <= m; ++j)
        kennungen += Kennungsfeld(job.fixOrgIDS[j]) + QLatin1Char(';');
    zeilen << kennungen;

    for (const TPlanzeile& zeile : plan.Zeilen()) {
        const auto zelle = [&](int spalte) { return Zelltext(job, zeile, spalte, zahlen); };
        QString daten = zelle(0) + QLatin1Char(';');
        for (int i = 1; i <= n; ++i)
            daten += zelle(i) + QLatin1Char(';');
        // The first ";" fills the empty column, the two 1s stand under Lagenbreite and Bundhöhe,
        // and the last ";" closes the empty column before the finished lengths.
        daten += QLatin1Char(';') + zelle(spalten.MaxLL()) + QStringLiteral(";1;1;;");
        for (int j = 1; j <= m; ++j)
            daten += zelle(spalten.Fixl(j)) + QLatin1Char(';');
        daten += zelle(spalten.Rest()) + QLatin1Char(';');
        // The saw order separates its parts with ";", which would open new columns here, so they
        // become commas. A row without a bar leaves the field empty.
        if (const TStab* stab = Planstab(job, zeile); stab && job.ber_usegehrung)
            daten += QString::fromStdString(stab->fl_saworder)
                         .replace(QLatin1Char(';'), QLatin1Char(','));
        zeilen << daten;
    }

    SchreibeTextdatei(fn, zeilen);
}

} // namespace kavozr
