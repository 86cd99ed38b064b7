#pragma once

// A workbook built in memory and written as an .xlsx file. Every text is stored as text,
// never as a formula, whatever it starts with.

#include "results/ExcelBlatt.h"

#include <QString>

#include <deque>

namespace kavozr {

class TExcelMappe {
public:
    // Appends a sheet; the reference stays valid while the workbook lives.
    TExcelBlatt& NeuesBlatt(const QString& name);

    // Replaces the file in one step: a failed write leaves an existing file untouched. Throws
    // EFehlschlag with the reason when the file cannot be written.
    void Schreibe(const QString& pfad) const;
    // Copies a written workbook file to pfad in the same way, with the same errors.
    static void Kopiere(const QString& datei, const QString& pfad);

    // A new empty file in the user's temporary folder to write a workbook into; it is left
    // for the desktop's program to open. Throws EFehlschlag when none can be made.
    static QString NeueTemporaereDatei();

    std::deque<TExcelBlatt> Blaetter;
    int AktivesBlatt = 0; // index of the sheet shown on opening
};

} // namespace kavozr
