#pragma once

// A refused entry of the order page or of the finished-length dialog, and where it sits, so
// that a window can put the focus there. It is an EMeldung like any other: whoever records
// the refusal gets the same text.

#include "base/Fehler.h"

#include <QString>

#include <utility>

namespace kavozr {

// The control by its name on the form (E_ASL, nnAbm2, g_hsl, g_fixl2, E_Anzahl ...); in a
// grid also the cell: data row counted from 0, and column.
struct TEingabestelle {
    QString Control;
    int Zeile = -1;
    int Spalte = -1;
};

class EEingabefehler : public EMeldung {
public:
    EEingabefehler(const EMeldung& meldung, TEingabestelle stelle)
        : EMeldung(meldung), Stelle(std::move(stelle)) {}

    TEingabestelle Stelle;
};

} // namespace kavozr
