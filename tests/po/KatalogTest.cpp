/*
 * Keeps the translation files in step with the source texts. The fixture extracts a fresh template
 * through the maintenance script and loads it along with the stored template and the English
 * catalogue; its tests then compare the three maps by message id. Two look for ids that are
 * missing or untranslated, one compares the form of each translation with its German id. The last
 * test stands apart and runs the catalogue reader on a small file written for it.
 */
#include "PoDatei.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <vector>

namespace kavozr::po {
namespace {

const std::filesystem::path Quelle = KAVOZR_SOURCE_DIR;

// The template as the sources give it now, written by the script that maintains po/.
std::map<std::string, TEintrag> FrischeVorlage() {
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's template.
    const auto ziel = std::filesystem::path(testing::TempDir()) /
                      ("kavozr-vorlage-" + std::to_string(getpid()) + ".pot");
    const std::string befehl = "bash '" + (Quelle / "scripts/update-po.sh").string() +
                               "' --vorlage '" + ziel.string() + "'";
    // A failed script has to throw: an empty template would let the tests that loop over it pass
    // without checking a single text.
    if (std::system(befehl.c_str()) != 0)
        throw std::runtime_error("failed: " + befehl);
    auto vorlage = LesePoDatei(ziel);
    std::filesystem::remove(ziel);
    return vorlage;
}

std::string Liste(const std::vector<std::string>& texte) {
    std::string liste;
    for (const auto& t : texte)
        liste += "\n  \"" + t + "\"";
    return liste;
}

class Katalog : public testing::Test {
protected:
    // Runs once for the whole suite, so the script is not started again for each test; the tests
    // share the static maps and only read them.
    static void SetUpTestSuite() {
        frisch = FrischeVorlage();
        vorlage = LesePoDatei(Quelle / "po/default.pot");
        englisch = LesePoDatei(Quelle / "po/en.po");
    }

    // The ids of a that b lacks.
    static std::vector<std::string> Fehlend(const std::map<std::string, TEintrag>& a,
                                            const std::map<std::string, TEintrag>& b) {
        std::vector<std::string> fehlend;
        for (const auto& [id, eintrag] : a)
            if (!b.contains(id))
                fehlend.push_back(id);
        return fehlend;
    }

    static inline std::map<std::string, TEintrag> frisch, vorlage, englisch;
};

// Known texts from different markers must turn up, which also shows that the fresh template is not
// empty.
TEST_F(Katalog, ExtractionFindsTextsOfEveryMarker) {
    for (const char* text : {"Sie müssen zunächst eine Maschine anlegen!", // _()
                             "Rundstahl",                                  // N_()
                             "Die Datei \"%s\" kann nicht gelesen werden."})
        EXPECT_TRUE(frisch.contains(text)) << text;
}

// Texts that no source has any more are left to the next scripts/update-po.sh: they do no harm.
TEST_F(Katalog, TemplateHoldsEveryTextOfTheSources) {
    // Checks one direction only, from the fresh template to the stored one.
    EXPECT_TRUE(Fehlend(frisch, vorlage).empty())
        << "texts missing from po/default.pot (run scripts/update-po.sh):"
        << Liste(Fehlend(frisch, vorlage));
}

TEST_F(Katalog, EnglishTranslatesEveryText) {
    std::vector<std::string> offen;
    for (const auto& [id, eintrag] : frisch) {
        const auto e = englisch.find(id);
        // The end check has to come first, since the other two dereference the iterator.
        if (e == englisch.end() || e->second.Uebersetzung.empty() || e->second.Fuzzy)
            offen.push_back(id);
    }
    EXPECT_TRUE(offen.empty()) << "untranslated or fuzzy in po/en.po:" << Liste(offen);
}

// The code fills placeholders in order and joins texts with their blanks and line breaks.
TEST_F(Katalog, EnglishKeepsPlaceholdersLineBreaksAndOuterBlanks) {
    // Matches a percent sign, optional digits and points, then a letter, such as %s or %5.2f.
    const std::regex platzhalter(R"(%[0-9.]*[a-zA-Z])");
    // Reduces a text to what a translation must preserve: its placeholders in order, its line
    // breaks, the position of the first non-blank and the distance from the last non-blank to the
    // end. " %d mm " gives "%d|1|2"; without the trailing blank the last number would be 1.
    const auto form = [&](const std::string& text) {
        std::string f;
        for (std::sregex_iterator i(text.begin(), text.end(), platzhalter), ende; i != ende; ++i)
            f += i->str();
        for (const char c : text)
            if (c == '\n' || c == '\r')
                f += c;
        const auto erstes = text.find_first_not_of(' ');
        const auto letztes = text.find_last_not_of(' ');
        // A text without any non-blank has no last position, so its full length is used.
        return f + "|" + std::to_string(erstes) + "|" +
               std::to_string(text.size() - (letztes == std::string::npos ? 0 : letztes));
    };
    for (const auto& [id, eintrag] : englisch) {
        // Entries still untranslated are left to the test above.
        if (!eintrag.Uebersetzung.empty()) {
            EXPECT_EQ(form(eintrag.Uebersetzung), form(id)) << id << " -> " << eintrag.Uebersetzung;
        }
    }
}

TEST(PoDatei, ReadsContinuationsEscapesFlagsAndSkipsObsoleteEntries) {
    const auto datei = std::filesystem::path(testing::TempDir()) /
                       ("kavozr-lesetest-" + std::to_string(getpid()) + ".po");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(datei)
        << "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
           "#: a.cpp\n#, c-format\nmsgid \"\"\n\"Zeile %d\\r\\n\"\n\"mit \\\"Zitat\\\"\"\n"
           "msgstr \"Line %d\\r\\nwith \\\"quote\\\"\"\n\n"
           "#, fuzzy, c-format\nmsgid \"Alt\"\nmsgstr \"Old\"\n\n"
           "msgid \"Leer\"\nmsgstr \"\"\n\n"
           "#~ msgid \"Weg\"\n#~ msgstr \"Gone\"\n";
    const auto eintraege = LesePoDatei(datei);
    std::filesystem::remove(datei);

    // The header and the obsolete entry do not count, which leaves three of five.
    ASSERT_EQ(eintraege.size(), 3u);
    const auto& zitat = eintraege.at("Zeile %d\r\nmit \"Zitat\"");
    EXPECT_EQ(zitat.Uebersetzung, "Line %d\r\nwith \"quote\"");
    EXPECT_FALSE(zitat.Fuzzy);
    EXPECT_TRUE(eintraege.at("Alt").Fuzzy);
    EXPECT_EQ(eintraege.at("Leer").Uebersetzung, "");
    EXPECT_FALSE(eintraege.at("Leer").Fuzzy);
}

} // namespace
} // namespace kavozr::po
