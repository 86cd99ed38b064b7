/*
 * Covers the text layer under the file readers: taking tokens off a string, splitting text into
 * lines and fields, and converting between files and Unicode. The file tests compare raw bytes as
 * well as the decoded text, so an error made alike in writing and reading cannot cancel itself
 * out.
 */
#include "base/qt/Textdatei.h"
#include "base/qt/Textzeilen.h"

#include "base/Token.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kavozr {
namespace {

TEST(NextToken, TakesTheFrontFieldAndLeavesTheRest) {
    struct Fall {
        const char *quelle, *trenner, *token, *rest;
    };
    // Exactly one separator is removed per call, so "  45" gives an empty token and leaves " 45".
    // A text without a separator is taken whole and leaves nothing.
    const Fall faelle[] = {
        {"WSW 30 15", " ", "WSW", "30 15"}, {"30", " ", "30", ""},    {"", " ", "", ""},
        {"  45", " ", "", " 45"},           {"a\tb", "\t", "a", "b"}, {"a\t", "\t", "a", ""},
        {"a--b--c", "--", "a", "b--c"},
    };
    for (const Fall& f : faelle) {
        std::string quelle = f.quelle;
        EXPECT_EQ(NextToken(quelle, f.trenner), f.token) << f.quelle;
        EXPECT_EQ(quelle, f.rest) << f.quelle;
    }
}

TEST(Textzeilen, SplitsAtEveryKindOfLineBreak) {
    EXPECT_EQ(ZerlegeInZeilen("a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
    // A break at the end closes the last line and does not open another, while an empty line in
    // the middle is kept.
    EXPECT_EQ(ZerlegeInZeilen("a\r\n\r\nb\r\n"), QStringList({"a", "", "b"}));
    EXPECT_EQ(ZerlegeInZeilen("\n"), QStringList({""}));
    EXPECT_TRUE(ZerlegeInZeilen("").isEmpty());
}

TEST(Textzeilen, FieldsArePaddedAndCut) {
    EXPECT_EQ(Felder("10\t6000", "\t", 3), QStringList({"10", "6000", ""}));
    EXPECT_EQ(Felder("1\t2\t3\t4", "\t", 3), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Felder("\t\tA", "\t", 3), QStringList({"", "", "A"}));
}

TEST(Textdatei, WritesWindows1252WithCrLfAndReadsItBack) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("a.kza");
    // The euro sign and the quotes exist in Windows-1252; the snowman does not and is written as a
    // question mark, so it does not survive the round trip.
    const QStringList zeilen{"Größe €5 „x“", "", "Ende ☃"};
    SchreibeTextdatei(pfad, zeilen);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The literal is split because a hex escape takes in every hex digit that follows: "\xDF"
    // directly before "e" would be read as one number.
    EXPECT_EQ(datei.readAll(), QByteArray("Gr\xF6\xDF"
                                          "e \x80"
                                          "5 \x84x\x93\r\n\r\nEnde ?\r\n"));
    EXPECT_EQ(LeseTextdatei(pfad), QStringList({"Größe €5 „x“", "", "Ende ?"}));
}

TEST(Textdatei, HonoursByteOrderMarks) {
    EXPECT_EQ(DekodiereText("\xEF\xBB\xBFGr\xC3\xB6\xC3\x9F"
                            "e"),
              "Größe");
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end.
    EXPECT_EQ(DekodiereText(QByteArray("\xFF\xFEG\0r\0\xF6\0", 8)), "Grö");
    EXPECT_EQ(DekodiereText(QByteArray("\xFE\xFF\0G\0r\0\xF6", 8)), "Grö");
    // Without a mark the bytes count as Windows-1252: 0x9F is Ÿ, and 0x81, which has no character
    // there, becomes U+0081 instead of being lost.
    EXPECT_EQ(DekodiereText("\xF6\x81\x9F"), QString::fromUtf8("ö\xC2\x81Ÿ"));
}

TEST(Textdatei, ReportsFilesThatCannotBeReadOrWritten) {
    QTemporaryDir ordner;
    EXPECT_THROW(LeseTextdatei(ordner.filePath("fehlt.kza")), std::runtime_error);
    // The folder "nicht" does not exist, and writing does not create it.
    EXPECT_THROW(SchreibeTextdatei(ordner.filePath("nicht/da.kza"), {"x"}), std::runtime_error);
}

} // namespace
} // namespace kavozr
