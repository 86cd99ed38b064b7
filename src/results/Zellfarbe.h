#pragma once

// The background colours of the result grids' cells. Some colours follow the platform's
// palette; the view maps those roles to its own colours.

#include "base/qt/Zahlenformat.h"
#include "results/Zellraster.h"

#include <cstdint>

namespace kavozr {

struct TZellfarbe {
    enum class Art { Fest, Hervorhebung, Schaltflaeche, Fenster };
    Art art = Art::Fest;
    uint8_t rot = 0, gruen = 0, blau = 0; // only for Art::Fest

    static constexpr TZellfarbe rgb(uint8_t r, uint8_t g, uint8_t b) {
        return {Art::Fest, r, g, b};
    }
    static constexpr TZellfarbe rolle(Art art) { return {art, 0, 0, 0}; }
    bool operator==(const TZellfarbe&) const = default;
};

inline constexpr TZellfarbe Gelb = TZellfarbe::rgb(255, 230, 0);
inline constexpr TZellfarbe Gruen = TZellfarbe::rgb(0, 255, 191);
inline constexpr TZellfarbe Tuerkis = TZellfarbe::rgb(0, 160, 160);
inline constexpr TZellfarbe Weiss = TZellfarbe::rgb(255, 255, 255);
inline constexpr TZellfarbe Rot = TZellfarbe::rgb(255, 0, 0);

// A cell of the bar pattern grid with anzprodl stock-length columns. A remnant below 0 is red:
// the row's pieces do not fit its bar.
TZellfarbe G_VZellfarbe(const TZellraster& G_V, const TZahlenformat& zahlen, int anzprodl,
                        int spalte, int zeile, bool ausgewaehlt);
// A cell of the sums grid.
TZellfarbe G_SZellfarbe(const TZellraster& G_S, const TZahlenformat& zahlen, int spalte, int zeile);

} // namespace kavozr
