// Pasting any text into the stock grid and a finished-length group, square cut or miter,
// replacing or appending; the first byte chooses.

#include "base/Fehler.h"
#include "order/Auftragsdaten.h"
#include "order/Zwischenablage.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse == 0)
        return 0;
    const uint8_t wahl = daten[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten + 1),
                                           static_cast<qsizetype>(groesse - 1));
    const bool anhaengen = (wahl & 2) != 0;
    const int gruppe = 1 + (wahl >> 2) % 3;
    kavozr::TAuftragsdaten auftrag;
    auftrag.SetzeGehrung((wahl & 1) != 0);
    try {
        kavozr::LagerlaengenEinfuegen(auftrag, text, anhaengen);
        kavozr::PasteFixl(auftrag, gruppe, text, anhaengen);
        // Once more onto what the first paste left.
        kavozr::PasteFixl(auftrag, gruppe, text, true);
    } catch (const kavozr::EMeldung&) {
    }
    return 0;
}
