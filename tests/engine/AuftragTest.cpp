/*
 * Checks the starting values of a new order and the rule by which its time limit counts as
 * exceeded. Start times are set into the past, so nothing has to wait.
 */
#include "engine/Auftrag.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

namespace kavozr {
namespace {

using namespace std::chrono_literals;

TEST(Auftrag, NeuerAuftragBietetDenMaschinenexportAn) {
    const TAuftrag a;
    EXPECT_EQ(a.masch_snr, "UNBOUND");
    EXPECT_TRUE(a.masch_exportzul);
    // The clock's zero point stands for an order that was never started; the second case below
    // relies on it.
    EXPECT_EQ(a.StartedAt, TAuftrag::Uhr::time_point{});
    EXPECT_EQ(a.anzfixl, 0);
    EXPECT_EQ(a.masch_colProcData, nullptr);
    EXPECT_EQ(a.bopt, nullptr);
}

TEST(Auftrag, CheckTimeOut) {
    struct Fall {
        const char* name;
        int32_t ber_maxopttime;
        std::optional<std::chrono::milliseconds> gestartetVor; // none: no run
        bool abgelaufen;
    };
    // Half a second on either side of the 10 second limit leaves room for a slow test run.
    const std::vector<Fall> faelle{
        {"ohneGrenzeNie", 0, 100000s, false},
        {"ohneLaufNie", 10, std::nullopt, false},
        {"innerhalbDerGrenze", 10, 9500ms, false},
        {"ueberDerGrenze", 10, 10500ms, true},
    };
    for (const Fall& fall : faelle) {
        TAuftrag a;
        a.ber_maxopttime = fall.ber_maxopttime;
        if (fall.gestartetVor)
            a.StartedAt = TAuftrag::Uhr::now() - *fall.gestartetVor;
        EXPECT_EQ(a.CheckTimeOut(), fall.abgelaufen) << fall.name;
    }
}

} // namespace
} // namespace kavozr
