#pragma once

// The count and length of a grid cell as the order checks read them: a number within the
// bounds of Grenzen.h, or nothing, so that a value too large for the engine gets the same
// message as one that cannot be read.

#include "base/Grenzen.h"
#include "base/qt/Zahlenformat.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kavozr {

inline std::optional<int32_t> AnzahlAusZelle(const TZahlenformat& zahlen, const QString& text) {
    const std::optional<int32_t> n = zahlen.Ganzzahl(text);
    return n && BetragHoechstens(*n, MaxAnzahl) ? n : std::nullopt;
}

inline std::optional<long double> LaengeAusZelle(const TZahlenformat& zahlen, const QString& text) {
    const std::optional<long double> x = zahlen.Zahl(text);
    return x && BetragHoechstens(*x, MaxLaenge) ? x : std::nullopt;
}

} // namespace kavozr
