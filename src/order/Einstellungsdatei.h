#pragma once

// Values of the program's settings file (kavozr.ini), read the way the Windows profile
// functions read such a file, so a file written there means the same here.

#include <QString>

namespace kavozr {

// The value of the key in the section: section and key names in any letter case, the first
// such section and key counting; the value is the rest of the line after the first "=",
// blanks trimmed and one pair of enclosing double quotes removed. Commas and semicolons are
// part of the value; only lines starting with ";" are comments. UTF-8, or Windows-1252 where
// the file is no valid UTF-8. Empty when the file, the section or the key is missing. The
// file is read anew on every call.
QString LeseEinstellung(const QString& datei, const QString& abschnitt,
                        const QString& schluessel);

} // namespace kavozr
