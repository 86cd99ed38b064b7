#pragma once

// A reader for gettext catalogues as the tests need them: every active entry with its
// message id, translation and fuzzy flag. Obsolete entries (#~) are skipped.

#include <filesystem>
#include <map>
#include <string>

namespace kavozr::po {

struct TEintrag {
    std::string Uebersetzung;
    bool Fuzzy = false;
};

// Message id -> entry; the header (empty id) is left out. Throws std::runtime_error when the
// file cannot be read or a line is malformed.
std::map<std::string, TEintrag> LesePoDatei(const std::filesystem::path& datei);

} // namespace kavozr::po
