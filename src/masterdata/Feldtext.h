#pragma once

// Field values as the user reads and types them, by default in the user's number format.

#include "base/qt/Zahlenformat.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace kavozr {

// NULL gives the empty text; numbers in the shortest general form.
QString FeldtextAusWert(const QVariant& wert, const TZahlenformat& format = TZahlenformat());

// The empty text gives NULL; a text that is not a number of the field's type is refused
// with the conversion message (EMeldung).
QVariant WertAusFeldtext(const QString& text, QMetaType typ,
                         const TZahlenformat& format = TZahlenformat());

// Whether a field of the type takes the character while it is typed: digits, signs and the
// decimal marks "." and "," for numbers, also the exponent for floating values, any character
// for text. A typed text may still be no number; posting refuses it with the conversion
// message, so a number written the other way ("2.5" where the user writes "2,5") is refused,
// never read as another number.
bool IstFeldzeichen(QChar zeichen, QMetaType typ, const TZahlenformat& format = TZahlenformat());

// A whole number, or the conversion message (EMeldung).
int GanzzahlAusFeldtext(const QString& text, const TZahlenformat& format = TZahlenformat());

} // namespace kavozr
