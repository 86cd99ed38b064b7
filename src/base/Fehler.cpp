/*
 * Builds message texts by putting arguments into a format from left to right and appending a fixed
 * ending. The constructor does this once with the translated id for what(), and Text repeats it
 * with another format from the kept arguments.
 */
#include "base/Fehler.h"

#include "base/Texte.h"

#include <string_view>
#include <utility>

namespace kavozr {

namespace {

size_t naechsterPlatzhalter(const std::string& text, size_t ab) {
    for (size_t p = text.find('%', ab); p != std::string::npos; p = text.find('%', p + 1))
        if (p + 1 < text.size() &&
            std::string_view("dsn").find(text[p + 1]) != std::string_view::npos)
            return p;
    return std::string::npos;
}

std::string fuelle(const char* format, const std::vector<std::string>& argumente,
                   const std::string& anhang) {
    std::string text = format;
    size_t ab = 0;
    for (const std::string& wert : argumente) {
        // Searching on behind the value: an argument never fills a placeholder it brought in.
        const size_t p = naechsterPlatzhalter(text, ab);
        // Surplus arguments are dropped; placeholders left without an argument stay in the text as
        // they are.
        if (p == std::string::npos)
            break;
        text.replace(p, 2, wert);
        ab = p + wert.size();
    }
    return text + anhang;
}

} // namespace

// The base is initialised before the members, so fuelle reads id and argumente before they are
// moved from.
EMeldung::EMeldung(std::string id, std::vector<std::string> argumente, std::string anhang)
    : std::runtime_error(fuelle(uebersetze(id.c_str()), argumente, anhang)), FId(std::move(id)),
      FArgumente(std::move(argumente)), FAnhang(std::move(anhang)) {}

std::string EMeldung::Text(const char* format) const {
    return fuelle(format, FArgumente, FAnhang);
}

} // namespace kavozr
