#pragma once

// The machine of the headless tests: a saw of -60..60 degrees, kerf 3, clamping remnant 30.

#include "masterdata/Maschinendatensatz.h"

namespace kavozr::test {

inline TMaschinendatensatz Saege() {
    TMaschinendatensatz m;
    m.NR = 1;
    m.BEZ = "Säge";
    m.SCHNITTKBREITE = 3;
    m.RESTSPANNL = 30;
    m.GEHVONWINKEL = -60;
    m.GEHBISWINKEL = 60;
    m.FIXWINKEL = 0;
    return m;
}

} // namespace kavozr::test
