#pragma once

// Values of the programs' settings files (*.ini), read the way the Windows profile
// functions read such a file, so a file written there means the same here.

#include <QHash>
#include <QString>

namespace kavozr {

// One section of the file, read anew from the file on construction: section and key names
// in any letter case, the first such section and key counting; a value is the rest of the
// line after the first "=", blanks trimmed and one pair of enclosing double quotes removed.
// Commas and semicolons are part of the value; only lines starting with ";" are comments.
// UTF-8, or Windows-1252 where the file is no valid UTF-8. A missing file or section has no
// values.
class TEinstellungsabschnitt {
public:
    TEinstellungsabschnitt(const QString& datei, const QString& abschnitt);

    bool Enthaelt(const QString& schluessel) const;
    // Empty when the key is missing.
    QString Wert(const QString& schluessel) const;

private:
    QHash<QString, QString> FWerte; // by the case-folded key
};

} // namespace kavozr
