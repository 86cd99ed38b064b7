/*
 * Keeps the cells of a sheet sparsely in a map ordered by row, then column. Values and colours are
 * set through one access that checks the address and creates a missing cell, while the query
 * leaves the map as it is.
 */
#include "results/ExcelBlatt.h"

#include "base/Fehler.h"
#include "base/Texte.h"

namespace kavozr {

void TExcelBlatt::PruefeAdresse(int64_t zeile, int64_t spalte) {
    if (zeile < 1 || zeile > MaxZeilen || spalte < 1 || spalte > MaxSpalten)
        throw EMeldung(N_("Der Sägeplan ist zu groß für eine Arbeitsmappe."));
}

TExcelBlatt::TZelle& TExcelBlatt::Zelle(int zeile, int spalte) {
    PruefeAdresse(zeile, spalte);
    return zellen[{zeile, spalte}];
}

void TExcelBlatt::SetzeWert(int zeile, int spalte, TWert wert, bool fett) {
    TZelle& zelle = Zelle(zeile, spalte);
    zelle.Wert = std::move(wert);
    zelle.Fett = zelle.Fett || fett;
}

void TExcelBlatt::Faerbe(int zeile, int spalte, uint32_t rgb) {
    Zelle(zeile, spalte).Farbe = rgb;
}

// A cell that was only coloured holds an empty text and counts as without value; a number counts
// as a value, even 0.
bool TExcelBlatt::HatWert(int zeile, int spalte) const {
    const auto it = zellen.find({zeile, spalte});
    if (it == zellen.end())
        return false;
    const QString* text = std::get_if<QString>(&it->second.Wert);
    return !text || !text->isEmpty();
}

} // namespace kavozr
