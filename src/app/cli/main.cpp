// kavozr-cli: the engine and the order logic without a window.

#include "app/cli/Befehl.h"
#include "base/Texte.h"

#include <QCoreApplication>
#include <QFile>

#include <clocale>
#include <iostream>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tarnwerk");
    QCoreApplication::setApplicationName("Kavo ZR");
    kavozr::BindeKatalog(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    return kavozr::cli::fuehreAus({argv + 1, argv + argc}, std::cout, std::cerr);
}
