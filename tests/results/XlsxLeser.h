#pragma once

// Reads an .xlsx workbook back for the tests: sheet names and order, the active sheet, cell
// values (shared strings resolved) at their (row, column) addresses counted from 1, bold
// marks, fill colours, the footer and the print gridlines setting.

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace kavozr::test {

struct XlsxZelle {
    QString text;
    bool zahl = false;   // stored as a number
    bool formel = false; // carries a formula
    bool fett = false;
    QString farbe; // fill colour as stored ("FFFFC7CE"), empty without a fill
};

struct XlsxBlatt {
    QString name;
    std::map<std::pair<int, int>, XlsxZelle> zellen;
    QString fusszeile; // odd-page footer as stored, with its "&" codes
    bool gitternetzDrucken = false;

    // An empty cell reads as a default cell.
    XlsxZelle Zelle(int zeile, int spalte) const;
    QString Text(int zeile, int spalte) const { return Zelle(zeile, spalte).text; }
    // Texts of a row from column 1 up to its last written cell.
    QStringList Zeile(int zeile) const;
    int LetzteZeile() const;
};

class XlsxLeser {
public:
    // Throws std::runtime_error when the file is no readable workbook.
    explicit XlsxLeser(const QString& pfad);

    QStringList Namen() const;
    // Throws std::out_of_range for an unknown name.
    const XlsxBlatt& Blatt(const QString& name) const;

    std::vector<XlsxBlatt> blaetter;
    int aktivesBlatt = 0;
};

} // namespace kavozr::test
