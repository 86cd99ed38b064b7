// kavozr: the program's window.

#include "app/gui/Mainform.h"
#include "app/gui/Meldung.h"
#include "engine/Texte.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <libintl.h>

#include <clocale>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnwerk"));
    QApplication::setApplicationName(QStringLiteral("Kavo ZR"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kavo ZR"));
    // Catalogues live in "locale" beside the program; without one the German texts show.
    const QByteArray kataloge = (QCoreApplication::applicationDirPath() + "/locale").toLocal8Bit();
    bindtextdomain(kavozr::TextDomain, kataloge.constData());
    bind_textdomain_codeset(kavozr::TextDomain, "UTF-8");

    // The toolkit's own texts (dialog buttons) in the user's language, where installed.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    kavozr::TStartumgebung umgebung;
    umgebung.Argumente = QApplication::arguments().mid(1);
    std::unique_ptr<kavozr::TMainform> fenster;
    if (!kavozr::FuehreAktionAus(nullptr, [&] {
            fenster = std::make_unique<kavozr::TMainform>(std::move(umgebung));
        }))
        return 1;
    if (!fenster->TaskBarMode)
        fenster->show();
    return app.exec();
}
