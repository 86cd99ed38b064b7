/*
 * Looks up one value in an ini file by walking its lines once; the only state is whether the
 * current line lies in the wanted section, and the first matching key ends the search.
 */
#include "order/Einstellungsdatei.h"

#include "order/Textdatei.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringView>

namespace kavozr {

namespace {

QString Dekodiere(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Storing the result in a QString makes the decoding run; hasError tells nothing before that.
    const QString text = utf8(bytes);
    return utf8.hasError() ? DekodiereText(bytes) : text;
}

bool GleicherName(QStringView a, const QString& b) {
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString LeseEinstellung(const QString& datei, const QString& abschnitt, const QString& schluessel) {
    QFile ini(datei);
    if (!ini.open(QIODevice::ReadOnly))
        return {};
    const QString text = Dekodiere(ini.readAll());
    bool imAbschnitt = false;
    for (const QStringView roh : QStringView(text).split(u'\n')) {
        const QStringView zeile = roh.trimmed();
        if (zeile.startsWith(u'[')) {
            // Only the first section of the name counts.
            if (imAbschnitt)
                return {};
            const qsizetype ende = zeile.indexOf(u']');
            // A heading without "]" opens no section. Blanks inside the brackets are trimmed.
            imAbschnitt = ende > 0 && GleicherName(zeile.mid(1, ende - 1), abschnitt);
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        // The bound of 0 passes over lines without "=" and lines with nothing before it.
        if (!imAbschnitt || zeile.startsWith(u';') || gleich <= 0 ||
            !GleicherName(zeile.left(gleich), schluessel))
            continue;
        QStringView wert = zeile.mid(gleich + 1).trimmed();
        // The size check keeps a single quote character from counting as both ends of a pair.
        if (wert.size() >= 2 && wert.startsWith(u'"') && wert.endsWith(u'"'))
            wert = wert.mid(1, wert.size() - 2);
        return wert.toString();
    }
    return {};
}

} // namespace kavozr
