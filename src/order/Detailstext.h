#pragma once

// The details text of a finished-length row with miter, as the finished-length dialog writes
// it: empty (square at both ends), "WSW" with angle 2 and angle 1, or a cut schema code with
// its dimensions A to D. Tokens are separated by one blank each; a missing token is 0.

#include "base/qt/Zahlenformat.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

namespace kavozr {

struct TDetails {
    std::string Schema;                 // catalogue code, empty for free angles
    std::array<long double, 4> Werte{}; // free angles: angle 2, angle 1; a schema: A to D
};

// The details, or nothing when the text is none of the three forms: its first token neither
// "WSW" nor a code of the catalogue (as spelt there), a later token no number, or more tokens
// than the form has. Read silently, such a text would cut the piece other than meant.
std::optional<TDetails> LeseDetails(const QString& text, const TZahlenformat& zahlen);

} // namespace kavozr
