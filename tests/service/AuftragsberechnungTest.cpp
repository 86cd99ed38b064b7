// The order's workflow without a window: the run on the computation thread as the window and
// the service start it, and the expert search, which needs no thread.

#include "results/Auftragsberechnung.h"

#include "Saege.h"

#include "engine/Bearbeitung.h"
#include "base/qt/Textdatei.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kavozr;

namespace {

const QString Regal = QStringLiteral(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza");

using test::Saege;

struct Auftragsberechnung : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(r.LadeDatei(Regal).isEmpty());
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
    ASSERT_TRUE(synchron.LadeDatei(Regal).isEmpty());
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

} // namespace
