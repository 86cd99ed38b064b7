// kavozr-cli: the engine and the order logic without a window.

#include "app/cli/Befehl.h"
#include "base/Texte.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>

#include <algorithm>
#include <clocale>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

// Options whose output is drawn with fonts, which need a GUI application.
bool zeichnet(int argc, char** argv) {
    return std::any_of(argv + 1, argv + argc, [](std::string_view a) {
        return a.starts_with("--labels") || a.starts_with("--pdf");
    });
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    // The command line never shows a window: a GUI application draws off screen, and only
    // for the commands that draw, so that the others start as lean as ever.
    std::unique_ptr<QCoreApplication> app;
    if (zeichnet(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName("Tarnwerk");
    QCoreApplication::setApplicationName("Kavo ZR");
    kavozr::BindeKatalog(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    return kavozr::cli::fuehreAus({argv + 1, argv + argc}, std::cout, std::cerr);
}
