/*
 * Tests how the run control takes over an order and fills its selection boxes. InitData comes
 * first, because FillKBisBox builds its lists from the order handed over and the change handlers
 * write the chosen indexes back into that order. The depth box is independent of this and is
 * tested without an order.
 */
#include "results/Laufsteuerung.h"

#include "Ergebnisrahmen.h"
#include "base/Fehler.h"

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

TEST(Laufsteuerung, InitDataTakesTheJobAndPreparesIt) {
    struct Fall {
        std::string abez, maschine;
        QString caption;
    };
    // The machine name is joined on with a hyphen, which is dropped when the name is empty.
    const Fall faelle[] = {
        {"Auftrag 1", "Säge 3", "Auftrag 1-Säge 3"},
        {"Auftrag 2", "", "Auftrag 2"},
    };
    for (const Fall& f : faelle) {
        auto a = Auftrag({{6000, 5}}, {{1500, 6, "A1"}, {800, 2, "A2"}});
        a->ber_abez = f.abez;
        a->masch_bez = f.maschine;
        TLaufsteuerung lauf;
        // The control gets a plain pointer while the test keeps ownership, so the order has to
        // live as long as the control uses it.
        lauf.InitData(a.get(), true);
        EXPECT_EQ(lauf.GetAuftrag(), a.get());
        EXPECT_EQ(Laufname(*a), f.caption);
        EXPECT_EQ(a->anzprodl, 1);
        EXPECT_EQ(a->anzfixl, 2);
        EXPECT_EQ(a->fixORGanzahlen[1], 6);
    }
}

TEST(Laufsteuerung, InitDataPassesOnTheRefusalOfThePreparation) {
    auto a = Auftrag({{6000, 5}}, {{30, 1, "A1", 45, 0}}, true);
    TLaufsteuerung lauf;
    EXPECT_THROW(lauf.InitData(a.get(), true), EMeldung);
}

TEST(Laufsteuerung, FillKBisBox) {
    const QStringList drei{"nur 1 Fixl. pro LL", "nur 2 Fixl. pro LL", "nur nach optimalem Rest"};
    const QStringList eine{"nur nach optimalem Rest"};
    auto a3 = Auftrag({{6000, 5}}, {{1500, 1, "A"}, {800, 1, "B"}, {700, 1, "C"}});
    auto a1 = Auftrag({{6000, 5}}, {{1500, 1, "A"}});
    TLaufsteuerung lauf;
    lauf.InitData(a3.get(), true);
    // False selects the last entry of both boxes, true keeps the present selection. For three
    // finished lengths the first box has two "nur ... Fixl." entries and the remnant entry, so the
    // last index is 2.
    lauf.FillKBisBox(false);
    EXPECT_EQ(lauf.CB_KBIS.Items, drei);
    EXPECT_EQ(lauf.cb_ablageplaetze.Items, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(lauf.CB_KBIS.ItemIndex, 2);
    EXPECT_EQ(lauf.cb_ablageplaetze.ItemIndex, 2);
    EXPECT_EQ(a3->ber_kbisitemindex, 2);

    lauf.CB_KBISChange(1);
    lauf.cb_ablageplaetzeChange(0);
    EXPECT_EQ(a3->ber_kbisitemindex, 1);
    EXPECT_EQ(a3->ber_ablageplaetze, 0);
    lauf.FillKBisBox(true);
    EXPECT_EQ(lauf.CB_KBIS.ItemIndex, 1);
    EXPECT_EQ(lauf.cb_ablageplaetze.ItemIndex, 0);
    EXPECT_EQ(a3->ber_kbisitemindex, 1);

    // A kept selection the smaller job does not have becomes none.
    lauf.InitData(a1.get(), true);
    // Index 1 does not exist in a list of one entry and turns into -1, while tray index 0 is still
    // valid and stays.
    lauf.FillKBisBox(true);
    EXPECT_EQ(lauf.CB_KBIS.Items, eine);
    EXPECT_EQ(lauf.cb_ablageplaetze.Items, QStringList{"1"});
    EXPECT_EQ(lauf.CB_KBIS.ItemIndex, -1);
    EXPECT_EQ(lauf.cb_ablageplaetze.ItemIndex, 0);
    lauf.FillKBisBox(false);
    EXPECT_EQ(lauf.CB_KBIS.ItemIndex, 0);
}

TEST(Laufsteuerung, GetRechentiefeFromTheDepthBox) {
    // No selection (-1) gives the same depth as the first two entries.
    const std::pair<int, int> faelle[] = {
        {-1, 2000}, {0, 2000}, {1, 2000}, {2, 20000}, {3, 100000}};
    TLaufsteuerung lauf;
    for (const auto& [index, tiefe] : faelle) {
        lauf.cb_rechentiefe.ItemIndex = index;
        EXPECT_EQ(lauf.GetRechentiefe(), tiefe) << index;
    }
}

} // namespace
} // namespace kavozr::test
