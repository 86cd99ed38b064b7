/*
 * Helpers shared by the order tests: number formats with a fixed language, filling and reading the
 * data rows of a grid, and a text image of a whole order. They treat the first FixedRows() rows of
 * a grid as its header and leave them alone.
 */
#pragma once

#include "order/TextTabelle.h"
#include "base/qt/Zahlenformat.h"

#include <QLocale>
#include <QStringList>

#include <initializer_list>

namespace kavozr {

inline TZahlenformat Deutsch() {
    // Naming the locale keeps the results independent of the machine's settings.
    return TZahlenformat(QLocale(QLocale::German, QLocale::Germany));
}

inline TZahlenformat Englisch() {
    return TZahlenformat(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Replaces the data rows of a grid (header rows stay).
inline void Fuelle(TTextTabelle& grid, std::initializer_list<QStringList> zeilen) {
    // Cutting back to the header first drops the old data rows, so that the new ones are not added
    // behind them.
    grid.SetRowCount(grid.FixedRows());
    for (const QStringList& zeile : zeilen)
        grid.AppendRow(zeile);
}

// The data rows of a grid.
inline QList<QStringList> Datenzeilen(const TTextTabelle& grid) {
    QList<QStringList> zeilen;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
        zeilen << grid.Zeile(r);
    return zeilen;
}

} // namespace kavozr

#include "order/Auftragsdaten.h"

namespace kavozr {

// Everything the order panel shows, one line per field, for comparing two orders.
inline QStringList Abbild(const TAuftragsdaten& d) {
    // Each kind of line gets its own prefix or shape, so a difference between two orders shows
    // where it lies.
    const auto b = [](bool x) { return QString(x ? "1" : "0"); };
    QStringList a{d.E_ABez,
                  d.E_ASL,
                  d.EToleranz,
                  d.E_WastToStock,
                  b(d.cb_gehrung),
                  QString::number(d.cb_profil),
                  QString::number(d.cb_anordnung)};
    for (const TAbmessungsfeld& abm : d.Abm)
        a << QString::fromUtf8(abm.Name) + "|" + b(abm.Sichtbar) + "|" + abm.nnAbm;
    for (const QStringList& zeile : Datenzeilen(d.g_hsl))
        a << "L " + zeile.join("|");
    for (const TFixlGruppe& g : d.Fixl) {
        a << "G " + b(g.Sichtbar) + " " + g.e_fixbez;
        // Starts at row 0, unlike the bars above, so the header cells of the finished-length grids
        // are compared too.
        for (int r = 0; r < g.Grid.RowCount(); ++r)
            a << "F " + g.Grid.Zeile(r).join("|");
    }
    return a;
}

} // namespace kavozr
