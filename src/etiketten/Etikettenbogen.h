#pragma once

// The layout of a label sheet: page size, labels across and down, label size and the
// sheet's margins, all in mm, as the settings beside the program give them.

#include "base/qt/Einstellung.h"

#include <QPageSize>
#include <QRectF>

namespace kavozr {

struct TEtikettenbogen {
    QPageSize seite{QPageSize::A4};
    int spalten = 3;
    int zeilen = 8;
    double breite = 70;
    double hoehe = 36;
    double randLinks = 0;
    double randOben = 4.5;

    int ProSeite() const { return spalten * zeilen; }
    // The n-th label of a page (from 0, row by row) in mm from the paper's top left corner.
    QRectF Feld(int n) const;
};

// An unknown page size gives A4.
TEtikettenbogen LiesEtikettenbogen(const TEinstellungsdatei& einstellungen);

} // namespace kavozr
