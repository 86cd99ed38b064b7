#pragma once

// The toolkit's own texts (dialog buttons, file dialogs) in the user's language.

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace kavozr {

// Installs the toolkit's translation for the locale's language from the system's translations;
// it stays installed while the returned object lives. nullptr when none is installed for that
// language (English needs none).
std::unique_ptr<QTranslator> InstalliereQtTexte(const QLocale& sprache);

} // namespace kavozr
