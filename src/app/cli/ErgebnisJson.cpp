/*
 * Turns a job and one of its plans into an indented JSON document. ErgebnisJson makes sure there
 * is a plan, and schreibe builds the object from it, with the patterns from muster and the bound
 * from schreibeUntergrenze. Totals and patterns stay in the engine's own units, whereas the lower
 * bound goes through InMillimeter. The improvements and the stage come from the job, not from the
 * plan passed in.
 */
#include "app/cli/ErgebnisJson.h"

#include "app/cli/KennzahlenJson.h"

#include "base/Hundertstel.h"
#include "lpstage/Untergrenze.h"
#include "results/Kennzahlen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <optional>

namespace kavozr::cli {

namespace {

QJsonArray muster(const TAuftrag& job, const TBearbeitung& b) {
    QJsonArray liste;
    for (const auto& s : b.Staebe) {
        QJsonObject m;
        m["stock_index"] = s->hl_idx;
        m["stock_length"] = job.prodOrglaenge[s->hl_idx];
        m["count"] = s->hl_maxanz;
        QJsonObject stuecke;
        // Piece numbers start at 1, and only pieces on the bar are written: counts of 2, 0 and 1
        // give the keys 1 and 3. QJsonObject sorts keys as text, so 10 stands before 2.
        for (int i = 1; i <= job.anzfixl; ++i)
            if (s->fl_anz[i] != 0)
                stuecke[QString::number(i)] = s->fl_anz[i];
        m["pieces"] = stuecke;
        m["hl_rest"] = s->hl_rest;
        m["fl_saworder"] = QString::fromStdString(s->fl_saworder);
        m["fl_sawanw"] = QString::fromStdString(s->fl_sawanw);
        liste.append(m);
    }
    return liste;
}

// The last run's lower bound of the consumed stock ("lower_bound", mm of stock length like
// the consumption; "lower_bound_bars" with one stock length), whether plan meets it
// ("proven_optimal") and the stage that found the run's best plan ("stage_of_best": "quick",
// "lp" or "classic").
void schreibeUntergrenze(const TAuftrag& job, const TBearbeitung& plan, QJsonObject& o) {
    const long double grenze = UntergrenzeLagerlaenge(job);
    // A negative untergrenze means no bound: both lower_bound keys are then absent, while
    // proven_optimal is written in any case.
    if (job.untergrenze >= 0) {
        o["lower_bound"] = static_cast<double>(InMillimeter(grenze));
        // Bars can be counted only with a single stock length. The bound is rounded up to whole
        // bars, 2.3 to 3; taking off 1e-9 first keeps a quotient such as 2.0000000001, a rounding
        // error above 2, from becoming 3.
        if (job.anzprodl == 1 && job.prodlaenge[1] > 0)
            o["lower_bound_bars"] =
                static_cast<double>(std::ceil(job.untergrenze / job.prodlaenge[1] - 1e-9L));
    }
    o["proven_optimal"] = IstBewiesenOptimal(job, plan, grenze);
    if (job.herkunft_bopt != Planherkunft::Keine)
        o["stage_of_best"] = job.herkunft_bopt == Planherkunft::LP            ? "lp"
                             : job.herkunft_bopt == Planherkunft::Schnellplan ? "quick"
                                                                              : "classic";
}

QJsonObject schreibe(const TAuftrag& job, const TBearbeitung& b, TLaufdauer dauer,
                     bool mitKennzahlen) {
    QJsonObject o;
    o["tot_komplett"] = b.tot_komplett;
    o["tot_hl"] = b.tot_hl;
    o["tot_hlmm"] = static_cast<double>(b.tot_hlmm);
    o["tot_flmm"] = static_cast<double>(b.tot_flmm);
    o["tot_rest"] = static_cast<qint64>(b.tot_rest);
    o["tot_realrest"] = static_cast<double>(b.tot_realrest);
    o["tot_sawcnt"] = b.tot_sawcnt;
    o["patterns"] = muster(job, b);
    schreibeUntergrenze(job, b, o);
    if (mitKennzahlen)
        o["figures"] = SchreibeKennzahlen(Kennzahlen(b));
    o["improvements"] = job.tot_optiter;
    o["seconds"] = dauer.Sekunden;
    o["seconds_to_best"] = dauer.SekundenZumBesten;
    return o;
}

} // namespace

QByteArray ErgebnisJson(TAuftrag& job, const TBearbeitung* plan, TLaufdauer dauer,
                        bool mitKennzahlen) {
    // Declared outside the branch because plan points into it until the JSON is built.
    std::optional<TBearbeitung> keinPlan;
    if (!plan) {
        keinPlan.emplace(&job);
        keinPlan->FillSummen();
        plan = &*keinPlan;
    }
    return QJsonDocument(schreibe(job, *plan, dauer, mitKennzahlen))
        .toJson(QJsonDocument::Indented);
}

} // namespace kavozr::cli
