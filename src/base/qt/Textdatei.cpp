#include "base/qt/Textdatei.h"

#include "base/Texte.h"
#include "base/Windows1252.h"
#include "base/qt/Textzeilen.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <stdexcept>

namespace kavozr {

namespace {

// The decoder drops the byte-order mark.
QString dekodiere(QStringDecoder::Encoding kodierung, const QByteArray& bytes) {
    QStringDecoder decoder(kodierung);
    return decoder(bytes);
}

std::runtime_error dateifehler(const char* format, const QString& pfad, const QString& grund) {
    return std::runtime_error(ersetzePlatzhalter(format, "%s", pfad.toStdString()) + "\n" +
                              grund.toStdString());
}

} // namespace

QString DekodiereText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return dekodiere(QStringDecoder::Utf8, bytes);
    if (bytes.startsWith("\xFF\xFE"))
        return dekodiere(QStringDecoder::Utf16LE, bytes);
    if (bytes.startsWith("\xFE\xFF"))
        return dekodiere(QStringDecoder::Utf16BE, bytes);
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text += QChar(static_cast<char16_t>(ZeichenAusWindows1252(static_cast<unsigned char>(c))));
    return text;
}

QByteArray KodiereWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t zeichen : text.toUcs4()) {
        const int byte = Windows1252Byte(zeichen);
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

QStringList LeseTextdatei(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw dateifehler(_("Die Datei \"%s\" kann nicht gelesen werden."), pfad,
                          datei.errorString());
    return ZerlegeInZeilen(DekodiereText(datei.readAll()));
}

void SchreibeTextdatei(const QString& pfad, const QStringList& zeilen) {
    QByteArray inhalt;
    for (const QString& zeile : zeilen)
        inhalt += KodiereWindows1252(zeile) + "\r\n";
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() ||
        !datei.commit())
        throw dateifehler(_("Die Datei \"%s\" kann nicht geschrieben werden."), pfad,
                          datei.errorString());
}

} // namespace kavozr
