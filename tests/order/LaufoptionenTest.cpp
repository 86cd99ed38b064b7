#include "order/Laufoptionen.h"

#include <gtest/gtest.h>

#include <optional>

namespace kavozr {
namespace {

// The depth names of the box, the job file and the command line, and what each searches.
TEST(Laufoptionen, DepthNamesGiveTheirCombinationDepth) {
    const struct {
        const char* name;
        std::optional<Rechentiefe> tiefe;
        int kombinationen;
    } faelle[] = {
        {"S", Rechentiefe::S, 2000}, {"M", Rechentiefe::M, 2000}, {"L", Rechentiefe::L, 20000},
        {"XL", std::nullopt, 0},     {"m", std::nullopt, 0},      {"", std::nullopt, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::optional<Rechentiefe> tiefe = RechentiefeAusText(QString::fromUtf8(f.name));
        EXPECT_EQ(tiefe, f.tiefe);
        if (tiefe) {
            EXPECT_EQ(Kombinationstiefe(*tiefe), f.kombinationen);
            EXPECT_EQ(Rechentiefen.value(RechentiefeIndex(*tiefe)), f.name);
        }
    }
    EXPECT_EQ(TLaufoptionen().Tiefe, Rechentiefe::M);
}

TEST(Laufoptionen, BoxIndexesBeyondTheItemsCountAsM) {
    for (const int index : {-1, 4, 7})
        EXPECT_EQ(RechentiefeAusIndex(index), Rechentiefe::M) << index;
    EXPECT_EQ(Kombinationstiefe(RechentiefeAusIndex(3)), 100000);
}

// Lengths per bar and trays become the items of the boxes; none selects the last.
TEST(Laufoptionen, PatternLimitsSelectTheBoxItems) {
    const struct {
        std::optional<int32_t> proStab, faecher;
        int32_t kbis, ablage;
    } faelle[] = {
        {std::nullopt, std::nullopt, 4, 4},
        {1, 1, 0, 0},
        {3, 5, 2, 4},
    };
    for (const auto& f : faelle) {
        TAuftrag job;
        job.anzfixl = 5;
        TLaufoptionen optionen;
        optionen.FixlProStab = f.proStab;
        optionen.Ablagefaecher = f.faecher;
        SetzeMustergrenzen(optionen, job);
        EXPECT_EQ(job.ber_kbisitemindex, f.kbis);
        EXPECT_EQ(job.ber_ablageplaetze, f.ablage);
    }
}

} // namespace
} // namespace kavozr
