/*
 * Picks the arrangement digit out of a code's zero-padded decimal text.
 */
#include "geometry/Profilcodes.h"

#include <cstdio>

namespace kavozr {

char Anordnungsziffer(Anordnungscode code) {
    char ziffern[16];
    // Padding makes 7 "007", so index 1 always holds a character.
    std::snprintf(ziffern, sizeof ziffern, "%03d", static_cast<int>(Nummer(code)));
    return ziffern[1];
}

} // namespace kavozr
