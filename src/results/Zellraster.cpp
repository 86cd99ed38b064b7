/*
 * Stores a grid's texts as a vector of rows, with one width per column. The count setters keep
 * each row as long as the column count, so the accessors can check an index against the counts and
 * then address the cell directly.
 */
#include "results/Zellraster.h"

#include <algorithm>

namespace kavozr {

namespace {
constexpr int Standardbreite = 64;
}

TZellraster::TZellraster(int spalten, int zeilen) {
    // Columns come first, because SetzeZeilen creates new rows with the current column count.
    SetzeSpalten(spalten);
    SetzeZeilen(zeilen);
}

void TZellraster::SetzeSpalten(int anzahl) {
    spalten = std::max(anzahl, 0);
    for (auto& zeile : zellen)
        zeile.resize(spalten);
    breiten.resize(spalten, Standardbreite);
}

void TZellraster::SetzeZeilen(int anzahl) {
    zellen.resize(std::max(anzahl, 0), std::vector<QString>(spalten));
}

const QString& TZellraster::Zelle(int spalte, int zeile) const {
    // A static text gives the out-of-range case something that outlives the call to refer to.
    static const QString leer;
    if (spalte < 0 || spalte >= spalten || zeile < 0 || zeile >= Zeilen())
        return leer;
    return zellen[zeile][spalte];
}

void TZellraster::SetzeZelle(int spalte, int zeile, const QString& text) {
    if (spalte < 0 || spalte >= spalten || zeile < 0 || zeile >= Zeilen())
        return;
    zellen[zeile][spalte] = text;
}

void TZellraster::LeereZeile(int zeile, int abSpalte) {
    for (int s = std::max(abSpalte, 0); s < spalten; ++s)
        SetzeZelle(s, zeile, QString());
}

// The order must name each moved row once and stay inside the grid; nothing is checked. With
// ersteZeile 1 and {2, 0, 1}, row 1 receives old row 3, row 2 old row 1 and row 3 old row 2.
void TZellraster::OrdneZeilen(int ersteZeile, const std::vector<int>& reihenfolge) {
    std::vector<std::vector<QString>> neu;
    neu.reserve(reihenfolge.size());
    for (int quelle : reihenfolge)
        neu.push_back(std::move(zellen[ersteZeile + quelle]));
    std::move(neu.begin(), neu.end(), zellen.begin() + ersteZeile);
}

int TZellraster::Spaltenbreite(int spalte) const {
    return spalte >= 0 && spalte < spalten ? breiten[spalte] : 0;
}

void TZellraster::SetzeSpaltenbreite(int spalte, int breite) {
    if (spalte >= 0 && spalte < spalten)
        breiten[spalte] = breite;
}

} // namespace kavozr
