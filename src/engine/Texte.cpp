/*
 * Turns German source texts into gettext translations and fills the first matching placeholder of
 * a format; a format without that placeholder comes back unchanged, its value dropped.
 */
#include "engine/Texte.h"

#include <libintl.h>

namespace kavozr {

const char* uebersetze(const char* text) {
    return dgettext(TextDomain, text);
}

std::string ersetzePlatzhalter(const std::string& format, const char* platzhalter,
                               const std::string& wert) {
    std::string ergebnis = format;
    const auto pos = ergebnis.find(platzhalter);
    if (pos != std::string::npos)
        ergebnis.replace(pos, std::char_traits<char>::length(platzhalter), wert);
    return ergebnis;
}

} // namespace kavozr
