/*
 * The tests check how a cutting plan becomes a stock booking: bars taken out per stock length, and
 * remnants put back in. The fixture fills one order, each test adds bar patterns to a plan tied to
 * that order, and the booking is compared as a whole. Lengths in order, plan and booking are
 * hundredths of a millimetre, while ber_rsl and ber_waisttostock are whole millimetres.
 */
#include "results/Planbuchung.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

class Planbuchung : public testing::Test {
protected:
    void SetUp() override {
        a.anzprodl = 2;
        a.prodOrglaenge[1] = 600000;
        a.prodOrglaenge[2] = 300000;
        a.prodprioritaeten[2] = true;
        a.ber_rsl = 30;
        a.ber_waisttostock = 500;
        a.ber_abez = "Gestell";
        a.profil_nr = Profilart::Vierkantrohr;
        a.abm = {0, 40, 30, 2.5L, 0};
    }

    void Muster(int hl_idx, int32_t staebe, Hundertstel rest) {
        auto stab = std::make_unique<TStab>(&a, hl_idx, a.prodOrglaenge[hl_idx]);
        stab->hl_maxanz = staebe;
        stab->hl_rest = rest;
        plan.Staebe.push_back(std::move(stab));
    }

    TAuftrag a;
    TBearbeitung plan{&a};
};

TEST_F(Planbuchung, StaebeJeLagerlaengeUndResteAbDerSchwelle) {
    Muster(1, 3, 47000); // 470 + 30 mm clamping remnant: exactly the threshold, goes in
    Muster(1, 2, 46999); // a hundredth below it: waste
    Muster(2, 4, 47000);
    Muster(2, 1, -1); // not laid out: no remnant, but the bar is used
    Muster(1, 0, 90000);
    // Inside a test body the bare name means the fixture class, so the function needs its
    // namespace.
    const TLagerbuchung b = kavozr::Planbuchung(a, plan, "2026-12-16");
    EXPECT_EQ(b.Profil, (TLagerprofil{4, {40, 30, 2.5L, 0}}));
    EXPECT_EQ(b.Auftrag, "Gestell");
    EXPECT_EQ(b.Datum, "2026-12-16");
    // Patterns of one length add up, 4 + 1 and 3 + 2 + 0, with the priority length first.
    EXPECT_EQ(b.Entnahmen,
              (std::vector<TLagerentnahme>{{300000, 5, true}, {600000, 5, false}}));
    EXPECT_EQ(b.Reste, (std::vector<TLagerzugang>{{50000, 7}}));
    EXPECT_EQ(Buchungstext(b, TZahlenformat(QLocale::c())),
              "Entnommen: 5 × 3000 mm (Prio)\nEntnommen: 5 × 6000 mm\nRest ins Lager: 7 × 500 mm");
}

TEST_F(Planbuchung, OhneSchwelleGehtJederRestUeberNullZurueck) {
    a.ber_waisttostock = 0;
    a.ber_rsl = 0;
    Muster(1, 1, 0);
    Muster(1, 2, 1);
    Muster(2, 1, 250000);
    const TLagerbuchung b = kavozr::Planbuchung(a, plan, "2026-12-16");
    // A remnant of 0 is left out, while one of 0.01 mm is booked.
    EXPECT_EQ(b.Reste, (std::vector<TLagerzugang>{{250000, 1}, {1, 2}}));
}

} // namespace
} // namespace kavozr
