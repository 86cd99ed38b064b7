/*
 * Finds the manual for the user's language and brings it to the user. Sprachcode supplies the code
 * that Hilfedatei puts into the file name, and the path found, or an empty one, goes to
 * ZeigeHandbuch. That tries the given opener first and falls back to the clipboard and a saved
 * copy.
 */
#include "views/main/Hilfe.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "widgets/Dateiauswahl.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

namespace kavozr {

QString Sprachcode() {
    const QString lang = qEnvironmentVariable("LANG");
    // "de_DE.UTF-8" gives "de_DE". A value such as "C" is passed on as it is, and Hilfedatei then
    // normally ends at the English manual.
    if (!lang.isEmpty())
        return lang.section(QLatin1Char('.'), 0, 0);
    return QLocale::system().name();
}

QString Hilfedatei(const QString& ordner, const QString& code) {
    // The ending outranks the language: with "Manual (en).chm" and "Manual (de_DE).html" present,
    // the code "de_DE" gets the English .chm.
    for (const char* endung : {".chm", ".html"})
        for (const QString& sprache : {code, QStringLiteral("en")}) {
            const QString datei = ordner + QStringLiteral("/Manual (") + sprache +
                                  QStringLiteral(")") + QLatin1String(endung);
            if (QFileInfo::exists(datei))
                return datei;
        }
    return {};
}

void ZeigeHandbuch(QWidget* parent, const QString& datei,
                   const std::function<bool(const QUrl&)>& oeffner) {
    if (datei.isEmpty()) {
        Meldung(parent, Uebersetzt("Die Hilfedatei ist nicht installiert!"));
        return;
    }
    if (oeffner(QUrl::fromLocalFile(datei)))
        return;
    // No viewer: the path to paste elsewhere, and a copy where the user can open it.
    QGuiApplication::clipboard()->setText(datei);
    const QString frage = Uebersetzt("Kein Programm öffnet das Handbuch. Sein Pfad steht in der "
                                     "Zwischenablage:\n%1\nSoll es an einem anderen Ort "
                                     "gespeichert werden?")
                              .arg(datei);
    if (Meldung(parent, frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) !=
        QMessageBox::Yes)
        return;
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString ziel =
        SpeicherDatei(parent, {Uebersetzt("Handbuch speichern"),
                               QDir(ordner).filePath(QFileInfo(datei).fileName()),
                               Uebersetzt("HTML-Dateien (*.html)"), QStringLiteral("html")});
    // An empty path means the dialog was cancelled. The manual itself as target must stop here,
    // since the next step would delete the only source.
    if (ziel.isEmpty() || ziel == datei)
        return;
    // QFile::copy does not overwrite, so an existing target has to go first.
    QFile::remove(ziel);
    // The exception object only formats the message; nothing is thrown.
    if (!QFile::copy(datei, ziel))
        Meldung(parent, QString::fromUtf8(EFehlschlag(N_("Die Datei \"%s\" kann nicht "
                                                         "geschrieben werden."),
                                                      {ziel.toStdString()})
                                              .what()));
}

} // namespace kavozr
