#pragma once

// The help file: "Manual (<language code>)" beside the program, else the English one, and
// how it is shown.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace kavozr {

// The translation's language code: LANG up to any ".", else the user's locale ("de_DE").
QString Sprachcode();

// The first existing of "Manual (<code>).chm", "Manual (en).chm", then the same names
// ending in ".html", in the folder; empty when none exists.
QString Hilfedatei(const QString& ordner, const QString& code);

// Opens the manual with oeffner. Without a manual it says so; when no program opens it, its
// path goes to the clipboard and the user may save a copy elsewhere.
void ZeigeHandbuch(QWidget* parent, const QString& datei,
                   const std::function<bool(const QUrl&)>& oeffner);

} // namespace kavozr
