// kavozr: the program's window; "-SERVICE" arms the unattended service in it, or runs the
// service alone where there is no display.

#include "views/main/Mainform.h"
#include "widgets/Meldung.h"
#include "widgets/QtTexte.h"
#include "views/service/Servicefenster.h"
#include "base/Texte.h"
#include "service/Servicebetrieb.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>

#include <clocale>
#include <iostream>
#include <memory>

namespace {

void Benenne() {
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwerk"));
    QCoreApplication::setApplicationName(QStringLiteral("Kavo ZR"));
    // Catalogues live in "locale" beside the program; without one the German texts show.
    kavozr::BindeKatalog(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

// No display to open and no platform asked for: a window could not start.
bool OhneBildschirm() {
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The service without a window, as kavozr-cli service runs it, from the window's settings
// file and machine database.
int ServiceOhneFenster(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Benenne();
    const kavozr::TProgrammordner ordner = kavozr::TProgrammordner::Standard();
    return kavozr::FuehreServiceAus(ordner.ini_filename, ordner.Datenbankdatei(), std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    if (OhneBildschirm() && kavozr::IstServiceSchalter(argumente))
        return ServiceOhneFenster(argc, argv);

    QApplication app(argc, argv);
    Benenne();
    QApplication::setApplicationDisplayName(QStringLiteral("Kavo ZR"));
    // The window, the task bar and the tray show the icon drawn beside the program.
    QApplication::setWindowIcon(
        QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/images/kavozr.png")));

    const auto qtTexte = kavozr::InstalliereQtTexte(QLocale::system());

    kavozr::TStartumgebung umgebung;
    umgebung.Argumente = QApplication::arguments().mid(1); // without the toolkit's options
    std::unique_ptr<kavozr::TMainform> fenster;
    if (!kavozr::FuehreAktionAus(
            nullptr, [&] { fenster = std::make_unique<kavozr::TMainform>(std::move(umgebung)); }))
        return 1;
    // Only the end of the service ends the program: with the window hidden, closing a message
    // box would otherwise count as closing its last window.
    if (fenster->Service) {
        QApplication::setQuitOnLastWindowClosed(false);
        QObject::connect(&fenster->Service->Servicemodus, &kavozr::TServicemodus::Beendet, &app,
                         &QCoreApplication::quit, Qt::QueuedConnection);
    }
    fenster->ZeigeBeimStart();
    return app.exec();
}
