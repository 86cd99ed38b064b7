/*
 * Keeps a grid of texts in which each row has exactly FColCount cells. Methods that add or replace
 * a row pad or cut it to that width, which lets Cell and SetCell index by column directly. Row
 * numbers include the header rows.
 */
#include "order/TextTabelle.h"

#include <utility>

namespace kavozr {

TTextTabelle::TTextTabelle(int colCount, int rowCount, int fixedRows)
    : FColCount(colCount), FFixedRows(fixedRows) {
    SetRowCount(rowCount);
}

void TTextTabelle::SetColCount(int n) {
    FColCount = n;
    for (QStringList& zeile : FZeilen)
        zeile.resize(n);
}

void TTextTabelle::SetRowCount(int n) {
    FZeilen.resize(static_cast<std::size_t>(n));
    for (QStringList& zeile : FZeilen)
        zeile.resize(FColCount);
}

void TTextTabelle::SetZeile(int zeile, const QStringList& zellen) {
    QStringList& z = FZeilen[zeile];
    z = zellen;
    z.resize(FColCount);
}

void TTextTabelle::AppendRow(const QStringList& zellen) {
    FZeilen.emplace_back();
    SetZeile(RowCount() - 1, zellen);
}

void TTextTabelle::DeleteRow(int zeile) {
    FZeilen.erase(FZeilen.begin() + zeile);
}

void TTextTabelle::ExchangeRows(int a, int b) {
    std::swap(FZeilen[a], FZeilen[b]);
}

void TTextTabelle::LeereZeile(int zeile) {
    for (QString& zelle : FZeilen[zeile])
        zelle.clear();
}

// Cells are not trimmed, so a single space makes the row count as filled.
bool TTextTabelle::ZeileLeer(int zeile) const {
    for (const QString& zelle : FZeilen[zeile])
        if (!zelle.isEmpty())
            return false;
    return true;
}

} // namespace kavozr
