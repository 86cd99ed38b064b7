#include "results/Laufstatus.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

TEST(Laufstatus, SaysWhatRunsAndHowTheRunEnded) {
    const struct {
        bool laeuft;
        int staebe;
        int64_t laufzeit, seitVerbesserung;
        int verbesserungen;
        const char* text;
    } faelle[] = {
        {true, -1, 4200, 4200, 0, "Optimierung läuft – noch kein Plan, 0:04"},
        {true, 12, 75000, 61999, 3,
         "Optimierung läuft – bester Plan: 12 Stäbe, seit 1:01 keine "
         "Verbesserung"},
        {false, 12, 605000, 0, 7, "Fertig nach 10:05 – 7 Verbesserungen"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(
            Laufstatustext(f.laeuft, f.staebe, f.laufzeit, f.seitVerbesserung, f.verbesserungen),
            QString::fromUtf8(f.text));
}

TEST(Laufstatus, ShowsNothingBeforeTheFirstRunAndAfterANewOrder) {
    TLaufstatus status;
    EXPECT_EQ(status.Text(5), "");
    status.Beginne();
    status.Verbessert();
    status.Verbessert();
    status.Beende();
    EXPECT_TRUE(status.Text(5).startsWith(QString::fromUtf8("Fertig nach 0:0")));
    EXPECT_TRUE(status.Text(5).endsWith(QString::fromUtf8("– 2 Verbesserungen")));
    status.Vergiss();
    EXPECT_EQ(status.Text(5), "");
}

} // namespace
} // namespace kavozr
