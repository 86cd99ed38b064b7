/*
 * Cuts text into lines and a line into a fixed number of fields, so that Felder's result can be
 * indexed up to anzahl - 1 unchecked.
 */
#include "base/qt/Textzeilen.h"

#include "base/Token.h"

#include <string>

namespace kavozr {

QStringList ZerlegeInZeilen(const QString& text) {
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        zeilen << text.mid(anfang, i - anfang);
        // Without this skip the LF of a CR LF would add an empty line.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < text.size())
        zeilen << text.mid(anfang);
    return zeilen;
}

QStringList Felder(const QString& zeile, const QString& trenner, int anzahl) {
    std::string rest = zeile.toStdString();
    const std::string t = trenner.toStdString();
    QStringList felder;
    for (int i = 0; i < anzahl; ++i)
        felder << QString::fromStdString(NextToken(rest, t));
    return felder;
}

} // namespace kavozr
