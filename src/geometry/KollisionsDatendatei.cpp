/*
 * Turns the collision module's list of machines into number and name pairs. The file is read whole
 * as bytes, converted to UTF-8 and cut into lines, and each line is then split at its first "=". A
 * file that cannot be opened gives no lines and so no entries, without an error.
 */
#include "geometry/KollisionsDatendatei.h"

#include "base/Textkodierung.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace kavozr {

namespace {

// A whole number with an optional sign and nothing around it; 0 when the text is none.
int GanzzahlOderNull(std::string_view text) {
    // std::from_chars takes a minus but no plus, so one plus is removed first.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // Both tests are needed: "12 " parses as 12 but stops at the blank, and a number too large for
    // int reports an error; either gives 0.
    return fehler == std::errc{} && ende == text.data() + text.size() ? wert : 0;
}

std::string OhneRandzeichen(const std::string& text) {
    // Without the cast, UTF-8 bytes above 127 would be negative where char is signed, and umlauts
    // at the ends of a name would be cut off.
    const auto istRand = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && istRand(text[anfang]))
        ++anfang;
    while (ende > anfang && istRand(text[ende - 1]))
        --ende;
    return text.substr(anfang, ende - anfang);
}

} // namespace

std::vector<std::string> LeseTextzeilen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return {};
    const std::string bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    const std::string text = TextAlsUtf8(bytes);
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    // Empty lines within the text are kept, but a line end at the very end adds none:
    // "a\r\n\r\nb\n" gives "a", "" and "b".
    while (anfang < text.size()) {
        const std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        // CR LF is skipped as one line end; stepping over the CR alone would add an empty line
        // after each.
        anfang = ende + (text.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
    }
    return zeilen;
}

std::vector<TKollisionsEintrag> LeseKollisionsDatendatei(const std::filesystem::path& datei) {
    std::vector<TKollisionsEintrag> eintraege;
    for (const std::string& zeile : LeseTextzeilen(datei)) {
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string::npos)
            continue;
        const int nummer = GanzzahlOderNull(std::string_view(zeile).substr(0, gleich));
        // 0 stands for both "no number" and a real 0, and both are dropped. The rest of the line
        // is the name, so "7=A=B" gives "A=B".
        if (nummer > 0)
            eintraege.push_back({nummer, OhneRandzeichen(zeile.substr(gleich + 1))});
    }
    return eintraege;
}

} // namespace kavozr
