// The order panel and the job file go into the job by one way: the same order given both ways
// builds the same job.

#include "app/cli/SolveJson.h"

#include "../order/TestHilfen.h"
#include "order/Initberechnung.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace kavozr {
namespace {

// Lengths are in mm. Keys left out on purpose, such as "prio" of the second stock length or the
// angles and "id" of the second piece, must come out like the "False" and the empty cells on the
// panel.
const char* const Jobdatei = R"({
  "stock": [{"length": 6000, "count": 4, "prio": true}, {"length": 3000.5, "count": 20}],
  "pieces": [{"length": 1250.5, "count": 6, "id": "Holm", "angle1": 30, "angle2": -45},
             {"length": 400, "count": 11, "group": 2}],
  "kerf": 3, "trim": 10, "clamp": 30, "tolerance": 0.5, "miter": true, "profile": 2,
  "arrangement": 111, "dims": [40, 20], "minAngle": -60, "maxAngle": 60,
  "maxTime": 7, "maxIterations": 9})";

// The same order on the panel, with a machine of the same kerf, clamp and angles.
std::unique_ptr<TAuftrag> ausDemPanel() {
    TAuftragsdaten d(Deutsch());
    // The panel takes text with a decimal comma, so "0,5" here stands for the 0.5 of the job file.
    d.E_ASL = "10";
    d.EToleranz = "0,5";
    d.SetzeGehrung(true);
    // The panel's choice counts from 0 and the job file's "profile" from 1, so 1 here matches 2
    // there.
    d.cb_profil = 1; // Vierkantstahl
    d.cb_anordnung = 1;
    d.cb_profilChange();
    d.Abm[0].nnAbm = "40";
    d.Abm[1].nnAbm = "20";
    Fuelle(d.g_hsl, {{"4", "6000", "True"}, {"20", "3000,5", "False"}});
    // The cell names -45 before 30, while the job file has angle1 30 and angle2 -45. The
    // comparison of winkel1 and winkel2 below pins down which is which.
    Fuelle(d.G_Fixl(), {{"6", "1250,5", "WSW -45 30", "Holm"}});
    // Adds the second piece list, which has to exist before it is filled. It matches "group": 2 in
    // the job file.
    d.btnNeueFLClick();
    Fuelle(d.g_fixl2(), {{"11", "400", "", ""}});
    TMaschinendatensatz maschine;
    maschine.NR = 1;
    maschine.SCHNITTKBREITE = 3;
    maschine.RESTSPANNL = 30;
    maschine.GEHVONWINKEL = -60;
    maschine.GEHBISWINKEL = 60;
    TLaufoptionen optionen;
    optionen.MaxZeit = 7;
    optionen.MaxVerbesserungen = 9;
    std::unique_ptr<TAuftrag> a;
    // The job is handed back through the last argument, which starts out empty.
    Initberechnung(d, maschine, optionen, a);
    return a;
}

TEST(EinWeg, PanelAndJobFileBuildTheSameJob) {
    const std::unique_ptr<TAuftrag> panel = ausDemPanel();
    TAuftrag datei;
    cli::LeseSolveAuftrag(QJsonDocument::fromJson(Jobdatei).object(), datei);
    const TAuftrag& p = *panel;
    const TAuftrag& j = datei;

    // Compared field by field, so a failure names the field that differs. A new field of TAuftrag
    // is not covered until it gets its own line here.
    EXPECT_EQ(p.ber_Einheit, j.ber_Einheit);
    EXPECT_EQ(p.ber_asl, j.ber_asl);
    EXPECT_EQ(p.ber_rsl, j.ber_rsl);
    EXPECT_EQ(p.ber_skb, j.ber_skb);
    EXPECT_EQ(p.ber_toleranz, j.ber_toleranz);
    EXPECT_EQ(p.ber_waisttostock, j.ber_waisttostock);
    EXPECT_EQ(p.ber_maxopttime, j.ber_maxopttime);
    EXPECT_EQ(p.ber_maxoptiter, j.ber_maxoptiter);
    EXPECT_EQ(p.masch_minwinkel, j.masch_minwinkel);
    EXPECT_EQ(p.masch_maxwinkel, j.masch_maxwinkel);
    EXPECT_EQ(p.masch_fixwinkel, j.masch_fixwinkel);
    EXPECT_EQ(p.ber_usegehrung, j.ber_usegehrung);
    EXPECT_EQ(p.profil_nr, j.profil_nr);
    EXPECT_EQ(p.abm, j.abm);
    EXPECT_EQ(p.ber_defaultanordnung, j.ber_defaultanordnung);
    EXPECT_EQ(p.ber_singlecutmatbreite, j.ber_singlecutmatbreite);
    EXPECT_EQ(p.cntfixorigins, j.cntfixorigins);

    // Equal sizes are required first, because the loop indexes both lists with the same i.
    ASSERT_EQ(p.source_hsl.size(), j.source_hsl.size());
    for (std::size_t i = 0; i < p.source_hsl.size(); ++i) {
        EXPECT_EQ(p.source_hsl[i].laenge, j.source_hsl[i].laenge) << i;
        EXPECT_EQ(p.source_hsl[i].anzahl, j.source_hsl[i].anzahl) << i;
        EXPECT_EQ(p.source_hsl[i].prio, j.source_hsl[i].prio) << i;
    }
    // Groups count from 1. Each must hold exactly one piece before element 0 is read.
    for (int g = 1; g <= 2; ++g) {
        ASSERT_EQ(p.source_fixl[g].size(), 1u) << g;
        ASSERT_EQ(j.source_fixl[g].size(), 1u) << g;
        const Tfixlaenge &a = p.source_fixl[g][0], &b = j.source_fixl[g][0];
        EXPECT_EQ(a.laenge, b.laenge) << g;
        EXPECT_EQ(a.anzahl, b.anzahl) << g;
        EXPECT_EQ(a.id, b.id) << g;
        EXPECT_EQ(a.winkel1, b.winkel1) << g;
        EXPECT_EQ(a.winkel2, b.winkel2) << g;
    }
}

} // namespace
} // namespace kavozr
