#pragma once

// Reads a database file back, or writes into it, through a connection of its own, independent
// of the program's.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace kavozr::test {

// All rows of the statement, each as its list of values.
inline QList<QVariantList> LiesZeilen(const QString& datei, const QString& sql) {
    static int zaehler = 0;
    const QString name = QStringLiteral("kavozr-test-lesen-%1").arg(++zaehler);
    QList<QVariantList> zeilen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(datei);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery abfrage(db);
        if (!db.open() || !abfrage.exec(sql))
            throw std::runtime_error("cannot read " + datei.toStdString());
        while (abfrage.next()) {
            QVariantList zeile;
            for (int i = 0; i < abfrage.record().count(); ++i)
                zeile << abfrage.value(i);
            zeilen << zeile;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return zeilen;
}

// Runs one statement with its values on the file, as an older program or another tool
// would have written it.
inline void SchreibeAmProgrammVorbei(const QString& datei, const QString& sql,
                                     const QVariantList& werte) {
    const QString name = QStringLiteral("kavozr-test-schreiben");
    bool erfolg = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(datei);
        QSqlQuery abfrage(db);
        erfolg = db.open() && abfrage.prepare(sql);
        for (const QVariant& wert : werte)
            abfrage.addBindValue(wert);
        erfolg = erfolg && abfrage.exec();
    }
    QSqlDatabase::removeDatabase(name);
    if (!erfolg)
        throw std::runtime_error("cannot write " + datei.toStdString());
}

inline QByteArray DateiInhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kavozr::test
