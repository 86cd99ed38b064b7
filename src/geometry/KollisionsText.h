#pragma once

// Messages of the collision binding. Geometry sits below the engine's text helper, so it asks
// gettext (text domain "default") directly.

#include "engine/Texte.h"

#include <libintl.h>

#include <string>

namespace kavozr {

// The translated format with its one placeholder ("%s" or "%d") replaced by wert.
inline std::string KollisionsText(const char* format, const char* platzhalter,
                                  const std::string& wert) {
    std::string text = dgettext(TextDomain, format);
    const auto pos = text.find(platzhalter);
    if (pos != std::string::npos)
        text.replace(pos, 2, wert);
    return text;
}

} // namespace kavozr
