#pragma once

// Files for readers that take a path: the fuzzed bytes written into a folder of this process,
// rewritten for every input.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace kavozr::fuzz {

inline QString Dateipfad(const char* name) {
    static const QString ordner = [] {
        const QString pfad = QDir::tempPath() + QStringLiteral("/kavozr-fuzz-%1")
                                                    .arg(QCoreApplication::applicationPid());
        QDir().mkpath(pfad);
        return pfad;
    }();
    return ordner + QLatin1Char('/') + QLatin1String(name);
}

inline QString Eingabedatei(const uint8_t* daten, size_t groesse, const char* name) {
    const QString pfad = Dateipfad(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse)) !=
            static_cast<qint64>(groesse))
        std::abort();
    return pfad;
}

} // namespace kavozr::fuzz
