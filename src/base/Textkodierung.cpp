/*
 * Turns a file's bytes into UTF-8. The leading bytes choose one of three paths: UTF-8 is copied
 * without its mark, while UTF-16 and Windows-1252 are decoded to code points that a shared encoder
 * appends one by one.
 */
#include "base/Textkodierung.h"

#include "base/Windows1252.h"

namespace kavozr {

namespace {

// The size of the code point sets the number of bytes, one to four: U+00FC takes two, 0xC0 | 3 =
// C3 and 0x80 | 0x3C = BC.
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

std::string Windows1252NachUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        HaengeUtf8An(text, ZeichenAusWindows1252(static_cast<unsigned char>(b)));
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
        // A high surrogate joins only with a low one right behind it; a lone surrogate is passed
        // on as a code point of its own.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t tief = einheit(i + 2);
            if (tief >= 0xDC00 && tief < 0xE000) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (tief - 0xDC00);
                i += 2;
            }
        }
        HaengeUtf8An(text, c);
    }
    return text;
}

} // namespace

std::string TextAlsUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16NachUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16NachUtf8(bytes.substr(2), true);
    return Windows1252NachUtf8(bytes);
}

} // namespace kavozr
