/*
 * Feeds raw bytes to LeseKollisionsDatendatei and compares the numbers and names it returns, in
 * file order. Each case goes through Lies, which puts the bytes into a temporary file, since the
 * reader takes a path. The cases cover which lines count as entries, how names are trimmed and how
 * the text encoding is recognised; names are expected in UTF-8.
 */
#include "geometry/KollisionsDatendatei.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kavozr {
namespace {

struct DatendateiFall {
    const char* name;
    std::string bytes;
    std::vector<std::pair<int, std::string>> erwartet;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes.
void PrintTo(const DatendateiFall& fall, std::ostream* os) {
    *os << fall.name;
}

std::vector<std::pair<int, std::string>> Lies(const std::string& bytes) {
    std::string muster =
        (std::filesystem::temp_directory_path() / "kavozr-datendatei-XXXXXX").string();
    const int fd = mkstemp(muster.data());
    EXPECT_GE(fd, 0);
    // The unnamed stream is destroyed at the end of this statement, which writes the bytes out
    // before the reader opens the file. Binary mode keeps CR and LF as given.
    std::ofstream(muster, std::ios::binary) << bytes;
    std::vector<std::pair<int, std::string>> gelesen;
    for (const auto& e : LeseKollisionsDatendatei(muster))
        gelesen.emplace_back(e.nummer, e.name);
    std::filesystem::remove(muster);
    return gelesen;
}

class KollisionsDatendatei : public testing::TestWithParam<DatendateiFall> {};

TEST_P(KollisionsDatendatei, LiestNummernUndNamen) {
    EXPECT_EQ(Lies(GetParam().bytes), GetParam().erwartet);
}

// Repeated numbers stay separate entries, and an empty name is kept. The UTF-16 cases pass
// explicit lengths, because a plain C string would end at the first zero byte. Adjacent literals
// are split so that an escape does not swallow the digit after it: "\0" followed by 5 would read
// as one octal escape. The big-endian name is the surrogate pair D83D DE00, four bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KollisionsDatendatei,
    testing::Values(
        DatendateiFall{"NurGanzeZahlenUeberNull",
                       "3=SawA\r\n12 =SawB\r\n0=SawC\r\nx=SawD\r\nSawE\r\n",
                       {{3, "SawA"}}},
        DatendateiFall{"KeineLeerzeichenVorDerZahl", " 4=A\n-2=B\n\n=C\n+6=D", {{6, "D"}}},
        DatendateiFall{"NameOhneRandzeichen", "7=  Saw F \t\n8=\n", {{7, "Saw F"}, {8, ""}}},
        DatendateiFall{"ZweimalDieselbeNummer", "3=Erste\n3=Zweite", {{3, "Erste"}, {3, "Zweite"}}},
        DatendateiFall{"NurErstesGleichTrennt", "9=a=b", {{9, "a=b"}}},
        DatendateiFall{"ZeilenendeNurCR", "1=A\r2=B\r", {{1, "A"}, {2, "B"}}},
        DatendateiFall{
            "Windows1252", "1=S\xE4ge \x80\x9F", {{1, "S\xC3\xA4ge \xE2\x82\xAC\xC5\xB8"}}},
        DatendateiFall{"Utf8MitBOM",
                       "\xEF\xBB\xBF"
                       "1=S\xC3\xA4ge",
                       {{1, "S\xC3\xA4ge"}}},
        DatendateiFall{"Utf16LEMitBOM",
                       std::string("\xFF\xFE"
                                   "1\0=\0\xE4\0\r\0\n\0"
                                   "2\0=\0B\0",
                                   18),
                       {{1, "\xC3\xA4"}, {2, "B"}}},
        DatendateiFall{"Utf16BEMitBOM",
                       std::string("\xFE\xFF\0"
                                   "5\0=\xD8\x3D\xDE\x00",
                                   10),
                       {{5, "\xF0\x9F\x98\x80"}}}),
    [](const auto& info) { return info.param.name; });

// A file that cannot be found gives an empty list, not an exception.
TEST(KollisionsDatendateiFehlt, GibtKeineEintraege) {
    EXPECT_TRUE(LeseKollisionsDatendatei("/nonexistent/Dll_CollisionFcns.dat").empty());
}

} // namespace
} // namespace kavozr
