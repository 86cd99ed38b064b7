#pragma once

// A grid of cell texts as the order panel's grids hold them. The first FixedRows rows are
// header rows; the rest are data rows. Cells are addressed (column, row) as in the grids.

#include <QString>
#include <QStringList>

#include <vector>

namespace kavozr {

class TTextTabelle {
public:
    TTextTabelle(int colCount, int rowCount, int fixedRows);

    int ColCount() const { return FColCount; }
    int RowCount() const { return static_cast<int>(FZeilen.size()); }
    int FixedRows() const { return FFixedRows; }
    int DatenZeilen() const { return RowCount() - FFixedRows; }

    // New rows and columns are empty; cut rows and columns are lost.
    void SetColCount(int n);
    void SetRowCount(int n);

    const QString& Cell(int spalte, int zeile) const { return FZeilen[zeile][spalte]; }
    void SetCell(int spalte, int zeile, const QString& text) { FZeilen[zeile][spalte] = text; }

    // The row's cells; missing ones empty, surplus ones dropped.
    QStringList Zeile(int zeile) const { return FZeilen[zeile]; }
    void SetZeile(int zeile, const QStringList& zellen);
    void AppendRow(const QStringList& zellen = {});
    void DeleteRow(int zeile);
    void ExchangeRows(int a, int b);
    void LeereZeile(int zeile);
    bool ZeileLeer(int zeile) const;

    bool operator==(const TTextTabelle&) const = default;

private:
    int FColCount;
    int FFixedRows;
    std::vector<QStringList> FZeilen;
};

} // namespace kavozr
