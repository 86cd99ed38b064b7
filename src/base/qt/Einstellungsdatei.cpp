/*
 * Loads one section of an ini file into a hash when the object is constructed; lookups then read
 * that hash, not the file. Section names, key names and queried keys all pass through the same
 * trimming and case folding, which is what makes them match.
 */
#include "base/qt/Einstellungsdatei.h"

#include "base/qt/Textdatei.h"

#include <QFile>
#include <QStringView>

namespace kavozr {

namespace {

QString Schluessel(QStringView name) {
    return name.trimmed().toString().toCaseFolded();
}

} // namespace

TEinstellungsabschnitt::TEinstellungsabschnitt(const QString& datei, const QString& abschnitt) {
    QFile ini(datei);
    if (!ini.open(QIODevice::ReadOnly))
        return;
    const QString text = DekodiereTextAuchUtf8(ini.readAll());
    const QString gesucht = Schluessel(abschnitt);
    bool imAbschnitt = false;
    for (const QStringView roh : QStringView(text).split(u'\n')) {
        const QStringView zeile = roh.trimmed();
        if (zeile.startsWith(u'[')) {
            // Only the first section of the name counts.
            if (imAbschnitt)
                return;
            const qsizetype ende = zeile.indexOf(u']');
            // A header without "]" gives ende = -1 and leaves imAbschnitt false, so the lines
            // below it are skipped.
            imAbschnitt = ende > 0 && Schluessel(zeile.mid(1, ende - 1)) == gesucht;
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        // gleich <= 0 drops lines without "=" as well as lines with nothing in front of it.
        if (!imAbschnitt || zeile.startsWith(u';') || gleich <= 0)
            continue;
        // The first line of a key counts.
        const QString name = Schluessel(zeile.left(gleich));
        if (FWerte.contains(name))
            continue;
        QStringView wert = zeile.mid(gleich + 1).trimmed();
        // A lone quote both starts and ends the value; the size check keeps it as text.
        if (wert.size() >= 2 && wert.startsWith(u'"') && wert.endsWith(u'"'))
            wert = wert.mid(1, wert.size() - 2);
        FWerte.insert(name, wert.toString());
    }
}

bool TEinstellungsabschnitt::Enthaelt(const QString& schluessel) const {
    return FWerte.contains(Schluessel(schluessel));
}

QString TEinstellungsabschnitt::Wert(const QString& schluessel) const {
    return FWerte.value(Schluessel(schluessel));
}

} // namespace kavozr
