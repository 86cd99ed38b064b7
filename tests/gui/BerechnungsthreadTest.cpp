#include "results/Berechnungsthread.h"

#include "Testauftrag.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavozr {
namespace {

struct Berechnungsthread : ::testing::Test {
    std::unique_ptr<TAuftrag> a =
        test::VorbereiteterAuftrag({{6000, 10}}, {{1500, 6}, {1200, 4}, {800, 5}});
    QObject empfaenger;
    std::vector<std::string> ablauf;

    void starte(TBerechnungsthread& thread) {
        a->bakt = std::make_unique<TBearbeitung>(a.get());
        a->b_istneustart = true;
        thread.start();
    }
};

// The notifications arrive on the receiver's thread, in order, while the run waits: the best
// plan can be copied in DisplayBewertung.
TEST_F(Berechnungsthread, NotifiesTheReceiverThreadInOrder) {
    TBerechnungsthread thread(*a, 2000);
    EXPECT_EQ(thread.objectName(), "Berechnung");
    QEventLoop schleife;
    const auto merke = [&](const char* name) {
        return [&, name] {
            EXPECT_EQ(QThread::currentThread(), empfaenger.thread());
            ablauf.push_back(name);
        };
    };
    std::unique_ptr<TBearbeitung> kopie;
    thread.Verbinde(
        &empfaenger, merke("started"),
        [&] {
            ablauf.push_back("best");
            ASSERT_NE(a->bopt, nullptr);
            kopie = TBearbeitung::CreateCopy(*a->bopt, true, false);
        },
        merke("error"),
        [&] {
            merke("stopped")();
            schleife.quit();
        });
    starte(thread);
    schleife.exec();
    thread.wait();

    ASSERT_GE(ablauf.size(), 3u);
    EXPECT_EQ(ablauf.front(), "started");
    EXPECT_EQ(ablauf.back(), "stopped");
    for (std::size_t i = 1; i + 1 < ablauf.size(); ++i)
        EXPECT_EQ(ablauf[i], "best");
    ASSERT_NE(kopie, nullptr);
    EXPECT_TRUE(kopie->tot_komplett);
    EXPECT_EQ(a->bakt, nullptr);
}

// A receiver that stops listening while the run waits for it releases the run, so its
// thread can wait for the end without a deadlock; nothing reaches it any more.
TEST_F(Berechnungsthread, SeparatedReceiverCanWaitForTheEnd) {
    TBerechnungsthread thread(*a, 2000);
    thread.Verbinde(
        &empfaenger, [&] { ablauf.push_back("started"); }, [&] { ablauf.push_back("best"); },
        [&] { ablauf.push_back("error"); }, [&] { ablauf.push_back("stopped"); });
    starte(thread);
    // No event loop runs here, so the run blocks in its first notification at the latest.
    a->b_Terminated = true;
    thread.Trenne(&empfaenger);
    thread.wait();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ablauf.empty());
    EXPECT_TRUE(thread.isFinished());
}

} // namespace
} // namespace kavozr
