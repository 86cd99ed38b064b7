#pragma once

// Every user-visible text is looked up in the gettext catalogue (text domain "default")
// with the German text as the message id. Header-only, so that every library can use it.

#include <libintl.h>

#include <string>

namespace kavozr {

inline constexpr const char* TextDomain = "default";

// Translation of a German source text.
inline const char* uebersetze(const char* text) {
    return dgettext(TextDomain, text);
}

// Fills the first "%d", "%s" or "%n" of a (translated) format with a value.
inline std::string ersetzePlatzhalter(const std::string& format, const char* platzhalter,
                                      const std::string& wert) {
    std::string ergebnis = format;
    const auto pos = ergebnis.find(platzhalter);
    if (pos != std::string::npos)
        ergebnis.replace(pos, std::char_traits<char>::length(platzhalter), wert);
    return ergebnis;
}

} // namespace kavozr

#define _(text) ::kavozr::uebersetze(text)
