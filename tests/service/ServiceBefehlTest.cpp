// The service as a process, kavozr-cli service and kavozr -SERVICE without a display: start
// refusals, answers and the end through a signal.

#include "GrosserAuftrag.h"
#include "base/qt/Textdatei.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace kavozr;
using kavozr::test::GrosserAuftrag;

namespace {

const QString Cli = QStringLiteral(KAVOZR_BINARY_DIR "/bin/kavozr-cli");
const QString Fensterprogramm = QStringLiteral(KAVOZR_BINARY_DIR "/bin/kavozr");

// Gives each test its own temporary folder with settings, database and both order folders below
// it. One QProcess serves for successive programs, so a run must have ended before the next one
// starts.
class ServiceBefehl : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(Cli)) << "kavozr-cli belongs to the same build";
        // Only the input folder is made here; the output folder comes into being with the answers.
        ASSERT_TRUE(QDir().mkpath(ein));
        // The user's registry (depth box) and folders stay out of it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", tmp.path() + "/config");
        env.insert("XDG_DATA_HOME", tmp.path() + "/data");
        prozess.setProcessEnvironment(env);
    }

    // Blocks until the program has ended, because the exit code means nothing before that. Its
    // error output stays readable from prozess until the next start.
    int Fuehreaus(const QStringList& args) {
        prozess.start(Cli, args);
        EXPECT_TRUE(prozess.waitForFinished(60000));
        return prozess.exitCode();
    }

    // Returns once the process exists, not once it serves. A test must wait for a file before it
    // relies on the service having done something.
    void StarteService() {
        prozess.start(Cli, {"service", "--ini", ini, "--db", db});
        ASSERT_TRUE(prozess.waitForStarted());
    }

    // Waits at most a minute for the file to appear.
    static bool Erscheint(const QString& datei) {
        QDeadlineTimer ende(60000);
        while (!QFile::exists(datei) && !ende.hasExpired())
            QThread::msleep(20);
        // Looks once more after the loop, so that a file that came during the last pause still
        // counts.
        return QFile::exists(datei);
    }

    // Without a handler the signal would end the process as a CrashExit. NormalExit with code 0
    // therefore shows that the service caught it and shut down in order.
    void Beende() {
        prozess.terminate(); // SIGTERM
        ASSERT_TRUE(prozess.waitForFinished(60000));
        EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    }

    // The paths below are initialised from tmp, so it has to stay declared first. The process
    // comes last and is destroyed first, before its folder is removed.
    QTemporaryDir tmp;
    const QString ein = tmp.path() + "/ein";
    const QString aus = tmp.path() + "/aus";
    const QString ini = tmp.path() + "/kavozr.ini";
    const QString db = tmp.path() + "/k.sdb";
    QProcess prozess;
};

TEST_F(ServiceBefehl, SignalStopsTheRunningOrderWhichTheNextStartAnswers) {
    ASSERT_EQ(Fuehreaus({"machine", "add", "--db", db, "--name", "Säge", "--kerf", "3", "--clamp",
                         "30", "--angle-from", "-60", "--angle-to", "60"}),
              0);
    SchreibeTextdatei(ini, {"[Service]", "InputDir=" + ein, "OutputDir=" + aus});
    SchreibeTextdatei(ein + "/Gross 1.kza", GrosserAuftrag());

    StarteService();
    // The order lies in the work folder from the moment it is taken up, so the signal falls into
    // its handling and not into the time before.
    ASSERT_TRUE(Erscheint(ein + "/.in-Arbeit/Gross 1.kza"));
    Beende();
    EXPECT_FALSE(QFile::exists(aus + "/Gross 1.csv"));
    EXPECT_TRUE(QFile::exists(ein + "/.in-Arbeit/Gross 1.kza"));

    // One improvement round is quick; the time limit bounds it where the build is slow (the
    // sanitizers) or the machine busy.
    SchreibeTextdatei(ini, {"[Service]", "InputDir=" + ein, "OutputDir=" + aus, "MaxIterations=1",
                            "MaxTime=20"});
    StarteService();
    ASSERT_TRUE(Erscheint(aus + "/Gross 1.csv"));
    Beende();
    EXPECT_EQ(LeseTextdatei(aus + "/Gross 1.csv").value(0), "Gross;UNBOUND");
    EXPECT_FALSE(QFile::exists(ein + "/.in-Arbeit/Gross 1.kza"));
}

// The variable KAVOZR_TEST_ABSTURZ_BEI names the order whose computation is to crash. The first
// start dies of it; the second must answer that order with an error, set it aside and go on to the
// other.
TEST_F(ServiceBefehl, AnOrderWhoseComputationCrashesIsAnsweredAfterTheRestartAndTheNextServed) {
    ASSERT_EQ(Fuehreaus({"machine", "add", "--db", db, "--name", "Säge", "--kerf", "3", "--clamp",
                         "30", "--angle-from", "-60", "--angle-to", "60"}),
              0);
    SchreibeTextdatei(ini, {"[Service]", "InputDir=" + ein, "OutputDir=" + aus});
    const QString beispiel = QStringLiteral(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza");
    for (const QString name : {"A Absturz.kza", "B Gut.kza"})
        ASSERT_TRUE(QFile::copy(beispiel, ein + "/" + name));
    // Starts from the environment set in SetUp, so that the XDG folders stay redirected.
    QProcessEnvironment env = prozess.processEnvironment();
    env.insert("KAVOZR_TEST_ABSTURZ_BEI", "A Absturz.kza");
    prozess.setProcessEnvironment(env);
    // No core file for a crash on purpose.
    prozess.setChildProcessModifier([] {
        // Runs in the child between fork and exec: the limit binds the service alone, and only
        // async-signal-safe calls are allowed here.
        const rlimit keine{0, 0};
        ::setrlimit(RLIMIT_CORE, &keine);
    });

    StarteService();
    ASSERT_TRUE(prozess.waitForFinished(60000));
    ASSERT_EQ(prozess.exitStatus(), QProcess::CrashExit);
    // "A Absturz" comes before "B Gut" in name order, so the crash happens while the second order
    // still lies untouched in the input folder.
    EXPECT_TRUE(QFile::exists(ein + "/B Gut.kza"));

    // Still set: the crashing order is not computed again.
    StarteService();
    ASSERT_TRUE(Erscheint(aus + "/B Gut.csv"));
    Beende();
    EXPECT_EQ(LeseTextdatei(aus + "/A Absturz.err"),
              (QStringList{"Die Berechnung dieses Auftrags hat das Programm beendet.",
                           "Der Auftrag liegt jetzt im Ordner \"" + ein +
                               "/.Absturz\" und wird nicht noch einmal berechnet."}));
    // The order set aside keeps its content, so that it can still be examined.
    EXPECT_EQ(LeseTextdatei(ein + "/.Absturz/A Absturz.kza"), LeseTextdatei(beispiel));
    // Hidden files count too, so no mark of the crashed computation may stay behind either.
    EXPECT_TRUE(QDir(ein + "/.in-Arbeit").entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(ein).entryList({"*.kza"}, QDir::Files).isEmpty());
}

// A wrong command line ends with 2 and the usage text, settings that lack a folder with 1 and a
// log line bearing date and time.
TEST_F(ServiceBefehl, RefusedStarts) {
    EXPECT_EQ(Fuehreaus({"service", "--ini"}), 2);
    EXPECT_TRUE(prozess.readAllStandardError().startsWith("usage: kavozr-cli service"));

    SchreibeTextdatei(ini, {"[Service]", "InputDir=" + ein});
    EXPECT_EQ(Fuehreaus({"service", "--ini", ini, "--db", db}), 1);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d Parameter der "
                                   "Ini-Datei fehlen. Servicemode kann nicht gestartet werden.\\n$")
                    .match(QString::fromUtf8(prozess.readAllStandardError()))
                    .hasMatch());
}

TEST_F(ServiceBefehl, WindowProgramWithoutDisplayServesAlone) {
    if (!QFile::exists(Fensterprogramm))
        GTEST_SKIP() << "built without the window";
    // The window's own settings file and database below XDG_DATA_HOME.
    const QString eigen = tmp.path() + "/data/KavoZR";
    const QString eigeneDb = eigen + "/DB/kavozr.sdb";
    ASSERT_EQ(Fuehreaus({"machine", "add", "--db", eigeneDb, "--name", "Säge", "--kerf", "3",
                         "--clamp", "30", "--angle-from", "-60", "--angle-to", "60"}),
              0);
    SchreibeTextdatei(eigen + "/kavozr.ini", {"[Service]", "InputDir=" + ein, "OutputDir=" + aus});
    const QString beispiel = QStringLiteral(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza");
    // The same order computed by the command line program on the same database gives the CSV that
    // the window program's answer is compared with.
    ASSERT_EQ(Fuehreaus({"compute", beispiel, "--db", eigeneDb, "--csv", tmp.path() + "/e.csv"}),
              0);

    QProcessEnvironment env = prozess.processEnvironment();
    // Removes each variable through which Qt could find a display or be given a platform.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    prozess.setProcessEnvironment(env);
    prozess.start(Fensterprogramm, {"-Service"});
    ASSERT_TRUE(prozess.waitForStarted());
    // Copied beside the input folder first and then renamed into it, so that the service meets the
    // whole file at once and never a half-written copy.
    ASSERT_TRUE(QFile::copy(beispiel, tmp.path() + "/A 17.kza"));
    ASSERT_TRUE(QFile::rename(tmp.path() + "/A 17.kza", ein + "/A 17.kza"));
    ASSERT_TRUE(Erscheint(aus + "/A 17.csv"));
    Beende();
    EXPECT_EQ(LeseTextdatei(aus + "/A 17.csv"), LeseTextdatei(tmp.path() + "/e.csv"));
    EXPECT_TRUE(QDir(ein).entryList({"*.kza"}, QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
