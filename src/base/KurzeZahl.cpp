/*
 * Writes a number independently of the locale and then swaps in the decimal separator, so 12.50
 * with "," becomes "12,5".
 */
#include "base/KurzeZahl.h"

#include <charconv>
#include <clocale>
#include <string_view>

namespace kavozr {

std::string KurzeZahl(long double wert, const char* dezimaltrenner) {
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 15);
    // Should the conversion fail, the range is empty and so is the text.
    std::string text(puffer, fehler == std::errc() ? ende : puffer);
    const char* komma = dezimaltrenner ? dezimaltrenner : std::localeconv()->decimal_point;
    if (komma && *komma && std::string_view(komma) != ".") {
        const auto pos = text.find('.');
        if (pos != std::string::npos)
            text.replace(pos, 1, komma);
    }
    return text;
}

} // namespace kavozr
