/*
 * Loads the toolkit's "qtbase" translation for a locale and installs it.
 */
#include "widgets/QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kavozr {

std::unique_ptr<QTranslator> InstalliereQtTexte(const QLocale& sprache) {
    auto texte = std::make_unique<QTranslator>();
    if (!texte->load(sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    // The application does not own the translator; its destructor takes it out again, so the
    // caller must keep the returned object.
    QCoreApplication::installTranslator(texte.get());
    return texte;
}

} // namespace kavozr
