#pragma once

// The cells of a string grid without the widget: texts addressed by column and row, the
// column widths and row heights a view reproduces.

#include <QString>

#include <vector>

namespace kavozr {

class TZellraster {
public:
    TZellraster(int spalten = 0, int zeilen = 0);

    int Spalten() const { return spalten; }
    int Zeilen() const { return static_cast<int>(zellen.size()); }
    // Changing a count keeps the cells that stay inside the grid; new cells are empty.
    void SetzeSpalten(int anzahl);
    void SetzeZeilen(int anzahl);

    // Reading outside the grid gives the empty text.
    const QString& Zelle(int spalte, int zeile) const;
    void SetzeZelle(int spalte, int zeile, const QString& text);
    // Empties the cells of a row from the given column on.
    void LeereZeile(int zeile, int abSpalte = 0);
    // Reorders the rows from ersteZeile on: position k receives the row that stood at
    // ersteZeile + reihenfolge[k].
    void OrdneZeilen(int ersteZeile, const std::vector<int>& reihenfolge);

    int Spaltenbreite(int spalte) const;
    void SetzeSpaltenbreite(int spalte, int breite);

    int Zeilenhoehe = 15;
    int Kopfzeilenhoehe = 15;

    bool operator==(const TZellraster&) const = default;

private:
    int spalten = 0;
    std::vector<std::vector<QString>> zellen; // [zeile][spalte]
    std::vector<int> breiten;
};

} // namespace kavozr
