/*
 * Tests the status line of an optimization run at two levels. Laufstatustext is a plain function
 * of its arguments and is checked with fixed values from a table. TLaufstatus keeps the state of a
 * run between calls, so it is driven through begin, improvements, end and forgetting, with its
 * text read before and after.
 */
#include "results/Laufstatus.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

TEST(Laufstatus, SaysWhatRunsAndHowTheRunEnded) {
    const QString stabe = QString::fromUtf8("2 Stäbe");
    // Times are in milliseconds and are cut to whole seconds, not rounded: 61999 reads 1:01. A bar
    // count of -1 means that there is no plan yet. An empty TLaufstand adds no suffix to the line.
    const struct {
        bool laeuft;
        int staebe;
        int64_t laufzeit, seitVerbesserung;
        int verbesserungen;
        TLaufstand stand;
        const char* text;
    } faelle[] = {
        {true, -1, 4200, 4200, 0, {}, "Optimierung läuft – noch kein Plan, 0:04"},
        {true,
         12,
         75000,
         61999,
         3,
         {},
         "Optimierung läuft – bester Plan: 12 Stäbe, seit 1:01 keine "
         "Verbesserung"},
        {false, 12, 605000, 0, 7, {}, "Fertig nach 10:05 – 7 Verbesserungen"},
        {true,
         -1,
         300,
         300,
         0,
         {Laufschritt::Schnellplan, Stufenverzicht::Keiner, {}},
         "Optimierung läuft – noch kein Plan, 0:00 – erster Plan wird erstellt"},
        {true,
         12,
         1500,
         1000,
         1,
         {Laufschritt::Stufe, Stufenverzicht::Keiner, {}},
         "Optimierung läuft – bester Plan: 12 Stäbe, seit 0:01 keine Verbesserung – LP-Stufe "
         "rechnet"},
        {true,
         12,
         9000,
         2000,
         2,
         {Laufschritt::Klassisch, Stufenverzicht::Keiner, stabe},
         "Optimierung läuft – bester Plan: 12 Stäbe, seit 0:02 keine Verbesserung – klassische "
         "Suche rechnet, Abstand zur Untergrenze 2 Stäbe"},
        {true,
         12,
         9000,
         2000,
         2,
         {Laufschritt::Klassisch, Stufenverzicht::Groesse, {}},
         "Optimierung läuft – bester Plan: 12 Stäbe, seit 0:02 keine Verbesserung – klassische "
         "Suche rechnet, LP-Stufe ausgelassen: Auftrag zu groß"},
        {true,
         -1,
         2000,
         2000,
         0,
         {Laufschritt::Klassisch, Stufenverzicht::Zeit, {}},
         "Optimierung läuft – noch kein Plan, 0:02 – klassische Suche rechnet, LP-Stufe "
         "ausgelassen: Zeit reicht nicht"},
        // The finished text stays as it is.
        {false,
         12,
         605000,
         0,
         7,
         {Laufschritt::Klassisch, Stufenverzicht::Zeit, stabe},
         "Fertig nach 10:05 – 7 Verbesserungen"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Laufstatustext(f.laeuft, f.staebe, f.laufzeit, f.seitVerbesserung,
                                 f.verbesserungen, f.stand),
                  QString::fromUtf8(f.text));
}

// The elapsed time is real, so only the start "0:0" is compared, which holds for any run below ten
// seconds. Vergiss has to clear the finished text as well as the count.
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
