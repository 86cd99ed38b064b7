#pragma once

// The help file: "Manual (<language code>)" beside the program, else the English one.

#include <QString>

namespace kavozr {

// The translation's language code: LANG up to any ".", else the user's locale ("de_DE").
QString Sprachcode();

// The first existing of "Manual (<code>).chm", "Manual (en).chm", then the same names
// ending in ".html", in the folder; empty when none exists.
QString Hilfedatei(const QString& ordner, const QString& code);

} // namespace kavozr
