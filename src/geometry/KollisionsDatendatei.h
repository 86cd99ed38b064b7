#pragma once

// The collision module's data file: one machine per line as number "=" name.

#include <filesystem>
#include <string>
#include <vector>

namespace kavozr {

struct TKollisionsEintrag {
    int nummer = 0;
    std::string name; // UTF-8
};

// The lines of a text file as UTF-8: a byte-order mark (UTF-8, UTF-16 LE/BE) selects the
// encoding, otherwise Windows-1252. Lines end at CR LF, LF or CR. A missing file gives none.
std::vector<std::string> LeseTextzeilen(const std::filesystem::path& datei);

// The entries of the data file in file order. Lines whose text before the first "=" is not a
// whole number above 0 (untrimmed) are skipped; names are trimmed of blanks and control
// characters.
std::vector<TKollisionsEintrag> LeseKollisionsDatendatei(const std::filesystem::path& datei);

} // namespace kavozr
