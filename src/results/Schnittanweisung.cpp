/*
 * Turns a bar's instruction string into a two-column table of texts. Tokens are taken in order
 * from a working copy, split at semicolons; the first character selects cut or feed and the
 * remainder is the value. An angle is shown as it was written, while a feed is parsed as
 * hundredths and rounded.
 */
#include "results/Schnittanweisung.h"

#include "base/Fehler.h"
#include "base/Hundertstel.h"
#include "base/Rundung.h"
#include "base/Texte.h"
#include "base/Token.h"
#include "base/qt/Zahlenformat.h"

#include <optional>

namespace kavozr {

namespace {

constexpr int AnfangsZeilen = 5;

QString vorschub(const QString& zahl, const TZahlenformat& zahlen) {
    // For 12345 the quotient 1234.5 rounds to the even 1234, and 12340 hundredths are 123.4 mm.
    const std::optional<int32_t> hundertstel = zahlen.Ganzzahl(zahl);
    if (!hundertstel)
        throw EMeldung(N_("'%s' ist kein gültiger Integerwert"), {zahl.toStdString()});
    // Shown to a tenth of the unit: the hundredths rounded to tens, halves to even.
    return zahlen.Kurz(InMillimeter(RundeHalbGerade(*hundertstel / 10.0L) * 10)) +
           QStringLiteral(" mm");
}

} // namespace

TZellraster Schnittanweisungen(const std::string& anweisungen, const QLocale& locale) {
    const TZahlenformat zahlen(locale);
    TZellraster G(2, AnfangsZeilen);
    G.SetzeSpaltenbreite(0, 130);
    G.SetzeSpaltenbreite(1, 130);
    G.Zeilenhoehe = 18;
    G.Kopfzeilenhoehe = 18;
    G.SetzeZelle(0, 0, QString::fromUtf8(_("Anweisung")));
    std::string rest = anweisungen;
    for (int k = 1; !rest.empty(); ++k) {
        const QString token = QString::fromStdString(NextToken(rest, ";"));
        // Row 0 is the header, so token k needs k + 1 rows; the grid grows only past its starting
        // size.
        if (G.Zeilen() <= k)
            G.SetzeZeilen(k + 1);
        const QString zahl = token.mid(1);
        if (token.startsWith(QLatin1Char('S'))) {
            G.SetzeZelle(0, k, QString::fromUtf8(_("Schnitt")));
            G.SetzeZelle(1, k, zahl + QStringLiteral(" °"));
        } else {
            G.SetzeZelle(0, k, QString::fromUtf8(_("Vorschub")));
            G.SetzeZelle(1, k, vorschub(zahl, zahlen));
        }
    }
    return G;
}

} // namespace kavozr
