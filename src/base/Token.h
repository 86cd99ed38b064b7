#pragma once

// Splitting of texts into fields, as order files, pasted rows, details texts and cutting
// instructions need it.

#include <string>
#include <string_view>

namespace kavozr {

// Returns the text before the first separator and removes it and the separator from the
// front of quelle; without a separator returns all of quelle and leaves it empty. Two
// separators in a row give an empty field; missing trailing fields read as empty.
inline std::string NextToken(std::string& quelle, std::string_view trenner) {
    const auto pos = quelle.find(trenner);
    if (pos == std::string::npos || trenner.empty()) {
        std::string alles;
        alles.swap(quelle);
        return alles;
    }
    std::string token = quelle.substr(0, pos);
    quelle.erase(0, pos + trenner.size());
    return token;
}

} // namespace kavozr
