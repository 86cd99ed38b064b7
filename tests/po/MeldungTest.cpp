/*
 * Checks messages that carry a German id, their arguments and an optional appendix, and are
 * translated only when shown. The fixture switches to English and binds the built catalogue, so
 * what() gives the English text, while Text() fills whichever format it is handed.
 */
#include "base/Fehler.h"
#include "base/Texte.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace kavozr {
namespace {

// The language from the environment, the compiled catalogue beside the build's programs.
class Meldung : public testing::Test {
protected:
    void SetUp() override {
        setenv("LANGUAGE", "en", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        // Has to follow the two setenv calls, because an empty locale name makes setlocale read
        // the environment.
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
        BindeKatalog(KAVOZR_BINARY_DIR "/bin");
    }
    void TearDown() override { unsetenv("LANGUAGE"); }
};

TEST_F(Meldung, KeepsIdAndArgumentsAndIsShownInTheCurrentLanguage) {
    const EMeldung e(N_("Fehler bei der Angabe der %d. Lagerlänge"), {"3"});
    EXPECT_EQ(e.Id(), "Fehler bei der Angabe der %d. Lagerlänge");
    EXPECT_EQ(e.Argumente(), std::vector<std::string>{"3"});
    EXPECT_STREQ(e.what(), "Error in stock length no. 3");
    // Handing over the id itself as the format gives the German text, even with English active.
    EXPECT_EQ(e.Text(e.Id().c_str()), "Fehler bei der Angabe der 3. Lagerlänge");
}

TEST_F(Meldung, ArgumentsFillThePlaceholdersInTurnAndTheAppendixFollowsUntranslated) {
    // Surplus arguments are ignored, and a placeholder without an argument stays as it is.
    const struct {
        const char* format;
        std::vector<std::string> argumente;
        std::string anhang;
        std::string text;
    } faelle[] = {
        {"%s und %d", {"a", "2"}, "", "a und 2"},
        // A value holding a placeholder is not filled again; 100% is no placeholder.
        {"%s, %n zu 100%", {"%d", "7"}, "", "%d, 7 zu 100%"},
        {"ohne", {"x"}, "", "ohne"},
        {"%s fehlt", {}, "", "%s fehlt"},
        {"Datei %s:", {"a.kza"}, "\nkein Zugriff", "Datei a.kza:\nkein Zugriff"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(EMeldung(f.format, f.argumente, f.anhang).Text(f.format), f.text) << f.format;
    const EMeldung lauf(N_("Es ist ein Fehler bei der Berechnung aufgetreten:"), {}, "\r\n\r\nx");
    // Only the part before the appendix goes through the catalogue.
    EXPECT_STREQ(lauf.what(), "An error occurred during the calculation:\r\n\r\nx");
    EXPECT_EQ(lauf.Anhang(), "\r\n\r\nx");
}

} // namespace
} // namespace kavozr
