// A run without a time limit ends by itself once its plan meets the bound, however long the
// classic search would still go on.

#include "lpstage/LPStufe.h"

#include "engine/Auftragsvorbereitung.h"
#include "engine/Berechnungslauf.h"

#include <gtest/gtest.h>

#include <random>

namespace kavozr {
namespace {

// 150 finished lengths from 150 to 2500 mm, 640 pieces, against 400 bars of 6000 mm, kerf 3: the
// classic search's quick pass alone takes many minutes on it.
void GrosserAuftrag(TAuftrag& job) {
    std::mt19937 zufall(640);
    const auto zahl = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    job.ber_Einheit = "mm";
    job.ber_skb = 3;
    job.profil_nr = Profilart::Rundstahl;
    job.ber_defaultanordnung = Anordnungscode::Liegend;
    job.abm[1] = 40;
    job.masch_minwinkel = -90;
    job.masch_maxwinkel = 90;
    TLagerLaenge lager;
    lager.laenge = 6000;
    lager.anzahl = 400;
    job.source_hsl = {lager};
    std::vector<int> anzahlen(150, 1);
    for (int stueck = 150; stueck < 640; ++stueck)
        ++anzahlen[static_cast<size_t>(zahl(0, 149))];
    for (const int anzahl : anzahlen) {
        Tfixlaenge f;
        f.laenge = zahl(150, 2500);
        f.anzahl = anzahl;
        job.source_fixl[1].push_back(f);
    }
    FillArrays(job, true);
    job.ber_kbisitemindex = job.anzfixl - 1;
    job.ber_ablageplaetze = job.anzfixl - 1;
}

TEST(Laufende, RunWithoutLimitEndsOnceItsPlanMeetsTheBound) {
    TAuftrag job;
    GrosserAuftrag(job);
    job.bakt = std::make_unique<TBearbeitung>(&job);
    job.b_istneustart = true;
    TLPStufe stufe;
    TBerechnungslauf(job, 20000, {}, &stufe).Execute();
    ASSERT_NE(job.bopt, nullptr);
    EXPECT_TRUE(job.bopt->tot_komplett);
    EXPECT_TRUE(ErreichtUntergrenze(job, *job.bopt));
    EXPECT_EQ(job.herkunft_bopt, Planherkunft::LP);
}

} // namespace
} // namespace kavozr
