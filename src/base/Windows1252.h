#pragma once

// The Windows-1252 code page, in which order files, error files and the collision module's
// data file are written.

#include <array>
#include <cstddef>

namespace kavozr {

namespace windows1252 {
// Code points of the bytes 0x80..0x9F; the five unassigned bytes map to the C1 controls, as
// Windows does.
inline constexpr std::array<char32_t, 32> Bereich80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace windows1252

inline char32_t ZeichenAusWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? windows1252::Bereich80[byte - 0x80] : char32_t(byte);
}

// The byte of a character, or -1 when the code page lacks it.
inline int Windows1252Byte(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<int>(zeichen);
    for (std::size_t i = 0; i < windows1252::Bereich80.size(); ++i)
        if (windows1252::Bereich80[i] == zeichen)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace kavozr
