#pragma once

// Every user-visible text is looked up in the gettext catalogue (text domain "default")
// with the German text as the message id. Header-only, so that every library can use it.

#include <libintl.h>

#include <string>

namespace kavozr {

inline constexpr const char* TextDomain = "default";

// Translation of a German source text. The empty text stays empty: gettext would return the
// catalogue's header for it.
inline const char* uebersetze(const char* text) {
    return *text ? dgettext(TextDomain, text) : text;
}

// Binds the catalogues in "locale" beside the program; the language follows the environment
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) once setlocale(LC_ALL, "") has run. Without a catalogue
// for the language the German texts show.
inline void BindeKatalog(const std::string& programmordner) {
    bindtextdomain(TextDomain, (programmordner + "/locale").c_str());
    bind_textdomain_codeset(TextDomain, "UTF-8");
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
// Marks a German text for the catalogue where it is looked up later, e.g. in a table.
#define N_(text) text
