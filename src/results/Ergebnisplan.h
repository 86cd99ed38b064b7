#pragma once

// The plan a result shows and an expert edits: the bar patterns and candidates of a plan as
// rows in displayed order, each with the counts its cells show. The machine file, the
// workbooks, the print, the labels and the booking read it; the result grid is drawn from it.
// Expert edits change it through the typed operations below, one row and one field at a time.

#include "engine/Auftrag.h"
#include "engine/Bearbeitung.h"
#include "engine/Stab.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kavozr {

// A count cell: none is an empty cell.
using TAnzahlzelle = std::optional<int32_t>;

struct TPlanzeile {
    int32_t nummer = 0;     // "Nr.": position in the plan shown, kept when the rows are sorted
    int hl = 0;             // stock length, 1..anzprodl
    TAnzahlzelle staebe;    // bars cut; none: a candidate that cuts none
    TAnzahlzelle maxStaebe; // "Max LL": the bars the search gave the pattern
    std::vector<TAnzahlzelle> teile; // [j], j from 1: pieces per bar
    Hundertstel rest = 0;            // per bar as laid out; below 0: the pieces do not fit

    int32_t Staebe() const { return staebe.value_or(0); }
    int32_t Teile(int j) const;
    // A row that cuts bars: a positive bar count.
    bool SchneidetStaebe() const { return Staebe() > 0; }
    // Pieces of all finished lengths per bar.
    int64_t TeileJeStab() const;

    bool operator==(const TPlanzeile&) const = default;
};

// The order entry finished length j was made from; null when the job's entries were replaced
// since its last preparation.
const Tfixlaenge* Auftragseintrag(const TAuftrag& job, int j);

// The bar of the job's displayed plan (bdisplay) a row was made from, with its cutting
// instructions, which stay with the row through edits; null for candidates.
const TStab* Planstab(const TAuftrag& job, const TPlanzeile& zeile);

// The pattern of a row on its stock length, laid out even when it does not fit, with the
// row's bar count; the cutting instructions only with mitAnweisungen.
TStab Zeilenstab(const TAuftrag& job, const TPlanzeile& zeile, bool mitAnweisungen = false);
// The pattern of a row that cuts bars, laid out as Zeilenstab; none for other rows and while
// the job's entries were replaced since its preparation (its pieces cannot be laid out then).
std::optional<TStab> Stabmuster(const TAuftrag& job, const TPlanzeile& zeile);
// The pattern a row shows, laid out with its instructions; none for a row without pieces
// and while the job's entries were replaced.
std::optional<TStab> Zeilenmuster(const TAuftrag& job, const TPlanzeile& zeile);

// The fields of a row an expert edits.
enum class TPlanfeld { Staebe, MaxStaebe, Teile };

class TErgebnisplan {
public:
    TErgebnisplan() = default;
    // The bars of plan, then its candidates, numbered from 1 in that order.
    explicit TErgebnisplan(const TBearbeitung& plan);

    const std::vector<TPlanzeile>& Zeilen() const { return zeilen; }
    bool Leer() const { return zeilen.empty(); }

    // An expert's edit of row zeile (from 0): the bar count, "Max LL", or the pieces per bar
    // of finished length j. The row is laid out anew on the job's stock length.
    void Setze(const TAuftrag& job, std::size_t zeile, TPlanfeld feld, TAnzahlzelle wert,
               int j = 0);
    // Lays row zeile out anew without a change of its counts.
    void LegeNeu(const TAuftrag& job, std::size_t zeile);
    // Rows that cut bars first, each kind by remnant, ties in their order.
    void SortiereNachRest();

    // The rows that cut bars as the patterns of b, in displayed order; b's patterns and
    // candidates are replaced.
    void Lade(TBearbeitung& b) const;

    bool operator==(const TErgebnisplan&) const = default;

private:
    std::vector<TPlanzeile> zeilen;
};

} // namespace kavozr
