#pragma once

// A piece list from a file (CSV or a workbook's first sheet): finished lengths with count,
// length, ID, two angles and a group. The cells are checked as typed cells of a
// finished-length grid are, with the same messages; a row that fails is reported with its
// number in the file and the reason, the others are read.

#include "base/qt/Zahlenformat.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kavozr {

// Columns of a file row that the readers keep; cells further right are ignored.
inline constexpr int MaxStuecklistenspalten = 32;

// The non-empty rows of a file as cell texts, with their row numbers as the user sees them
// (header row counted, a spreadsheet's own row numbers).
struct TDateizeile {
    int Nummer = 0;
    QStringList Zellen;
};

class TDateitabelle {
public:
    // Drops a row of blank cells. Throws EMeldung as soon as the rows would be more than a
    // header and MaxEintraege piece rows.
    void Hinzufuegen(int nummer, QStringList zellen);

    std::vector<TDateizeile> Zeilen;
};

// A row that was read. Angles in degrees, 0 when not given.
struct TStueckzeile {
    int Zeile = 0;
    int32_t Anzahl = 0;
    long double Laenge = 0;
    QString ID;
    long double Winkel1 = 0;
    long double Winkel2 = 0;
    QString Gruppe; // as written in the file; empty without a group column
};

struct TAbgelehnteZeile {
    int Zeile = 0;
    QString Grund; // the message, in the user's language
};

struct TStueckliste {
    std::vector<TStueckzeile> Zeilen;
    std::vector<TAbgelehnteZeile> Abgelehnt;
};

struct TStuecklistenoptionen {
    // Detected from the file when not given.
    std::optional<QChar> Feldtrenner;    // CSV only: ';', ',' or tab
    std::optional<QChar> Dezimaltrenner; // ',' or '.'
    // Whether the rows may carry angles (the order has miter cuts); otherwise a row with an
    // angle other than 0 is refused.
    bool Winkel = true;
};

// The rows of the table: the first row is a header when one of its cells names a column
// (German or English, any case), otherwise the columns are count, length, ID, angle 1,
// angle 2, group. Numbers use the given decimal separator, by default a comma when a number
// cell holds one, otherwise a point. Throws EMeldung when the table holds no piece row or
// more than MaxEintraege, or its header lacks the count or the length column.
TStueckliste LeseStueckliste(const TDateitabelle& tabelle, const TStuecklistenoptionen& optionen);

// The number format of a file's decimal separator.
TZahlenformat DateiZahlenformat(QChar dezimaltrenner);

} // namespace kavozr
