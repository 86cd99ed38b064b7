// The order's workflow without a window: the run on the computation thread as the window and
// the service start it, and the expert search, which needs no thread.

#include "results/Auftragsberechnung.h"

#include "Saege.h"

#include "engine/Bearbeitung.h"
#include "base/Fehler.h"
#include "geometry/Kollisionspruefung.h"
#include "base/qt/Textdatei.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace kavozr;

namespace {

const QString Regal = QStringLiteral(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza");

using test::Saege;

struct Auftragsberechnung : testing::Test {
    void SetUp() override {
        ASSERT_NO_THROW(r.LadeDatei(Regal));
        r.Berechnung(Saege(), 0, 0);
        r.SetzeRechentiefe(1);
        const auto merke = [this](const char* name) {
            return [this, name] { ablauf << QString(name) + (r.Laeuft() ? "+" : "-"); };
        };
        QObject::connect(&r, &TAuftragsberechnung::Startet, merke("startet"));
        QObject::connect(&r, &TAuftragsberechnung::Gestartet, merke("gestartet"));
        QObject::connect(&r, &TAuftragsberechnung::NeuerBesterPlan, merke("best"));
        QObject::connect(&r, &TAuftragsberechnung::Fehler, merke("fehler"));
        QObject::connect(&r, &TAuftragsberechnung::Beendet, merke("beendet"));
    }

    QStringList CSV(TAuftragsberechnung& rechner) const {
        const QString pfad = tmp.filePath("plan.csv");
        EXPECT_EQ(rechner.CheckCanSaveCSVMaschine(), QString());
        rechner.SaveCSVMaschine(pfad);
        return LeseTextdatei(pfad);
    }

    QTemporaryDir tmp;
    TAuftragsberechnung r;
    QStringList ablauf; // each notification with "+" while Laeuft, "-" after
};

// "Optimieren" returns at once; the notifications come on this thread in their order, and
// until the stopped one every start is turned away and the CSV refused. The plan is the one
// the same run finds on the caller's thread.
TEST_F(Auftragsberechnung, RunOnTheComputationThreadIsTheRunOnTheCallersThread) {
    QEventLoop schleife;
    QObject::connect(&r, &TAuftragsberechnung::Beendet, &schleife, &QEventLoop::quit,
                     Qt::QueuedConnection);
    r.Optimiere();
    ASSERT_TRUE(r.Laeuft());
    const auto* thread = r.LaufenderThread();
    ASSERT_NE(thread, nullptr);
    r.Optimiere();
    r.Neustart();
    r.RestNeuRechnen();
    EXPECT_EQ(r.LaufenderThread(), thread);
    EXPECT_EQ(r.CheckCanSaveCSVMaschine(), "Die Berechnung läuft noch.");
    QTimer::singleShot(60000, &schleife, [&] { schleife.exit(1); }); // only against a hang
    ASSERT_EQ(schleife.exec(), 0);
    EXPECT_FALSE(r.Laeuft());
    EXPECT_EQ(r.LaufenderThread(), nullptr);

    ASSERT_GE(ablauf.size(), 4);
    EXPECT_EQ(ablauf.mid(0, 2), (QStringList{"startet+", "gestartet+"}));
    EXPECT_EQ(ablauf.last(), "beendet-");
    for (const QString& mitte : ablauf.mid(2, ablauf.size() - 3))
        EXPECT_EQ(mitte, "best+");

    TAuftragsberechnung synchron;
    ASSERT_NO_THROW(synchron.LadeDatei(Regal));
    synchron.Berechnung(Saege(), 0, 0);
    synchron.StarteBerechnung(1);
    EXPECT_EQ(CSV(r), CSV(synchron));
}

// In expert mode "Kombi. berechnen" shows the candidates of one search at once, and
// "Rest neu rechnen" without typed bars does the same; no computation runs.
TEST_F(Auftragsberechnung, ExpertSearchShowsCandidatesWithoutARun) {
    r.SetzeExpertenmodus(true);
    for (const bool rest : {false, true}) {
        SCOPED_TRACE(rest ? "remainder" : "restart");
        r.Auftrag()->bdisplay.reset();
        rest ? r.RestNeuRechnen() : r.Neustart();
        EXPECT_TRUE(ablauf.isEmpty()) << ablauf.join(' ').toStdString();
        const TBearbeitung* plan = r.Auftrag()->bdisplay.get();
        ASSERT_NE(plan, nullptr);
        EXPECT_TRUE(plan->Staebe.empty());
        EXPECT_FALSE(plan->hl_opt.empty());
    }
}

// A saw whose collision test fails: every run ends in the computation error.
struct TDefekteSaege : TKollisionspruefung {
    bool CalcCollision(long double, long double, long double) override {
        throw std::runtime_error("CF5 fehlt");
    }
};

// The error raised on the computation thread reaches the owner as the message with its id
// and the inner text; on the caller's thread the same error is thrown at the run's end.
TEST_F(Auftragsberechnung, ComputationErrorReachesTheOwnerAsMessage) {
    TDefekteSaege saege;
    r.Auftrag()->masch_colProcData = &saege;
    std::optional<EMeldung> fehler;
    QObject::connect(&r, &TAuftragsberechnung::Fehler, [&](const EMeldung& e) { fehler = e; });
    QEventLoop schleife;
    QObject::connect(&r, &TAuftragsberechnung::Beendet, &schleife, &QEventLoop::quit,
                     Qt::QueuedConnection);
    r.Neustart();
    QTimer::singleShot(60000, &schleife, [&] { schleife.exit(1); }); // only against a hang
    ASSERT_EQ(schleife.exec(), 0);
    EXPECT_EQ(ablauf, (QStringList{"startet+", "gestartet+", "fehler+", "beendet-"}));
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Id(), "Es ist ein Fehler bei der Berechnung aufgetreten:");
    EXPECT_EQ(fehler->Anhang(), "\r\n\r\nCF5 fehlt");
    EXPECT_STREQ(fehler->what(),
                 "Es ist ein Fehler bei der Berechnung aufgetreten:\r\n\r\nCF5 fehlt");

    r.Auftrag()->bdisplay.reset();
    try {
        r.StarteBerechnung(1);
        ADD_FAILURE() << "no error";
    } catch (const EMeldung& e) {
        EXPECT_STREQ(e.what(), fehler->what());
    }
    try {
        r.SaveCSVMaschine(tmp.filePath("plan.csv"));
        ADD_FAILURE() << "no refusal";
    } catch (const EMeldung& e) {
        EXPECT_EQ(e.Id(), "Die Berechnung lieferte keine Lösung.");
    }
    EXPECT_FALSE(QFile::exists(tmp.filePath("plan.csv")));
}

} // namespace
