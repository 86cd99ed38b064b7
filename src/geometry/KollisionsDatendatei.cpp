#include "geometry/KollisionsDatendatei.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace kavozr {

namespace {

// Windows-1252 0x80..0x9F; the five undefined bytes map to the C1 controls, as Windows does.
constexpr std::array<char32_t, 32> Cp1252Obere = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void HaengeUtf8An(std::string& ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (c >> 18));
        ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Cp1252NachUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        HaengeUtf8An(text, u >= 0x80 && u < 0xA0 ? Cp1252Obere[u - 0x80] : char32_t{u});
    }
    return text;
}

std::string Utf16NachUtf8(std::string_view bytes, bool bigEndian) {
    std::string text;
    const auto einheit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = einheit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t tief = einheit(i + 2);
            if (tief >= 0xDC00 && tief < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (tief - 0xDC00);
                i += 2;
            }
        }
        HaengeUtf8An(text, c);
    }
    return text;
}

std::string AlsUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16NachUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16NachUtf8(bytes.substr(2), true);
    return Cp1252NachUtf8(bytes);
}

// A whole number with an optional sign and nothing around it; 0 when the text is none.
int GanzzahlOderNull(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc{} && ende == text.data() + text.size() ? wert : 0;
}

std::string OhneRandzeichen(const std::string& text) {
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
    const std::string text = AlsUtf8(bytes);
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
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
        if (nummer > 0)
            eintraege.push_back({nummer, OhneRandzeichen(zeile.substr(gleich + 1))});
    }
    return eintraege;
}

} // namespace kavozr
