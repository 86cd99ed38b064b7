/*
 * Picks a colour from a table of ten by number, starting again after the last.
 */
#include "zeichnung/Farben.h"

#include <array>

namespace kavozr {

QColor Fixlaengenfarbe(int k) {
    static const std::array<QColor, 10> tafel{{
        {186, 215, 245}, {250, 214, 165}, {196, 232, 190}, {240, 200, 220}, {225, 215, 245},
        {250, 240, 170}, {180, 230, 225}, {235, 210, 190}, {215, 225, 180}, {210, 210, 210},
    }};
    const int n = static_cast<int>(tafel.size());
    // The added n keeps the index from going negative: k = 11 gives 0 like k = 1, and k = 0 gives
    // (-1 + 10) % 10 = 9.
    return tafel[((k - 1) % n + n) % n];
}

} // namespace kavozr
