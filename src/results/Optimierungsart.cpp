/*
 * Reads the kind of optimisation from the settings and creates the stage that runs ahead of the
 * classic search.
 */
#include "results/Optimierungsart.h"

#include "lpstage/LPStufe.h"
#include "results/Einstellungen.h"

namespace kavozr {

Optimierungsart LiesOptimierungsart(const QString& iniPfad) {
    // Trimming and lower-casing let " Klassisch " match too.
    return einstellung::Optimierung.Lies(TEinstellungsdatei(iniPfad)).trimmed().toLower() ==
                   QLatin1String("klassisch")
               ? Optimierungsart::Klassisch
               : Optimierungsart::Kombiniert;
}

std::unique_ptr<TPlanstufe> Vorstufe(Optimierungsart art) {
    if (art == Optimierungsart::Klassisch)
        return nullptr;
    return std::make_unique<TLPStufe>();
}

} // namespace kavozr
