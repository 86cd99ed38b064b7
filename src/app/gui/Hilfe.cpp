/*
 * Finds the manual to open: Sprachcode names the language and Hilfedatei looks for that manual in
 * a folder, falling back to English.
 */
#include "app/gui/Hilfe.h"

#include <QFileInfo>
#include <QLocale>

namespace kavozr {

QString Sprachcode() {
    const QString lang = qEnvironmentVariable("LANG");
    if (!lang.isEmpty())
        return lang.section(QLatin1Char('.'), 0, 0);
    return QLocale::system().name();
}

QString Hilfedatei(const QString& ordner, const QString& code) {
    // The endings form the outer loop, so an English ".chm" wins over a ".html" in the user's
    // language.
    for (const char* endung : {".chm", ".html"})
        for (const QString& sprache : {code, QStringLiteral("en")}) {
            const QString datei = ordner + QStringLiteral("/Manual (") + sprache +
                                  QStringLiteral(")") + QLatin1String(endung);
            if (QFileInfo::exists(datei))
                return datei;
        }
    return {};
}

} // namespace kavozr
