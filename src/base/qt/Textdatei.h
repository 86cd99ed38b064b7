#pragma once

// Text files as lists of lines: Windows-1252 without byte-order mark and CR LF on writing; on
// reading a UTF-8 or UTF-16 byte-order mark is honoured, otherwise Windows-1252 is assumed.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace kavozr {

QString DekodiereText(const QByteArray& bytes);
// As DekodiereText, but bytes without a byte-order mark that are valid UTF-8 are taken as
// UTF-8: files exported by spreadsheets come either way.
QString DekodiereTextAuchUtf8(const QByteArray& bytes);
// Characters that Windows-1252 lacks become "?".
QByteArray KodiereWindows1252(const QString& text);

// The rest of an open file; throws EFehlschlag when it holds more than MaxEingabeBytes.
QByteArray LeseBegrenzt(QFile& datei);

// Throw EFehlschlag with the system's reason when the file cannot be read or written, and
// when it holds more than MaxEingabeBytes.
QByteArray LeseDatei(const QString& pfad);
QStringList LeseTextdatei(const QString& pfad);
// Replaces the file in one step: a crash never leaves half of it.
void SchreibeTextdatei(const QString& pfad, const QStringList& zeilen);

} // namespace kavozr
