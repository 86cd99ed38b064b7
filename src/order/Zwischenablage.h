#pragma once

// Stock and finished lengths pasted from a spreadsheet: tab-separated rows of text.

#include "order/Auftragsdaten.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kavozr {

// Replaces the stock rows by the pasted rows (count, length), or appends these. `text` is
// empty when the clipboard holds no text. Returns the messages to show one after the other;
// bad rows are skipped, the rest goes in.
QStringList LagerlaengenEinfuegen(TAuftragsdaten& daten, const std::optional<QString>& text,
                                  bool anhaengen = false);

// Replaces the rows of a finished-length group, or appends to them: count, length, ID; with
// miter count, angle 2, length, angle 1, ID. The grid is tidied and sorted afterwards in any
// case.
QStringList PasteFixl(TAuftragsdaten& daten, int gruppe, const std::optional<QString>& text,
                      bool anhaengen = false);

// Whether the stock grid holds a row that stays when it is tidied, one with a count.
bool LagerBelegt(const TAuftragsdaten& daten);

} // namespace kavozr
