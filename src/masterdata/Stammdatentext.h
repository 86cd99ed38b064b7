#pragma once

// Texts of the machine and stock tables that the program writes or prints itself. A row
// stored before its texts were checked may hold control characters, which must neither split
// a tab-separated list nor reach a terminal; a text the program stores on its own (the order
// name of a booking) is made to fit its column instead of refusing the booking.

#include <QString>

namespace kavozr {

// Every control character (C0, DEL, C1) as a blank.
QString SteuerzeichenAlsLeerzeichen(QString text);

// As SteuerzeichenAlsLeerzeichen, cut to MaxNamenZeichen characters.
QString AlsStammdatenname(const QString& text);

} // namespace kavozr
