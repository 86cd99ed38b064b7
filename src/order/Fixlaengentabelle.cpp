/*
 * Creates, lays out, tidies and sorts the grids of finished lengths. Row 0 is the heading, and an
 * emptied grid keeps one blank data row. The column count alone tells the layout: with miter a
 * details column stands before the ID, without it the ID takes that place. Functions that build
 * rows or headings read the layout from the grid, so it has to be switched before they are called.
 */
#include "order/Fixlaengentabelle.h"

#include "base/Grenzen.h"
#include "base/Texte.h"

#include <utility>
#include <vector>

namespace kavozr {

TTextTabelle NeueFixlTabelle() {
    TTextTabelle grid(FixlSpaltenOhneGehrung, 2, 1);
    SetzeFixlKopfzeile(grid);
    return grid;
}

void LeereFixlTabelle(TTextTabelle& grid) {
    grid.SetRowCount(2);
    // Shrinking to two rows keeps the first data row with its old content, so it is cleared
    // separately.
    grid.LeereZeile(1);
}

bool FixlTabelleLeer(const TTextTabelle& grid) {
    return grid.DatenZeilen() == 0 || (grid.DatenZeilen() == 1 && grid.ZeileLeer(1));
}

QStringList NeueFixlZeile(const TTextTabelle& grid, const TZahlenformat& zahlen, int32_t anzahl,
                          long double laenge, long double winkel2, long double winkel1,
                          const QString& id) {
    QStringList zeile{QString::number(anzahl), zahlen.Kurz(laenge)};
    if (grid.ColCount() > FixlSpaltenOhneGehrung)
        zeile << QStringLiteral("WSW ") + zahlen.Kurz(winkel2) + u' ' + zahlen.Kurz(winkel1);
    zeile << id;
    return zeile;
}

QStringList StueckUndLaengeKopf() {
    return {QString::fromUtf8(_("Stück")), QString::fromUtf8(_("Länge")) + QStringLiteral(" mm")};
}

void SetzeFixlKopfzeile(TTextTabelle& grid) {
    QStringList kopf = StueckUndLaengeKopf();
    if (grid.ColCount() > FixlSpaltenOhneGehrung)
        kopf << QString::fromUtf8(_("Details"));
    kopf << QString::fromUtf8(_("ID"));
    grid.SetZeile(0, kopf);
}

void WendeGehrungslayoutAn(TTextTabelle& grid, bool gehrung) {
    if (gehrung && grid.ColCount() == FixlSpaltenOhneGehrung) {
        // The grid is widened first so that the new ID column exists. The ID is then copied before
        // the details cell is cleared, because that cell is where the ID stood. The heading is not
        // touched here; SetzeFixlKopfzeile writes it.
        grid.SetColCount(FixlSpaltenMitGehrung);
        for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
            grid.SetCell(FixlSpalteIDMitGehrung, r, grid.Cell(FixlSpalteIDOhneGehrung, r));
            grid.SetCell(FixlSpalteDetails, r, QString());
        }
    } else if (!gehrung && grid.ColCount() != FixlSpaltenOhneGehrung) {
        // The reverse order: the ID moves over the details, which are lost, before its old column
        // is cut off.
        for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
            grid.SetCell(FixlSpalteIDOhneGehrung, r, grid.Cell(FixlSpalteIDMitGehrung, r));
        grid.SetColCount(FixlSpaltenOhneGehrung);
    }
}

void BereinigeFixlaengen(TTextTabelle& grid) {
    const auto leerOderNull = [](const QString& s) { return s.isEmpty() || s == u"0"; };
    // Runs from the bottom up, since deleting a row moves those below it.
    for (int r = grid.RowCount() - 1; r >= grid.FixedRows(); --r) {
        for (int spalte : {FixlSpalteAnzahl, FixlSpalteLaenge})
            grid.SetCell(spalte, r, grid.Cell(spalte, r).trimmed());
        // The comparison is on text: "0" counts as zero, "0,00" does not.
        if (!leerOderNull(grid.Cell(FixlSpalteAnzahl, r)) &&
            !leerOderNull(grid.Cell(FixlSpalteLaenge, r)))
            continue;
        // The last data row is emptied instead of deleted, so that a row to type in remains.
        if (grid.DatenZeilen() > 1)
            grid.DeleteRow(r);
        else
            grid.LeereZeile(r);
    }
}

void SortiereFixlaengen(TTextTabelle& grid, const TZahlenformat& zahlen) {
    const int erste = grid.FixedRows();
    const int n = grid.DatenZeilen();
    // More rows than an order may hold are refused by the order checks; they stay as they are.
    if (n > MaxEintraege)
        return;
    std::vector<long double> laenge(static_cast<std::size_t>(n));
    std::vector<int> zeile(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        // A length that cannot be read sorts as 0, behind all positive ones.
        laenge[k] = zahlen.ZahlOder(grid.Cell(FixlSpalteLaenge, erste + k), 0);
        zeile[k] = erste + k;
    }
    // The exchange order on the parsed lengths: rows of equal length end in the order users
    // and saved orders have always had, which a stable sort would not give.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (laenge[i] < laenge[j]) {
                // With 500, 500, 800 in rows 1 to 3, rows 1 and 3 change places and the result is
                // 3, 2, 1; a stable sort would give 3, 1, 2.
                std::swap(laenge[i], laenge[j]);
                std::swap(zeile[i], zeile[j]);
            }
    // All rows are copied out before the first is written back, as writing overwrites rows still
    // to be moved.
    std::vector<QStringList> zeilen;
    zeilen.reserve(zeile.size());
    for (const int r : zeile)
        zeilen.push_back(grid.Zeile(r));
    for (int k = 0; k < n; ++k)
        grid.SetZeile(erste + k, zeilen[k]);
}

int DeleteFixlRow(TTextTabelle& grid, int zeile) {
    if (grid.DatenZeilen() <= 0 || zeile < grid.FixedRows() || zeile >= grid.RowCount())
        return zeile;
    if (grid.DatenZeilen() == 1) {
        grid.LeereZeile(zeile);
        return zeile;
    }
    grid.DeleteRow(zeile);
    // The result is the row to select next: the one that moved up, or the new last row when the
    // last was deleted.
    return zeile < grid.RowCount() ? zeile : grid.RowCount() - 1;
}

void MoveFixlGroup(TTextTabelle& von, TTextTabelle& nach) {
    // Overwrites the target completely, heading included. The two grids must be different ones,
    // because the source is emptied at the end.
    nach.SetRowCount(von.RowCount());
    for (int r = 0; r < von.RowCount(); ++r)
        nach.SetZeile(r, von.Zeile(r));
    LeereFixlTabelle(von);
}

} // namespace kavozr
