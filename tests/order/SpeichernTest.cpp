#include "base/qt/Speichern.h"

#include "base/Fehler.h"
#include "base/qt/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace kavozr {
namespace {

QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

// While it lives, no file of this process grows beyond `bytes`: the write past it fails as on
// a full disk, the kernel having taken only what fits.
class TVolleFestplatte {
public:
    explicit TVolleFestplatte(rlim_t bytes) {
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FVorher);
        rlimit grenze = FVorher;
        grenze.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~TVolleFestplatte() {
        setrlimit(RLIMIT_FSIZE, &FVorher);
        std::signal(SIGXFSZ, FSignal);
    }
    TVolleFestplatte(const TVolleFestplatte&) = delete;
    TVolleFestplatte& operator=(const TVolleFestplatte&) = delete;

private:
    rlimit FVorher{};
    void (*FSignal)(int) = nullptr;
};

TEST(SpeichereDatei, ReplacesTheFileWhole) {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath("a.txt");
    EXPECT_EQ(SpeichereDatei(pfad, "alt"), std::nullopt);
    EXPECT_EQ(SpeichereDatei(pfad, "neu und länger"), std::nullopt);
    EXPECT_EQ(Inhalt(pfad), "neu und länger");
    EXPECT_NE(SpeichereDatei(tmp.filePath("fehlt/a.txt"), "x"), std::nullopt);
}

TEST(SpeichereDatei, AWriteThatFailsOnAFullDiskKeepsTheOldFileAndSaysSo) {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath("a.txt");
    ASSERT_EQ(SpeichereDatei(pfad, "alt"), std::nullopt);
    const QByteArray gross(1000, 'x'); // below QFile's buffer: only the last flush fails
    {
        TVolleFestplatte voll(100);
        EXPECT_NE(SpeichereDatei(pfad, gross), std::nullopt);
        EXPECT_THROW(SchreibeTextdatei(pfad, {QString::fromLatin1(gross)}), EFehlschlag);
    }
    EXPECT_EQ(Inhalt(pfad), "alt");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"a.txt"}); // no leftovers
}

} // namespace
} // namespace kavozr
