/*
 * Reads a gettext catalogue line by line into a map from message id to translation and fuzzy flag.
 * Keyword lines start a string and remember it as open, quoted lines extend the open one, and an
 * entry is stored when the next one begins or the file ends. Each quoted piece is unescaped on its
 * own, and malformed input throws with file name and line number.
 */
#include "PoDatei.h"

#include <fstream>
#include <stdexcept>

namespace kavozr::po {

namespace {

// The text of one quoted piece, escapes resolved.
std::string entschluessele(const std::string& zeile, std::size_t anfang, const std::string& ort) {
    const auto start = zeile.find('"', anfang);
    // The length check catches a lone quote at the end, which would otherwise pass as both the
    // opening and the closing one.
    if (start == std::string::npos || zeile.size() < start + 2 || zeile.back() != '"')
        throw std::runtime_error(ort + ": no quoted string");
    std::string text;
    for (std::size_t i = start + 1; i + 1 < zeile.size(); ++i) {
        char c = zeile[i];
        if (c == '\\') {
            // Here the backslash would escape the closing quote: in "ab\" it is at index 3 of 5
            // characters, so nothing is left to end the string.
            if (i + 2 >= zeile.size())
                throw std::runtime_error(ort + ": escape at the end of the string");
            switch (zeile[++i]) {
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            case '"':
                c = '"';
                break;
            case '\\':
                c = '\\';
                break;
            default:
                throw std::runtime_error(ort + ": unknown escape");
            }
        }
        text += c;
    }
    return text;
}

} // namespace

std::map<std::string, TEintrag> LesePoDatei(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    if (!ein)
        throw std::runtime_error("cannot read " + datei.string());

    std::map<std::string, TEintrag> eintraege;
    std::string id, uebersetzung;
    std::string* offen = nullptr; // the string that continuation lines extend
    bool fuzzy = false, hatEintrag = false;
    // Ends the entry read so far; the fuzzy flag read for the next one stays.
    const auto abschliessen = [&] {
        if (hatEintrag) {
            // Drops the header, whose id is empty; a repeated id overwrites the earlier entry.
            if (!id.empty())
                eintraege[id] = {uebersetzung, fuzzy};
            // Reset only after a real entry. Between a flag line and its msgid no entry is open,
            // so the flag survives the second call.
            fuzzy = false;
        }
        id.clear();
        uebersetzung.clear();
        offen = nullptr;
        hatEintrag = false;
    };

    std::string zeile;
    for (int nr = 1; std::getline(ein, zeile); ++nr) {
        // getline leaves the carriage return of a CRLF file, and the check for a closing quote
        // would fail on it.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        const std::string ort = datei.filename().string() + ":" + std::to_string(nr);
        // The blank belongs to the test: it keeps msgid_plural out of this branch.
        if (zeile.starts_with("msgid ")) {
            abschliessen();
            hatEintrag = true;
            id = entschluessele(zeile, 5, ort);
            offen = &id;
        } else if (zeile.starts_with("msgstr ")) {
            uebersetzung = entschluessele(zeile, 6, ort);
            offen = &uebersetzung;
        } else if (zeile.starts_with("\"")) {
            if (!offen)
                throw std::runtime_error(ort + ": continuation without msgid or msgstr");
            *offen += entschluessele(zeile, 0, ort);
        } else if (zeile.starts_with("#,")) {
            abschliessen(); // flags stand before the entry they belong to
            fuzzy = zeile.find("fuzzy") != std::string::npos;
        } else if (zeile.starts_with("msgid_plural") || zeile.starts_with("msgstr[") ||
                   zeile.starts_with("msgctxt")) {
            throw std::runtime_error(ort + ": plural forms and contexts are not used");
        } else {
            offen = nullptr; // comments (including obsolete #~ entries) and blank lines
        }
    }
    // The last entry has no successor that would store it.
    abschliessen();
    return eintraege;
}

} // namespace kavozr::po
