/*
 * Reads CSV text in one pass over its characters, without splitting it into lines first, because a
 * quoted field may hold line breaks. ErkenneFeldtrenner picks a separator that a caller can hand
 * to LeseCsvTabelle.
 */
#include "order/CsvTabelle.h"

#include <array>

namespace kavozr {

QChar ErkenneFeldtrenner(const QString& text) {
    const std::array<QChar, 3> trenner{u';', u'\t', u','};
    std::array<int, 3> anzahl{};
    bool inAnfuehrung = false;
    bool inhalt = false;
    for (const QChar c : text) {
        // A doubled quote flips the flag twice, so the semicolon in "a""b;c" stays hidden.
        if (c == u'"')
            inAnfuehrung = !inAnfuehrung;
        if (inAnfuehrung)
            continue;
        if (c == u'\r' || c == u'\n') {
            if (inhalt)
                break;
            continue;
        }
        inhalt = inhalt || !c.isSpace();
        for (std::size_t i = 0; i < trenner.size(); ++i)
            anzahl[i] += c == trenner[i];
    }
    // Only a higher count wins, so a tie goes to the earlier entry: one ';' and one ',' give ';'.
    std::size_t beste = 0;
    for (std::size_t i = 1; i < trenner.size(); ++i)
        if (anzahl[i] > anzahl[beste])
            beste = i;
    return trenner[beste];
}

TDateitabelle LeseCsvTabelle(const QString& text, QChar feldtrenner) {
    TDateitabelle tabelle;
    QStringList zellen;
    QString feld;
    bool inAnfuehrung = false;
    bool angefuehrt = false; // the field began with a quote
    int zeile = 1;
    int anfang = 1; // line of the row's start
    const auto feldEnde = [&] {
        // A line of separators alone must not fill the memory.
        if (zellen.size() < MaxStuecklistenspalten)
            zellen << feld;
        feld.clear();
        angefuehrt = false;
    };
    const auto zeilenEnde = [&] {
        feldEnde();
        tabelle.Hinzufuegen(anfang, zellen);
        zellen.clear();
        anfang = zeile;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool crlf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (inAnfuehrung) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                feld += c;
                ++i;
            } else if (c == u'"') {
                inAnfuehrung = false;
            } else {
                // The CR of a CRLF is not counted, as its LF follows and is; both stay in the
                // field.
                zeile += c == u'\n' || (c == u'\r' && !crlf);
                feld += c;
            }
        } else if (c == u'"' && feld.isEmpty() && !angefuehrt) {
            // A quote opens a field only as its first character; in 5" it is plain text.
            inAnfuehrung = angefuehrt = true;
        } else if (c == feldtrenner) {
            feldEnde();
        } else if (c == u'\r' || c == u'\n') {
            i += crlf;
            ++zeile;
            zeilenEnde();
        } else {
            feld += c;
        }
    }
    // Takes the last row when no line break ends it; angefuehrt catches a row that is just "".
    if (!feld.isEmpty() || !zellen.isEmpty() || angefuehrt)
        zeilenEnde();
    return tabelle;
}

} // namespace kavozr
