#include "masterdata/Stammdatentext.h"

#include "base/Eingangspruefung.h"

#include <QList>

#include <algorithm>

namespace kavozr {

QString SteuerzeichenAlsLeerzeichen(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return text;
}

QString AlsStammdatenname(const QString& text) {
    // Counted in characters, as the column is, so that no surrogate pair is split.
    const QList<uint> zeichen = SteuerzeichenAlsLeerzeichen(text).toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(zeichen.constData()),
                             std::min<qsizetype>(zeichen.size(), MaxNamenZeichen));
}

} // namespace kavozr
