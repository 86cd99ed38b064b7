/*
 * Runs one optimisation in a forked child and hands its result, timing and peak memory to the
 * caller. The child computes the measurement and sends it through a pipe; the parent waits up to a
 * time limit, then reads it or kills the child. A run that crashes or hangs therefore ends without
 * taking the measuring process along. Two measurements can be ranked afterwards by the engine's
 * own plan comparison.
 */
#include "Messung.h"

#include "app/cli/SolveJson.h"
#include "base/Hundertstel.h"
#include "engine/Berechnungslauf.h"
#include "engine/Optimierung.h"
#include "lpstage/Untergrenze.h"
#include "results/Optimierungsart.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>

namespace kavozr::bench {

namespace {

using Uhr = std::chrono::steady_clock;

double sekundenSeit(Uhr::time_point start) {
    return std::chrono::duration<double>(Uhr::now() - start).count();
}

// Sums in hundredths of a millimetre and converts once: 3 bars of 600000 give 1800000, that is
// 18000 mm.
long double verbrauch(const TAuftrag& job, const TBearbeitung& plan) {
    long double summe = 0;
    for (const auto& s : plan.Staebe)
        summe += static_cast<long double>(s->hl_maxanz) * job.prodOrglaenge[s->hl_idx];
    return InMillimeter(summe);
}

// The run as `kavozr-cli solve` starts it, timed from the start of the run.
TMessung rechne(const QJsonObject& datei, Modus modus) {
    TAuftrag job;
    const TLaufoptionen optionen = cli::LeseSolveAuftrag(datei, job);
    job.bakt = std::make_unique<TBearbeitung>(&job);
    job.b_istneustart = true;
    const std::unique_ptr<TPlanstufe> vorstufe = Vorstufe(
        modus == Modus::Klassisch ? Optimierungsart::Klassisch : Optimierungsart::Kombiniert);
    TMessung m;
    // The callback holds this by reference; it is set just before Execute, so reading the order
    // and building the run are not timed.
    Uhr::time_point start;
    TLaufRueckmeldungen r;
    r.DisplayBewertung = [&] {
        if (!job.bopt)
            return;
        const double t = sekundenSeit(start);
        const long double v = verbrauch(job, *job.bopt);
        if (job.bopt->tot_komplett && m.ersterPlan < 0)
            m.ersterPlan = t;
        // endPlan moves only when completeness or consumption changes. With 18000 mm at 0.4 s,
        // 17500 mm at 1.2 s and 17500 mm again at 3 s, it stays at 1.2 s.
        if (job.bopt->tot_komplett != m.komplett || v != m.verbrauch) {
            m.komplett = job.bopt->tot_komplett;
            m.verbrauch = v;
            m.endPlan = t;
        }
    };
    r.DisplayFehler = [&] { std::cerr << job.Fehler->what() << "\n"; };
    TBerechnungslauf lauf(job, Kombinationstiefe(optionen.Tiefe), r, vorstufe.get());
    start = Uhr::now();
    lauf.Execute();
    m.dauer = sekundenSeit(start);
    m.ende = TMessung::Ende::Fertig;
    if (job.bopt) {
        const TBearbeitung& b = *job.bopt;
        m.plan = true;
        m.komplett = b.tot_komplett;
        m.verbrauch = verbrauch(job, b);
        m.hlmm = b.tot_hlmm;
        m.flmm = b.tot_flmm;
        m.realrest = b.tot_realrest;
        m.rest = b.tot_rest;
    }
    if (job.untergrenze >= 0) {
        const long double grenze = UntergrenzeLagerlaenge(job);
        m.grenze = InMillimeter(grenze);
        m.bewiesen = job.bopt && IstBewiesenOptimal(job, *job.bopt, grenze);
    }
    return m;
}

} // namespace

bool IstBesser(const TMessung& a, const TMessung& b) {
    // A run without a finished plan never wins, not even against another such run.
    if (a.ende != TMessung::Ende::Fertig || !a.plan)
        return false;
    const auto plan = [](const TMessung& m, TBearbeitung& p) {
        p.tot_komplett = m.komplett;
        p.tot_hlmm = m.hlmm;
        p.tot_flmm = m.flmm;
        p.tot_realrest = m.realrest;
        p.tot_rest = m.rest;
    };
    // These carry just the five totals copied above, with no job and no bars, so the comparison
    // must not need more.
    TBearbeitung pa(nullptr), pb(nullptr);
    plan(a, pa);
    plan(b, pb);
    return IstBessererPlan(pa, b.ende == TMessung::Ende::Fertig && b.plan ? &pb : nullptr);
}

TMessung Miss(const QJsonObject& datei, Modus modus, double abbruch) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return {};
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::cout.flush();
    const Uhr::time_point start = Uhr::now();
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        TMessung m;
        try {
            m = rechne(datei, modus);
        } catch (const std::exception& fehler) {
            std::cerr << fehler.what() << "\n";
        }
        // The struct crosses as raw bytes, so TMessung must stay trivially copyable.
        const bool geschrieben = write(rohr[1], &m, sizeof m) == sizeof m;
        _exit(geschrieben ? 0 : 1);
    }
    // The parent has to drop its own write end; otherwise a child that dies without sending causes
    // no hang-up, and poll waits out the whole limit.
    close(rohr[1]);
    TMessung m;
    bool gelesen = false, abgebrochen = false;
    pollfd p{rohr[0], POLLIN, 0};
    if (kind > 0) {
        if (poll(&p, 1, static_cast<int>(abbruch * 1000)) > 0)
            gelesen = read(rohr[0], &m, sizeof m) == sizeof m;
        else
            abgebrochen = kill(kind, SIGKILL) == 0;
        int status = 0;
        rusage verbraucht{};
        // Reaps the child in either case and yields the memory peak of this child alone.
        wait4(kind, &status, 0, &verbraucht);
        if (!gelesen) {
            m = {};
            m.ende = abgebrochen ? TMessung::Ende::Abgebrochen : TMessung::Ende::Fehler;
            m.dauer = sekundenSeit(start);
        }
        m.maxrssKB = verbraucht.ru_maxrss;
    }
    close(rohr[0]);
    return m;
}

} // namespace kavozr::bench
