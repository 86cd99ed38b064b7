/*
 * Writes through QSaveFile, which puts the new content in place of the target only on commit.
 */
#include "base/qt/Speichern.h"

#include <QSaveFile>

namespace kavozr {

std::optional<QString> SpeichereDatei(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return datei.errorString();
    if (datei.write(inhalt) != inhalt.size() || !datei.flush() ||
        datei.error() != QFileDevice::NoError) {
        // Fetched before cancelWriting, which sets an error text of its own.
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return grund;
    }
    if (!datei.commit())
        return datei.errorString();
    return std::nullopt;
}

} // namespace kavozr
