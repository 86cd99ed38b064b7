#pragma once

// A German source text looked up in the catalogue, as the widgets take it.

#include "engine/Texte.h"

#include <QString>

namespace kavozr {

inline QString Uebersetzt(const char* text) {
    return QString::fromUtf8(_(text));
}

} // namespace kavozr
