/*
 * Range and text checks built on the bounds of Grenzen.h, as plain functions that share no state.
 * The number checks refuse NaN and infinity, so callers need no test of their own before they
 * round or convert. The text check takes its length limit from ErsteZeichen, so testing and
 * shortening count characters alike.
 */
#include "base/Eingangspruefung.h"

#include "base/Grenzen.h"

#include <cmath>

namespace kavozr {

bool LaengeZulaessig(long double mm) {
    // Rounding sets the lower end: 0.004 mm gives 0.4 and rounds to 0, refused; 0.006 mm gives
    // 0.6, rounds to 1 and passes.
    return BetragHoechstens(mm, MaxLaenge) && std::nearbyintl(mm * 100.0L) >= 1.0L;
}

bool AbzugZulaessig(long double mm) {
    return BetragHoechstens(mm, MaxAbzug) && mm >= 0;
}

bool AnzahlZulaessig(long double n) {
    return std::isfinite(n) && n == std::truncl(n) && AnzahlImBereich(n);
}

bool WinkelZulaessig(long double grad) {
    return std::isfinite(grad) && grad > -MaxWinkel && grad < MaxWinkel;
}

bool WinkelFuerSaege(long double grad, int32_t minGrad, int32_t maxGrad) {
    return WinkelZulaessig(grad) && grad >= minGrad && grad <= maxGrad;
}

bool TextZulaessig(std::string_view utf8, int maxZeichen) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F)
            return false;
        // C1 controls U+0080..U+009F are encoded as C2 80..C2 9F.
        if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(utf8[i + 1]) >= 0x80)
            return false;
    }
    // The prefix is as long as the whole text exactly when no character after the first maxZeichen
    // begins.
    return ErsteZeichen(utf8, maxZeichen).size() == utf8.size();
}

std::string_view ErsteZeichen(std::string_view utf8, int anzahl) {
    int zeichen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        // Each character begins with a byte that is no continuation byte (10xxxxxx).
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && ++zeichen > anzahl)
            return utf8.substr(0, i);
    return utf8;
}

std::string AlsCsvFeld(std::string_view text) {
    std::string feld(text);
    for (char& c : feld)
        if (c == ';' || c == '\r' || c == '\n')
            c = ' ';
    return feld;
}

} // namespace kavozr
