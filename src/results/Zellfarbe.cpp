/*
 * Chooses a cell's background from its text and position. The tests are ordered by precedence and
 * the first match decides, so moving one changes the colours. The result is either a fixed colour
 * or a palette role for the view to resolve.
 */
#include "results/Zellfarbe.h"

namespace kavozr {

namespace {

const QString X = QStringLiteral("X");
const QString Null = QStringLiteral("0");

bool hatNullBestand(const TZellraster& G_V, int anzprodl, int zeile) {
    for (int i = 1; i <= anzprodl; ++i)
        if (G_V.Zelle(i, zeile) == Null)
            return true;
    return false;
}

// A "0" would count as filled here too, but G_VZellfarbe has already returned white for such a
// row.
bool istStabzeile(const TZellraster& G_V, int anzprodl, int zeile) {
    for (int i = 1; i <= anzprodl; ++i) {
        const QString& text = G_V.Zelle(i, zeile);
        if (!text.isEmpty() && text != X)
            return true;
    }
    return false;
}

} // namespace

TZellfarbe G_VZellfarbe(const TZellraster& G_V, const TZahlenformat& zahlen, int anzprodl,
                        int spalte, int zeile, bool ausgewaehlt) {
    using Art = TZellfarbe::Art;
    // This is the column right after the stock lengths: with anzprodl 3 it is column 4. It is
    // tested before the header, so its cell in row 0 is yellow as well.
    if (spalte == anzprodl + 1)
        return ausgewaehlt ? TZellfarbe::rolle(Art::Hervorhebung) : Gelb;
    if (ausgewaehlt)
        return TZellfarbe::rolle(Art::Hervorhebung);
    if (zeile == 0 || spalte == 0)
        return TZellfarbe::rolle(Art::Schaltflaeche);
    if (spalte == G_V.Spalten() - 1 && zahlen.ZahlOder(G_V.Zelle(spalte, zeile), 0) < 0)
        return Rot;
    if (hatNullBestand(G_V, anzprodl, zeile))
        return Weiss;
    if (istStabzeile(G_V, anzprodl, zeile)) {
        const QString& text = G_V.Zelle(spalte, zeile);
        const bool gefuellt = !text.isEmpty() && text != Null && text != X;
        // The last column stays turquoise in a bar row even when it holds a value.
        return gefuellt && spalte != G_V.Spalten() - 1 ? Gruen : Tuerkis;
    }
    return TZellfarbe::rolle(Art::Fenster);
}

TZellfarbe G_SZellfarbe(const TZellraster& G_S, const TZahlenformat& zahlen, int spalte,
                        int zeile) {
    using Art = TZellfarbe::Art;
    if (spalte == 0)
        return TZellfarbe::rolle(Art::Schaltflaeche);
    if (zeile == 0)
        return TZellfarbe::rolle(Art::Fenster);
    const QString& text = G_S.Zelle(spalte, zeile);
    return text == Null || zahlen.GanzzahlOder(text, 0) < 0 ? Gruen : Tuerkis;
}

} // namespace kavozr
