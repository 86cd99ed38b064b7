/*
 * Turns copied spreadsheet text into rows of the stock grid or of a finished-length grid. Each
 * line is split at tabs and its fields are read one by one; a row is appended only when they pass,
 * and the refusals collect in a list that goes back to the caller. The helpers count lines from 1,
 * while the refusals shared with the grid cells count from 0, hence the zeile - 1 in those calls.
 * Once the lines are read, the grid is tidied and the order marked as changed, even if no line was
 * good.
 */
#include "order/Zwischenablage.h"

#include "base/Eingangspruefung.h"
#include "base/Texte.h"
#include "base/qt/Textzeilen.h"
#include "order/Zellpruefung.h"

#include <cstdint>
#include <string>

namespace kavozr {

namespace {

const QString Tab = QStringLiteral("\t");

QString zeilenmeldung(const char* format, int zeile) {
    return QString::fromStdString(ersetzePlatzhalter(format, "%d", std::to_string(zeile)));
}

QString keinText() {
    return QString::fromUtf8(_("Bitte zunächst in Excel die Zellen markieren und kopieren."));
}

// Count and length of a pasted line, group separators removed. A value that is not a number
// or that the gate refuses gets its message and becomes -1, which keeps the line out.
struct TAnzahlUndLaenge {
    int32_t anzahl = -1;
    long double laenge = -1;
    bool Gueltig() const { return anzahl != -1 && laenge != -1; }
};

TAnzahlUndLaenge leseAnzahlUndLaenge(const TZahlenformat& zahlen, QString anzahl, QString laenge,
                                     int zeile, QStringList& meldungen) {
    // Removed from the by-value copies before parsing: with a German locale "1.250" is read as
    // 1250, and the caller's fields stay as pasted.
    const QString tausender = zahlen.Locale().groupSeparator();
    anzahl.remove(tausender);
    laenge.remove(tausender);
    TAnzahlUndLaenge w;
    // Count and length are checked independently, so a line with both wrong gives two messages.
    if (const auto n = zahlen.Ganzzahl(anzahl); !n)
        meldungen << zeilenmeldung(_("Der Wert für die Anzahl in Zeile %d ist keine ganze Zahl!"),
                                   zeile);
    else if (!AnzahlZulaessig(*n))
        meldungen << QString::fromUtf8(UngueltigeAnzahl(n, zeile - 1).what());
    else
        w.anzahl = *n;
    if (const auto l = zahlen.Zahl(laenge); !l)
        meldungen << zeilenmeldung(_("Der Wert für die Länge in Zeile %d ist keine Zahl!"), zeile);
    else if (!LaengeZulaessig(*l))
        meldungen << QString::fromUtf8(UngueltigeLaenge(zahlen, zeile - 1).what());
    else
        w.laenge = *l;
    return w;
}

// Angle 1 or 2 of a pasted line; empty is 0, a text that is no number gets its message and is
// 0. An angle the gate refuses gets its message and keeps the line out.
std::optional<long double> leseWinkel(const TZahlenformat& zahlen, const QString& text, int winkel,
                                      int zeile, QStringList& meldungen) {
    if (text.isEmpty())
        return 0;
    const auto w = zahlen.Zahl(text);
    if (!w) {
        meldungen << zeilenmeldung(winkel == 1
                                       ? _("Der Wert für die Winkel1 in Zeile %d ist keine Zahl!")
                                       : _("Der Wert für die Winkel2 in Zeile %d ist keine Zahl!"),
                                   zeile);
        // 0 and not nullopt: the row still goes in with angle 0 beside its message, whereas the
        // refused angle below keeps it out.
        return 0;
    }
    if (!WinkelZulaessig(*w)) {
        meldungen << QString::fromUtf8(UngueltigerWinkel(winkel, zeile - 1).what());
        return std::nullopt;
    }
    return w;
}

// The ID of a pasted line; one the gate refuses gets its message and keeps the line out.
bool idZulaessig(const TZahlenformat& zahlen, const QString& id, int zeile,
                 QStringList& meldungen) {
    // An empty text passes PruefeZelle, so a line without an ID is accepted.
    const auto m = PruefeZelle(zahlen, TZellinhalt::ID, zeile - 1, id);
    if (m)
        meldungen << QString::fromUtf8(m->what());
    return !m;
}

} // namespace

QStringList LagerlaengenEinfuegen(TAuftragsdaten& daten, const std::optional<QString>& text,
                                  bool anhaengen) {
    // Leaves before the grid is touched: without text the old rows stay and ACHanged keeps its
    // value.
    if (!text)
        return {keinText()};
    QStringList meldungen;
    const QStringList zeilen = ZerlegeInZeilen(*text);
    if (!anhaengen)
        daten.g_hsl.SetRowCount(0);
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringList f = Felder(zeilen[i], Tab, 2);
        if (f[0].isEmpty() || f[1].isEmpty())
            continue;
        const TAnzahlUndLaenge w = leseAnzahlUndLaenge(daten.Zahlen, f[0], f[1], i + 1, meldungen);
        if (w.Gueltig())
            daten.g_hsl.AppendRow(
                {QString::number(w.anzahl), daten.Zahlen.Kurz(w.laenge), PrioText(false)});
    }
    daten.BereinigeLagerlaengen(true);
    daten.ACHanged = true;
    return meldungen;
}

QStringList PasteFixl(TAuftragsdaten& daten, int gruppe, const std::optional<QString>& text,
                      bool anhaengen) {
    QStringList meldungen;
    TTextTabelle& grid = daten.Gruppe(gruppe).Grid;
    if (!text) {
        meldungen << keinText();
    } else {
        const QStringList zeilen = ZerlegeInZeilen(*text);
        if (!anhaengen)
            LeereFixlTabelle(grid);
        // The column count decides the field layout, so the same text is read differently
        // depending on the group it is pasted into.
        const bool gehrung = grid.ColCount() > FixlSpaltenOhneGehrung;
        const TZahlenformat& zahlen = daten.Zahlen;
        for (int i = 0; i < zeilen.size(); ++i) {
            const int nr = i + 1;
            // Fields: count, length, ID; with miter count, angle 2, length, angle 1, ID.
            const QStringList f = Felder(zeilen[i], Tab, gehrung ? 5 : 3);
            const QString& laengenfeld = gehrung ? f[2] : f[1];
            if (f[0].isEmpty() || laengenfeld.isEmpty())
                continue;
            const TAnzahlUndLaenge w =
                leseAnzahlUndLaenge(zahlen, f[0], laengenfeld, nr, meldungen);
            // Without miter both stay 0 and count as present, so the condition for appending needs
            // no case of its own.
            std::optional<long double> w2 = 0, w1 = 0;
            if (gehrung) {
                w2 = leseWinkel(zahlen, f[1], 2, nr, meldungen);
                w1 = leseWinkel(zahlen, f[3], 1, nr, meldungen);
            }
            // Checked even when the line has already failed, so that one paste reports everything
            // wrong with it.
            const bool id = idZulaessig(zahlen, f.back(), nr, meldungen);
            if (w.Gueltig() && w2 && w1 && id)
                grid.AppendRow(NeueFixlZeile(grid, zahlen, w.anzahl, w.laenge, *w2, *w1, f.back()));
        }
    }
    daten.G_FixlExit(gruppe);
    daten.ACHanged = true;
    return meldungen;
}

// Tidying removes rows, so it is tried on a copy and the caller's order keeps its grid.
bool LagerBelegt(const TAuftragsdaten& daten) {
    TAuftragsdaten aufgeraeumt = daten;
    aufgeraeumt.BereinigeLagerlaengen(true);
    return aufgeraeumt.g_hsl.RowCount() > 0;
}

} // namespace kavozr
