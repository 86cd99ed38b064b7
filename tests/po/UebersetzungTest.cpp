#include "base/Texte.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace kavozr {
namespace {

// The language comes from the environment, as in the programs; the compiled catalogue lies in
// "locale" beside the programs of the build.
void Sprache(const char* language) {
    setenv("LANGUAGE", language, 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    BindeKatalog(KAVOZR_BINARY_DIR "/bin");
}

TEST(Uebersetzung, EnglishEnvironmentGetsTheEnglishCatalogue) {
    Sprache("en");
    const struct {
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {"Sie müssen zunächst eine Maschine anlegen!", "You must add a machine first!"},
        {"Die Datei \"%s\" kann nicht gelesen werden.", "The file \"%s\" cannot be read."},
        {"Doppel-T-Träger", "I-beam"},
        {"", ""}, // not the catalogue's header
    };
    for (const auto& f : faelle)
        EXPECT_STREQ(_(f.deutsch), f.englisch);
}

TEST(Uebersetzung, LanguageWithoutCatalogueKeepsTheGermanText) {
    Sprache("de");
    EXPECT_STREQ(_("Sie müssen zunächst eine Maschine anlegen!"),
                 "Sie müssen zunächst eine Maschine anlegen!");
    unsetenv("LANGUAGE");
}

} // namespace
} // namespace kavozr
