#include "engine/Auftragsvorbereitung.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Hundertstel.h"
#include "base/KurzeZahl.h"
#include "base/Rundung.h"
#include "base/Texte.h"
#include "engine/Stab.h"
#include "geometry/Schnittschema.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace kavozr {

namespace {

constexpr long double Bogenmass = std::numbers::pi_v<long double> / 180.0L;

[[noreturn]] void melde(const char* format, const std::string& wert) {
    throw EMeldung(format, {wert});
}

void setzeZurueck(TAuftrag& job, bool NeuStart) {
    for (auto* feld :
         {&job.prodlaenge, &job.prodOrglaenge, &job.prodanzahlen, &job.fixlaengen,
          &job.fixaddwinkel1, &job.fixaddwinkel2, &job.fixaddskbwinkel1, &job.fixaddskbwinkel2,
          &job.fixLaengenAusFlaeche, &job.fixOrglaengen, &job.fixanzahlen, &job.fixOrgDBRefs})
        feld->fill(0);
    job.prodprioritaeten.fill(false);
    job.fixOrgIDS.fill(std::string());
    if (NeuStart)
        for (auto* feld :
             {&job.fixORGanzahlen, &job.prodORGanzahlen, &job.fixorigin, &job.fixorigin_idx})
            feld->fill(0);
    job.cutkurz = 0;
    job.anzprodl = 0;
}

// The settings every usable bar length is cut by. Below 0 one would lengthen the bar.
void pruefeAbzuege(const TAuftrag& job) {
    const std::pair<long double, const char*> abzuege[] = {
        {job.ber_asl, N_("Anschnittlänge")},
        {job.ber_rsl, N_("Restspannlänge")},
        {job.ber_skb, N_("Schnittkanalbreite")},
        {job.ber_toleranz, N_("+ Toleranz Fixlängen")}};
    for (const auto& [abzug, name] : abzuege)
        if (!AbzugZulaessig(abzug))
            throw EMeldung(N_("Die Angabe \"%s\" liegt außerhalb der zulässigen Grenzen."),
                           {_(name)});
}

void lagerlaengen(TAuftrag& job, bool NeuStart) {
    pruefeAbzuege(job);
    // A trim cut costs one kerf. The deductions are validated to two decimals, so their sum is
    // cut to whole hundredths without losing one to binary rounding.
    const long double extra = std::fabs(job.ber_asl) >= 0.00001L ? job.ber_skb : 0.0L;
    const Hundertstel abzug =
        HundertstelAbgeschnitten(job.ber_asl + job.ber_rsl + extra + job.ber_toleranz);
    int nummer = 0;
    for (TLagerLaenge& e : job.source_hsl) {
        ++nummer;
        if (!LaengeZulaessig(e.laenge) || !AnzahlZulaessig(e.anzahl))
            melde(N_("Fehler bei der Angabe der %d. Lagerlänge"), std::to_string(nummer));
        const Hundertstel c = HundertstelGerundet(e.laenge);
        int k = 1;
        while (k <= job.anzprodl &&
               (job.prodOrglaenge[k] != c || job.prodprioritaeten[k] != e.prio))
            ++k;
        const bool neu = k > job.anzprodl;
        if (neu && k > MaxIt)
            melde(N_("Die Anzahl der Lagerlängen ist auf maximal %d begrenzt!"),
                  std::to_string(MaxIt));
        if (NeuStart)
            job.prodORGanzahlen[k] += e.anzahl;
        job.prodanzahlen[k] += e.anzahl;
        e.hl_idx = k;
        e.hl_idx_cnt_rest = e.anzahl;
        if (neu) {
            job.prodOrglaenge[k] = c;
            job.prodprioritaeten[k] = e.prio;
            job.prodlaenge[k] = c - abzug;
            job.cutkurz = std::max(job.cutkurz, RundeInt(job.prodlaenge[k] * 0.02L));
            job.anzprodl += 1;
        }
    }
}

[[noreturn]] void keinFertigteil(const TAuftrag& job, int i) {
    melde(N_("Die Fixlänge %s ergibt durch die Winkel kein gültiges Fertigteil."),
          KurzeZahl(InMillimeter(job.fixOrglaengen[i])));
}

void winkelzuschlaege(TAuftrag& job, int i, const Tfixlaenge& e, long double W) {
    // Steep angles on a wide profile give offsets no bar holds; they are refused before they
    // are summed.
    const auto versatz = [&](long double mm) {
        const std::optional<Hundertstel> h = HundertstelGerundetImBereich(mm, MaxLaenge);
        if (!h)
            keinFertigteil(job, i);
        return *h;
    };
    job.fixaddwinkel1[i] = versatz(std::tan(e.winkel1 * Bogenmass) * W);
    job.fixaddwinkel2[i] = versatz(std::tan(e.winkel2 * Bogenmass) * W);
    if (job.ber_skb != 0) {
        const auto schnittzuschlag = [&](long double w) {
            return versatz(job.ber_skb / std::cos(std::fabs(w) * Bogenmass) - job.ber_skb);
        };
        job.fixaddskbwinkel1[i] = schnittzuschlag(e.winkel1);
        job.fixaddskbwinkel2[i] = schnittzuschlag(e.winkel2);
    }
    job.fixLaengenAusFlaeche[i] +=
        RundeInt(job.fixaddwinkel2[i] / 2.0L - job.fixaddwinkel1[i] / 2.0L);
    if (job.fixOrglaengen[i] - job.fixaddwinkel1[i] + job.fixaddwinkel2[i] < 0.0001L)
        keinFertigteil(job, i);
}

// The angles of a piece: none along the bar, and with miter a free angle in the saw's range,
// as the order's reader checks it (a schema's angles the layout may turn into the range).
void pruefeWinkel(const TAuftrag& job, const Tfixlaenge& e) {
    for (const long double w : {e.winkel1, e.winkel2}) {
        const bool zulaessig = job.ber_usegehrung && e.schnittschema.empty()
                                   ? WinkelFuerSaege(w, job.masch_minwinkel, job.masch_maxwinkel)
                                   : WinkelZulaessig(w);
        if (!zulaessig)
            melde(N_("Der Winkel %n der Fixlänge ist für die Maschine nicht zulässig."),
                  KurzeZahl(w));
    }
}

void fixlaengen(TAuftrag& job, bool NeuStart) {
    job.anzfixl = 0;
    TMischCursor cursor{};
    const long double W =
        GetSingleCutMatBreite(job.profil_nr, job.ber_defaultanordnung, job.abm[1], job.abm[2]);
    const Hundertstel schnittkanal = HundertstelAbgeschnitten(job.ber_skb);
    for (TFixlaengenEintrag f = NextFixlaenge(job, cursor); f.anzahl != 0;
         f = NextFixlaenge(job, cursor)) {
        if (job.anzfixl == MaxFixlaengen)
            melde(N_("Die Anzahl der Fixlängen ist auf maximal %d begrenzt!"),
                  std::to_string(MaxFixlaengen));
        const int i = job.anzfixl + 1;
        if (!LaengeZulaessig(f.laenge) || !AnzahlZulaessig(f.anzahl))
            melde(N_("Fehler bei der Angabe der %d. Fixlänge"), std::to_string(i));
        const Hundertstel laenge = HundertstelGerundet(f.laenge);
        job.anzfixl = i;
        if (NeuStart)
            job.fixORGanzahlen[i] = f.anzahl;
        job.fixanzahlen[i] = f.anzahl;
        job.fixorigin[i] = f.gruppe;
        job.fixorigin_idx[i] = f.position;
        job.fixOrglaengen[i] = laenge;
        job.fixLaengenAusFlaeche[i] = laenge;
        pruefeWinkel(job, *f.eintrag);
        if (job.ber_usegehrung)
            winkelzuschlaege(job, i, *f.eintrag, W);
        job.fixOrgIDS[i] = f.eintrag->id;
        job.fixOrgDBRefs[i] = f.eintrag->dbref;
        job.fixlaengen[i] = schnittkanal + laenge; // one kerf per piece
        // What the piece takes from a bar: the checks above keep it above 0, and the LP stage
        // divides by it, so no job passes without.
        if (Fussabdruck(job, i) <= 0)
            keinFertigteil(job, i);
    }
}

// Raises cutkurz until at most 14 finished lengths are longer than it.
void schwelle(TAuftrag& job) {
    for (;;) {
        int laengere = 0;
        int32_t kuerzeste = 0;
        for (int i = 1; i <= job.anzfixl; ++i)
            if (job.fixOrglaengen[i] > job.cutkurz) {
                if (laengere == 0 || job.fixOrglaengen[i] < kuerzeste)
                    kuerzeste = job.fixOrglaengen[i];
                ++laengere;
            }
        if (laengere < 15)
            return;
        job.cutkurz = kuerzeste;
    }
}

} // namespace

TFixlaengenEintrag NextFixlaenge(const TAuftrag& job, TMischCursor& cursor) {
    // Groups past cntfixorigins hold stale entries of hidden grids; a job that never set it
    // counts all three.
    const int gruppen = job.cntfixorigins >= 1 && job.cntfixorigins <= 3 ? job.cntfixorigins : 3;
    std::array<const Tfixlaenge*, 4> wartend{};
    for (int g = 1; g <= gruppen; ++g) {
        const AFixLaengen& liste = job.source_fixl[g];
        if (cursor[g] < static_cast<int>(liste.size()))
            wartend[g] = &liste[cursor[g]];
    }
    const auto anzahl = [&](int g) { return wartend[g] ? wartend[g]->anzahl : 0; };
    const auto laenge = [&](int g) { return wartend[g] ? wartend[g]->laenge : 0.0L; };
    int g = 1;
    if (anzahl(1) == 0 || (anzahl(2) != 0 && laenge(2) > laenge(1)))
        g = 2;
    if (anzahl(g) == 0 || (anzahl(3) != 0 && laenge(3) > laenge(g)))
        g = 3;
    if (anzahl(g) == 0)
        return {};
    TFixlaengenEintrag e{anzahl(g), laenge(g), g, cursor[g], wartend[g]};
    ++cursor[g];
    return e;
}

void FillArrays(TAuftrag& job, bool NeuStart) {
    setzeZurueck(job, NeuStart);
    lagerlaengen(job, NeuStart);
    fixlaengen(job, NeuStart);
    schwelle(job);
}

} // namespace kavozr
