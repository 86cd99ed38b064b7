// Random small orders solved exactly in the test: every bar pattern the layout accepts, every
// way of using the bars on hand. The bound of a run must lie at or below that optimum, every
// plan at or above it, and a plan said to be optimal must be it.

#include "lpstage/LPStufe.h"

#include "engine/Auftragsvorbereitung.h"
#include "engine/Berechnungslauf.h"
#include "engine/Optimierung.h"
#include "engine/Stab.h"
#include "lpstage/Untergrenze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kavozr {
namespace {

// The least consumption of all complete plans, usable and physical stock length, among all
// plans and among those the priority rule accepts.
struct TOptimum {
    std::optional<int64_t> nutzbar, physisch, nutzbarPrio, physischPrio;
};

// Coverage of the demand as one number: pieces of each finished length, counted up to what
// is ordered, in mixed radix. A pattern with no more pieces than ordered is one too.
class TExakt {
public:
    explicit TExakt(TAuftrag& job) : job(job) {
        for (int k = 1; k <= job.anzfixl; ++k) {
            stelle.push_back(zustaende);
            zustaende *= job.fixORGanzahlen[k] + 1;
        }
        summe.resize(zustaende * zustaende);
        for (int64_t z = 0; z < zustaende; ++z)
            for (int64_t w = 0; w < zustaende; ++w)
                for (int k = 1; k <= job.anzfixl; ++k)
                    summe[z * zustaende + w] +=
                        std::min(job.fixORGanzahlen[k], Stueck(z, k) + Stueck(w, k)) *
                        stelle[k - 1];
        for (int h = 1; h <= job.anzprodl; ++h)
            mitStaeben.push_back(MitStaeben(h));
    }

    TOptimum Loese() {
        std::vector<bool> start(zustaende, false);
        start[0] = true;
        std::vector<int32_t> staebe(job.anzprodl + 1, 0);
        Verwende(1, start, staebe);
        return optimum;
    }

    // Every pattern the layout accepts on stock length h, pieces up to the demand.
    std::vector<int64_t> Muster(int h) const {
        std::vector<int64_t> muster;
        for (int64_t w = 1; w < zustaende; ++w) {
            TStab stab(&job, h, job.prodlaenge[h]);
            for (int k = 1; k <= job.anzfixl; ++k)
                stab.fl_anz[k] = Stueck(w, k);
            stab.BerechneOptimalRest(false);
            if (stab.hl_rest >= 0)
                muster.push_back(w);
        }
        return muster;
    }

    int32_t Stueck(int64_t z, int k) const {
        return static_cast<int32_t>(z / stelle[k - 1] % (job.fixORGanzahlen[k] + 1));
    }

private:
    int64_t Plus(int64_t z, int64_t w) const { return summe[z * zustaende + w]; }

    // The coverages n bars of stock length h reach, for n up to the bars on hand.
    std::vector<std::vector<bool>> MitStaeben(int h) const {
        const std::vector<int64_t> muster = Muster(h);
        std::vector<std::vector<bool>> mit(1, std::vector<bool>(zustaende, false));
        mit[0][0] = true;
        for (int n = 1; n <= job.prodORGanzahlen[h]; ++n) {
            std::vector<bool> neu(zustaende, false);
            for (int64_t z = 0; z < zustaende; ++z)
                if (mit.back()[z])
                    for (const int64_t w : muster)
                        neu[Plus(z, w)] = true;
            mit.push_back(std::move(neu));
        }
        return mit;
    }

    void Verwende(int h, const std::vector<bool>& erreicht, std::vector<int32_t>& staebe) {
        if (h > job.anzprodl) {
            if (erreicht[zustaende - 1])
                NimmPlan(staebe);
            return;
        }
        for (int n = 0; n <= job.prodORGanzahlen[h]; ++n) {
            std::vector<bool> neu(zustaende, false);
            for (int64_t z = 0; z < zustaende; ++z)
                if (erreicht[z])
                    for (int64_t w = 0; w < zustaende; ++w)
                        if (mitStaeben[h - 1][n][w])
                            neu[Plus(z, w)] = true;
            staebe[h] = n;
            Verwende(h + 1, neu, staebe);
        }
    }

    // The priority rule of a plan that uses staebe[h] bars of each stock length.
    bool PrioErfuellt(const std::vector<int32_t>& staebe) const {
        bool prioUebrig = false, andereBenutzt = false;
        for (int h = 1; h <= job.anzprodl; ++h) {
            const int32_t uebrig = job.prodORGanzahlen[h] - staebe[h];
            prioUebrig = prioUebrig || (job.prodprioritaeten[h] && uebrig > 0);
            andereBenutzt = andereBenutzt ||
                            (!job.prodprioritaeten[h] && staebe[h] > 0 && uebrig != staebe[h]);
        }
        return !(prioUebrig && andereBenutzt);
    }

    void NimmPlan(const std::vector<int32_t>& staebe) {
        int64_t nutzbar = 0, physisch = 0;
        for (int h = 1; h <= job.anzprodl; ++h) {
            nutzbar += int64_t{staebe[h]} * job.prodlaenge[h];
            physisch += int64_t{staebe[h]} * job.prodOrglaenge[h];
        }
        const auto kleiner = [](std::optional<int64_t>& bisher, int64_t wert) {
            bisher = std::min(bisher.value_or(wert), wert);
        };
        kleiner(optimum.nutzbar, nutzbar);
        kleiner(optimum.physisch, physisch);
        if (PrioErfuellt(staebe)) {
            kleiner(optimum.nutzbarPrio, nutzbar);
            kleiner(optimum.physischPrio, physisch);
        }
    }

    TAuftrag& job;
    std::vector<int64_t> stelle;
    int64_t zustaende = 1;
    std::vector<int64_t> summe; // coverage z plus w, at z * zustaende + w
    std::vector<std::vector<std::vector<bool>>> mitStaeben;
    TOptimum optimum;
};

// A random small order: 1 to 3 finished lengths of 1 to 3 pieces, 1 to 4 stock rows of 1 to
// 3 bars (some of them priority stock, every fifth order with a row repeated), random kerf, trim, clamping remnant and tolerance,
// square or miter cuts on one of three profiles.
void ZufallsAuftrag(unsigned saat, TAuftrag& job) {
    std::mt19937 zufall(saat);
    const auto zahl = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    const auto eines = [&zahl](std::initializer_list<long double> werte) {
        return *(werte.begin() + zahl(0, static_cast<int>(werte.size()) - 1));
    };
    job.ber_Einheit = "mm";
    job.ber_skb = eines({0, 3, 4.5});
    job.ber_asl = eines({0, 5});
    job.ber_rsl = eines({0, 30});
    job.ber_toleranz = eines({0, 2});
    job.ber_usegehrung = zahl(0, 1) == 1;
    const Profilart profile[] = {Profilart::Vierkantrohr, Profilart::UProfil, Profilart::Winkel};
    job.profil_nr = profile[zahl(0, 2)];
    job.ber_defaultanordnung = zahl(0, 1) ? Anordnungscode::Liegend : Anordnungscode::Stehend;
    job.abm[1] = zahl(20, 80);
    job.abm[2] = zahl(20, 80);
    job.masch_minwinkel = zahl(0, 1) ? -60 : -90;
    job.masch_maxwinkel = -job.masch_minwinkel;
    for (int j = zahl(1, 4); j > 0; --j) {
        TLagerLaenge l;
        l.laenge = zahl(8, 30) * 100 + eines({0, 50});
        l.anzahl = zahl(1, 3);
        l.prio = zahl(0, 3) == 0;
        job.source_hsl.push_back(l);
    }
    // A row entered twice is one stock length of both rows' bars; a plan maps back to it.
    if (saat % 5 == 0)
        job.source_hsl.push_back(job.source_hsl.front());
    for (int j = zahl(1, 3); j > 0; --j) {
        Tfixlaenge f;
        f.laenge = zahl(250, 1400) + eines({0, 0.5});
        f.anzahl = zahl(1, 3);
        if (job.ber_usegehrung) {
            f.winkel1 = eines({0, 15, 30, 45, -30, -45});
            f.winkel2 = eines({0, 15, 30, 45, -30, -45});
        }
        job.source_fixl[1].push_back(f);
    }
    job.ber_singlecutmatbreite = job.abm[1];
    FillArrays(job, true);
    job.ber_kbisitemindex = zahl(0, job.anzfixl - 1);
    job.ber_ablageplaetze = job.anzfixl - 1;
}

// A whole run of the random order of saat, with the LP stage or the classic search alone.
std::unique_ptr<TAuftrag> Lauf(unsigned saat, bool mitStufe) {
    auto job = std::make_unique<TAuftrag>();
    ZufallsAuftrag(saat, *job);
    job->bakt = std::make_unique<TBearbeitung>(job.get());
    job->b_istneustart = true;
    TLPStufe stufe;
    TBerechnungslauf(*job, 2000, {}, mitStufe ? &stufe : nullptr).Execute();
    return job;
}

int64_t Physisch(const TAuftrag& job, const TBearbeitung& plan) {
    int64_t summe = 0;
    for (const auto& stab : plan.Staebe)
        summe += int64_t{stab->hl_maxanz} * job.prodOrglaenge[stab->hl_idx];
    return summe;
}

struct TZaehler {
    int faelle = 0, gehrung = 0, loesbar = 0, grenzen = 0, unterOptimum = 0, optimal = 0;
    int kombiniertBesser = 0;
};

// Without a time limit the combined run ends with a plan no worse than the classic run's by
// the comparison rules, remnants included, and keeps the priority rule where that one does.
void PruefeKombiniertNichtHinten(const TAuftrag& kombiniert, const TAuftrag& klassisch,
                                 const std::string& fall, TZaehler& zaehler) {
    if (!klassisch.bopt)
        return;
    ASSERT_NE(kombiniert.bopt, nullptr) << fall;
    const bool prioKlassisch = klassisch.bopt->CheckHLPrio();
    const bool prioKombiniert = kombiniert.bopt->CheckHLPrio();
    EXPECT_TRUE(prioKombiniert || !prioKlassisch) << fall;
    if (prioKombiniert == prioKlassisch) {
        EXPECT_FALSE(IstBessererPlan(*klassisch.bopt, kombiniert.bopt.get())) << fall;
        zaehler.kombiniertBesser += IstBessererPlan(*kombiniert.bopt, klassisch.bopt.get());
    }
}

// The best plan of a finished run against the exact optimum, and what the run claims of it.
void PruefePlan(const TAuftrag& job, const TOptimum& opt, const std::string& fall,
                TZaehler& zaehler) {
    if (!job.bopt || !job.bopt->tot_komplett)
        return;
    const TBearbeitung& plan = *job.bopt;
    for (int h = 1; h <= job.anzprodl; ++h)
        ASSERT_GE(plan.hl_rest[h], 0) << fall;
    for (const auto& stab : plan.Staebe)
        ASSERT_GE(stab->hl_rest, 0) << fall;
    ASSERT_TRUE(opt.nutzbar) << fall;
    // A plan the priority rule refuses is measured against all plans.
    const bool prio = plan.CheckHLPrio();
    EXPECT_GE(plan.tot_hlmm, *(prio ? opt.nutzbarPrio : opt.nutzbar)) << fall;
    EXPECT_GE(Physisch(job, plan), *(prio ? opt.physischPrio : opt.physisch)) << fall;
    if (IstBewiesenOptimal(job, plan, UntergrenzeLagerlaenge(job))) {
        EXPECT_EQ(Physisch(job, plan), *opt.physisch) << fall;
        ++zaehler.optimal;
    }
    if (ErreichtUntergrenze(job, plan)) {
        EXPECT_EQ(plan.tot_hlmm, *opt.nutzbar) << fall;
    }
}

TEST(ExaktesOptimum, BoundLiesBelowAndPlansAboveTheOptimumOfRandomSmallOrders) {
    TZaehler z;
    for (unsigned saat = 1; z.faelle < 300; ++saat) {
        TAuftrag vorlage;
        try {
            ZufallsAuftrag(saat, vorlage);
        } catch (const EMeldung&) {
            continue; // angles that leave a piece no length on one edge
        }
        ++z.faelle;
        const std::string fall = "order " + std::to_string(saat);
        z.gehrung += vorlage.ber_usegehrung;
        TExakt exakt(vorlage);
        const TOptimum opt = exakt.Loese();

        // Every pattern the layout accepts holds no more than the least lengths allow.
        for (int h = 1; h <= vorlage.anzprodl; ++h)
            for (const int64_t muster : exakt.Muster(h)) {
                int64_t summe = 0;
                for (int k = 1; k <= vorlage.anzfixl; ++k)
                    summe += int64_t{exakt.Stueck(muster, k)} * KleinsterFussabdruck(vorlage, k);
                ASSERT_LE(summe, vorlage.prodlaenge[h]) << fall << ", stock " << h;
            }

        const auto kombiniert = Lauf(saat, true);
        const auto klassisch = Lauf(saat, false);
        if (opt.nutzbar) {
            ++z.loesbar;
            if (kombiniert->untergrenze >= 0) {
                ++z.grenzen;
                EXPECT_LE(kombiniert->untergrenze, *opt.nutzbar) << fall;
                EXPECT_LE(UntergrenzeLagerlaenge(*kombiniert), *opt.physisch) << fall;
                z.unterOptimum += UntergrenzeLagerlaenge(*kombiniert) < *opt.physisch;
            }
        }
        PruefePlan(*kombiniert, opt, fall + ", combined", z);
        PruefePlan(*klassisch, opt, fall + ", classic", z);
        PruefeKombiniertNichtHinten(*kombiniert, *klassisch, fall, z);
    }
    // The orders mix what they should, and every check above had cases to check.
    EXPECT_GT(z.gehrung, 100);
    EXPECT_GT(z.loesbar, 200);
    EXPECT_GT(z.grenzen, 150);
    EXPECT_GT(z.unterOptimum, 10);
    EXPECT_GT(z.optimal, 100);
    EXPECT_GT(z.kombiniertBesser, 0);
}

} // namespace
} // namespace kavozr
