#include "service/DirectoryWatch.h"

#include "base/Fehler.h"
#include "service/WatchThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <memory>
#include <set>
#include <string>

using namespace kavozr;

namespace {

// Runs the event loop and counts OnChange signals.
class Zaehler {
public:
    explicit Zaehler(TDirectoryWatch& w) {
        QObject::connect(&w, &TDirectoryWatch::OnChange, [this] { ++anzahl; });
    }
    // False when a minute passes without it.
    bool warteAuf(int n) {
        QTimer wecker; // wakes the wait now and then to look at the clock
        wecker.start(100);
        QDeadlineTimer ende(60000);
        while (anzahl < n && !ende.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return anzahl >= n;
    }
    int anzahl = 0;
};

void schreibe(const QString& pfad) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

ino_t inode(const QString& ordner) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(ordner).constData(), &info), 0);
    return info.st_ino;
}

// The folders that this process's inotify instances watch, by inode, as the kernel lists them:
// no event can come from a folder that is not among them, however long one waits.
std::multiset<ino_t> BeobachteteOrdner() {
    std::multiset<ino_t> ordner;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code fehler;
        if (std::filesystem::read_symlink(fd.path(), fehler) != "anon_inode:inotify")
            continue;
        std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
        for (std::string zeile; std::getline(info, zeile);)
            if (zeile.starts_with("inotify ")) {
                const auto pos = zeile.find(" ino:");
                ordner.insert(std::stoull(zeile.substr(pos + 5), nullptr, 16));
            }
    }
    return ordner;
}

// Waits until the kernel lists exactly these folders as watched; false after a minute.
bool WarteAufBeobachtete(const std::multiset<ino_t>& erwartet) {
    QDeadlineTimer ende(60000);
    while (BeobachteteOrdner() != erwartet && !ende.hasExpired())
        QThread::msleep(10);
    return BeobachteteOrdner() == erwartet;
}

// The worker's notifier, which holds the worker at each call until the test lets it go on:
// whatever the folder does meanwhile waits for the worker's next read, however slow the test.
class Halteplatz {
public:
    void melde() {
        std::unique_lock lock(mutex);
        const int nummer = ++angekommen;
        bedingung.notify_all();
        bedingung.wait(lock, [&] { return offen || freigegeben >= nummer; });
    }
    // False when the worker has not called n times within a minute.
    bool warteAuf(int n) {
        std::unique_lock lock(mutex);
        return bedingung.wait_for(lock, std::chrono::minutes(1), [&] { return angekommen >= n; });
    }
    void gibFrei() {
        const std::lock_guard lock(mutex);
        freigegeben = angekommen;
        bedingung.notify_all();
    }
    // No call is held any more.
    void oeffne() {
        const std::lock_guard lock(mutex);
        offen = true;
        bedingung.notify_all();
    }
    int anzahl() {
        const std::lock_guard lock(mutex);
        return angekommen;
    }

private:
    std::mutex mutex;
    std::condition_variable bedingung;
    int angekommen = 0, freigegeben = 0;
    bool offen = false;
};

} // namespace

TEST(DirectoryWatch, BurstOfTenFilesGivesOneChange) {
    QTemporaryDir basis;
    const QString ein = basis.path() + "/ein/", vorrat = basis.path() + "/vorrat/";
    ASSERT_TRUE(QDir().mkpath(ein) && QDir().mkpath(vorrat));
    const auto bringe = [&](const QString& name) {
        return QFile::rename(vorrat + name, ein + name); // one event each
    };
    for (const QString name : {"erster.kza", "danach.kza"})
        schreibe(vorrat + name);
    for (int i = 0; i < 10; ++i)
        schreibe(vorrat + QString("%1.kza").arg(i));
    Halteplatz halt;
    {
        TWatchThread worker([&halt] { halt.melde(); }, ein.toStdString(), false,
                            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                IN_CLOSE_WRITE);
        // Leaves no call held, so that the worker can end however the test does.
        const std::unique_ptr<Halteplatz, void (*)(Halteplatz*)> oeffnen(
            &halt, [](Halteplatz* h) { h->oeffne(); });
        ASSERT_TRUE(bringe("erster.kza"));
        ASSERT_TRUE(halt.warteAuf(1));
        // The worker held there cannot split the ten into bursts, however slow this is.
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(bringe(QString("%1.kza").arg(i)));
        halt.gibFrei();
        ASSERT_TRUE(halt.warteAuf(2));
        // A change after the ten must come; a late change of theirs would come before it.
        halt.oeffne();
        ASSERT_TRUE(bringe("danach.kza"));
        ASSERT_TRUE(halt.warteAuf(3));
    }
    EXPECT_EQ(halt.anzahl(), 3);
}

TEST(DirectoryWatch, DirectorySetterRules) {
    QTemporaryDir basis;
    TDirectoryWatch w;
    w.setDirectory(basis.path());
    EXPECT_EQ(w.Directory(), basis.path() + "/");
    w.setActive(true);
    EXPECT_TRUE(w.Active());

    w.setDirectory("");
    EXPECT_FALSE(w.Active());
    EXPECT_EQ(w.Directory(), "");

    try {
        w.setDirectory(basis.path() + "/fehlt");
        FAIL() << "missing folder accepted";
    } catch (const EMeldung& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid Directory: " + (basis.path() + "/fehlt/").toStdString());
    }
    EXPECT_EQ(w.Directory(), "");
}

TEST(DirectoryWatch, SameFolderIsNotTestedAgain) {
    QTemporaryDir basis;
    const QString ordner = basis.path() + "/weg";
    QDir().mkdir(ordner);
    TDirectoryWatch w;
    w.setDirectory(ordner);
    QDir(ordner).removeRecursively();
    EXPECT_NO_THROW(w.setDirectory(ordner + "/"));
    EXPECT_THROW(w.setActive(true), EMeldung);
    EXPECT_FALSE(w.Active());
}

TEST(DirectoryWatch, SubfoldersFollowTheSetting) {
    QTemporaryDir basis;
    const QString unter = basis.path() + "/unter";
    QDir().mkdir(unter);
    TDirectoryWatch w;
    Zaehler z(w);
    w.setDirectory(basis.path());
    w.setWatchSubDirs(true); // inactive: only stored
    EXPECT_FALSE(w.Active());
    EXPECT_TRUE(BeobachteteOrdner().empty());
    w.setWatchSubDirs(false);
    w.setActive(true);
    EXPECT_EQ(BeobachteteOrdner(), std::multiset<ino_t>{inode(basis.path())});

    w.setWatchSubDirs(true); // active: restarts with sub-folders
    EXPECT_TRUE(w.Active());
    EXPECT_EQ(BeobachteteOrdner(), (std::multiset<ino_t>{inode(basis.path()), inode(unter)}));
    schreibe(unter + "/b.kza");
    EXPECT_TRUE(z.warteAuf(1));
}

TEST(DirectoryWatch, NewFolderIsHandedToTheRunningWorker) {
    QTemporaryDir a, b;
    TDirectoryWatch w;
    Zaehler z(w);
    w.setDirectory(a.path());
    w.setActive(true);
    EXPECT_EQ(BeobachteteOrdner(), std::multiset<ino_t>{inode(a.path())});
    w.setDirectory(b.path());
    // The old folder is given up, not kept beside the new one.
    EXPECT_TRUE(WarteAufBeobachtete({inode(b.path())}));
    schreibe(b.path() + "/neu.kza");
    EXPECT_TRUE(z.warteAuf(1));
}
