#pragma once

// One sheet of a workbook being built: cell values with their bold mark and fill colour,
// addressed as in the spreadsheet (row, column), both counted from 1, and the page setup.

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <variant>

namespace kavozr {

class TExcelBlatt {
public:
    using TWert = std::variant<QString, int64_t>; // text, or a whole number
    struct TZelle {
        TWert Wert;
        bool Fett = false;
        std::optional<uint32_t> Farbe; // background as 0xRRGGBB
    };
    using TAdresse = std::pair<int, int>; // (row, column)

    // The spreadsheet's limits.
    static constexpr int MaxZeilen = 1048576;
    static constexpr int MaxSpalten = 16384;

    explicit TExcelBlatt(QString name) : Name(std::move(name)) {}

    // Throws EMeldung for an address beyond the limits.
    static void PruefeAdresse(int64_t zeile, int64_t spalte);

    // An empty text leaves the cell empty; the bold mark stays. Addresses are checked.
    void Setze(int zeile, int spalte, const QString& text, bool fett = false) {
        SetzeWert(zeile, spalte, text, fett);
    }
    void SetzeZahl(int zeile, int spalte, int64_t zahl, bool fett = false) {
        SetzeWert(zeile, spalte, zahl, fett);
    }
    void Faerbe(int zeile, int spalte, uint32_t rgb);
    bool HatWert(int zeile, int spalte) const;

    const std::map<TAdresse, TZelle>& Zellen() const { return zellen; }

    QString Name;
    QString Fusszeile; // centre footer, with the spreadsheet's "&" codes
    bool GitternetzDrucken = false;

private:
    TZelle& Zelle(int zeile, int spalte);
    void SetzeWert(int zeile, int spalte, TWert wert, bool fett);

    std::map<TAdresse, TZelle> zellen;
};

} // namespace kavozr
