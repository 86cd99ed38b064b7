#pragma once

// Every user-visible text is looked up in the gettext catalogue (text domain "default")
// with the German text as the message id.

#include <string>

namespace kavozr {

inline constexpr const char* TextDomain = "default";

// Translation of a German source text.
const char* uebersetze(const char* text);

// Fills the first "%d", "%s" or "%n" of a (translated) format with a value.
std::string ersetzePlatzhalter(const std::string& format, const char* platzhalter,
                               const std::string& wert);

} // namespace kavozr

#define _(text) ::kavozr::uebersetze(text)
