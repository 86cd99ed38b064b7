#pragma once

// A German source text looked up in the catalogue, as the widgets take it.

#include "base/Texte.h"

#include <QString>

namespace kavozr {

inline QString Uebersetzt(const char* text) {
    return QString::fromUtf8(_(text));
}

} // namespace kavozr
