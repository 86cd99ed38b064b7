/*
 * Turns files into text or lines and lines back into files. Reading goes from LeseDatei through
 * LeseBegrenzt to DekodiereText and ZerlegeInZeilen; writing encodes all lines in memory before
 * SpeichereDatei is called. Failures are thrown as EFehlschlag with the file's name, and those of
 * opening and writing add the system's reason on a second line.
 */
#include "base/qt/Textdatei.h"

#include "base/Textkodierung.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Texte.h"
#include "base/Windows1252.h"
#include "base/qt/Speichern.h"
#include "base/qt/Textzeilen.h"

#include <QFile>
#include <QStringDecoder>

#include <string_view>

namespace kavozr {

namespace {

EFehlschlag dateifehler(const char* id, const QString& pfad, const QString& grund) {
    return EFehlschlag(id, {pfad.toStdString()}, "\n" + grund.toStdString());
}

} // namespace

QString DekodiereText(const QByteArray& bytes) {
    return QString::fromStdString(TextAlsUtf8(std::string_view(bytes.constData(), bytes.size())));
}

QString DekodiereTextAuchUtf8(const QByteArray& bytes) {
    // The decoder drops a UTF-8 byte-order mark; a UTF-16 one is no valid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The assignment to QString is what runs the decoder: the call alone yields a lazy object, and
    // hasError would be asked too early.
    const QString text = utf8(bytes);
    return utf8.hasError() ? DekodiereText(bytes) : text;
}

QByteArray KodiereWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Going by code points instead of UTF-16 units gives an emoji one "?" rather than two.
    for (const char32_t zeichen : text.toUcs4()) {
        const int byte = Windows1252Byte(zeichen);
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

QByteArray LeseBegrenzt(QFile& datei) {
    // Read one byte past the bound rather than trust the size: a device has none.
    const QByteArray inhalt = datei.read(MaxEingabeBytes + 1);
    // Exactly MaxEingabeBytes still pass; the extra byte is what reveals a longer file.
    if (inhalt.size() > MaxEingabeBytes)
        throw EFehlschlag(N_("Die Datei \"%s\" ist zu groß."), {datei.fileName().toStdString()});
    return inhalt;
}

QByteArray LeseDatei(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw dateifehler(N_("Die Datei \"%s\" kann nicht gelesen werden."), pfad,
                          datei.errorString());
    return LeseBegrenzt(datei);
}

QStringList LeseTextdatei(const QString& pfad) {
    return ZerlegeInZeilen(DekodiereText(LeseDatei(pfad)));
}

void SchreibeTextdatei(const QString& pfad, const QStringList& zeilen) {
    QByteArray inhalt;
    // The last line gets its CR LF too, so an empty list gives an empty file.
    for (const QString& zeile : zeilen)
        inhalt += KodiereWindows1252(zeile) + "\r\n";
    if (const std::optional<QString> grund = SpeichereDatei(pfad, inhalt))
        throw dateifehler(N_("Die Datei \"%s\" kann nicht geschrieben werden."), pfad, *grund);
}

} // namespace kavozr
