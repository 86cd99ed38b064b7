#include "service/DirectoryWatch.h"

#include "base/Fehler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kavozr;

namespace {

// Runs the event loop for a while and counts OnChange signals.
class Zaehler {
public:
    explicit Zaehler(TDirectoryWatch& w) {
        QObject::connect(&w, &TDirectoryWatch::OnChange, [this] { ++anzahl; });
    }
    void warte(int ms) {
        QDeadlineTimer ende(ms);
        while (!ende.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    void warteAufErstes(int maxMs) {
        QDeadlineTimer ende(maxMs);
        while (anzahl == 0 && !ende.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    int anzahl = 0;
};

void schreibe(const QString& pfad) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(DirectoryWatch, BurstOfTenFilesGivesOneChange) {
    QTemporaryDir basis;
    QDir(basis.path()).mkdir("ein");
    QDir(basis.path()).mkdir("vorrat");
    for (int i = 0; i < 10; ++i)
        schreibe(basis.path() + QString("/vorrat/%1.kza").arg(i));

    TDirectoryWatch w;
    Zaehler z(w);
    w.setDirectory(basis.path() + "/ein");
    w.setActive(true);
    for (int i = 0; i < 10; ++i)
        QFile::rename(basis.path() + QString("/vorrat/%1.kza").arg(i),
                      basis.path() + QString("/ein/%1.kza").arg(i));
    z.warteAufErstes(5000);
    z.warte(300);
    EXPECT_EQ(z.anzahl, 1);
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
    QDir(basis.path()).mkdir("unter");
    TDirectoryWatch w;
    Zaehler z(w);
    w.setDirectory(basis.path());
    w.setWatchSubDirs(true); // inactive: only stored
    EXPECT_FALSE(w.Active());
    w.setWatchSubDirs(false);
    w.setActive(true);

    schreibe(basis.path() + "/unter/a.kza");
    z.warte(300);
    EXPECT_EQ(z.anzahl, 0);

    w.setWatchSubDirs(true); // active: restarts with sub-folders
    EXPECT_TRUE(w.Active());
    schreibe(basis.path() + "/unter/b.kza");
    z.warteAufErstes(5000);
    EXPECT_EQ(z.anzahl, 1);
}

TEST(DirectoryWatch, NewFolderIsHandedToTheRunningWorker) {
    QTemporaryDir a, b;
    TDirectoryWatch w;
    Zaehler z(w);
    w.setDirectory(a.path());
    w.setActive(true);
    w.setDirectory(b.path());
    z.warte(100); // let the worker reopen on the new folder
    schreibe(a.path() + "/alt.kza");
    z.warte(200);
    EXPECT_EQ(z.anzahl, 0);
    schreibe(b.path() + "/neu.kza");
    z.warteAufErstes(5000);
    EXPECT_EQ(z.anzahl, 1);
}
