/*
 * Checks how Initberechnung() turns an order full of text entries, a machine record and run
 * options into a job, or refuses it with one message. The fixture sets up a valid order, a case
 * changes it, and pruefe() runs the conversion and hands back the message. The conversion also
 * tidies and sorts the order's own grids, so tests that loop over cases call SetUp() again before
 * each one. Other tests keep the job between runs on purpose, to see what is reused.
 */
#include "order/Initberechnung.h"

#include "TestHilfen.h"
#include "engine/Bearbeitung.h"
#include "base/Fehler.h"
#include "order/Eingabefehler.h"
#include "order/Fixlaengentabelle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kavozr {
namespace {

// Run options with a time and an improvement limit.
TLaufoptionen grenzen() {
    TLaufoptionen o;
    o.MaxZeit = 30;
    o.MaxVerbesserungen = 100;
    return o;
}

// The ends of the angle range differ in size, -45 and 60, so mixing them up would show in the job.
TMaschinendatensatz saege() {
    TMaschinendatensatz m;
    m.NR = 3;
    m.BEZ = "Säge 1";
    m.SCHNITTKBREITE = 3;
    m.RESTSPANNL = 30;
    m.GEHVONWINKEL = -45;
    m.GEHBISWINKEL = 60;
    m.FIXWINKEL = 1;
    return m;
}

// A valid order: miter, square tube 80 x 40 x 4 lying, two stock lengths, one group.
struct Aufbau : ::testing::Test {
    TAuftragsdaten d{Deutsch()};
    TMaschinendatensatz maschine = saege();
    // Empty until the first run, which creates the job. Later runs in the same test fill the
    // existing one until SetUp() drops it.
    std::unique_ptr<TAuftrag> a;

    // Rebuilds every member and not just the order, because cases change the machine too.
    void SetUp() override {
        d = TAuftragsdaten(Deutsch());
        maschine = saege();
        a.reset();
        d.E_ABez = "Gestell";
        d.E_ASL = "5";
        d.EToleranz = "0,5";
        d.E_WastToStock = "1000";
        // With miters a finished-length row has four cells, the third for the details, as filled
        // in below.
        d.SetzeGehrung(true);
        // The selection counts from 0 and the profile numbers from 1, so 3 selects profile 4.
        d.cb_profil = 3;
        d.cb_anordnung = 0;
        // Called by hand after the selection is set, in place of the change event of a real
        // dialog.
        d.cb_profilChange();
        d.Abm[0].nnAbm = "80";
        d.Abm[1].nnAbm = "40";
        d.Abm[2].nnAbm = "4";
        // The cells are count, length and priority. The middle row has count 0 and is there to be
        // dropped, so the row of 3500,5 becomes the second entry of the job.
        Fuelle(d.g_hsl, {{"10", "6000", "True"}, {"0", "5000", "False"}, {"4", "3500,5", "False"}});
        // The shorter piece comes first on purpose, so that the sorting by length becomes visible.
        Fuelle(d.G_Fixl(), {{"4", "800", "WSW 45 0", "A"}, {"2", "1200", "", "B"}});
    }
    // Returns an empty text when the order is accepted. Entry errors, which carry a location, are
    // caught here as well because they derive from EMeldung. Other exceptions pass through and
    // fail the test.
    std::string pruefe() {
        try {
            Initberechnung(d, maschine, grenzen(), a);
        } catch (const EMeldung& e) {
            return e.what();
        }
        return {};
    }
    // Keeps the first row of the grid and appends n rows with the lengths 100, 101, 102 and so on,
    // each with count 1. The stock grid in lagerZeilen() is cut down to 0 rows instead.
    void fixlZeilen(int gruppe, int n) {
        TTextTabelle& grid = d.Gruppe(gruppe).Grid;
        grid.SetRowCount(1);
        for (int i = 0; i < n; ++i)
            grid.AppendRow({"1", QString::number(100 + i), "", ""});
    }
    void lagerZeilen(int n) {
        d.g_hsl.SetRowCount(0);
        for (int i = 0; i < n; ++i)
            d.g_hsl.AppendRow({"1", "6000", "False"});
    }
};

TEST_F(Aufbau, WritesTheJob) {
    // ASSERT rather than EXPECT, because after a refusal there may be no job for the next line to
    // dereference.
    ASSERT_EQ(pruefe(), "");
    const TAuftrag& j = *a;
    EXPECT_EQ(j.ber_Einheit, "mm");
    EXPECT_EQ(j.ber_rsl, 30);
    EXPECT_EQ(j.ber_asl, 5);
    EXPECT_EQ(j.ber_skb, 3);
    EXPECT_EQ(j.ber_toleranz, 0.5L);
    EXPECT_EQ(j.ber_waisttostock, 1000);
    EXPECT_EQ(j.ber_simpleschnittzeit, 0);
    EXPECT_EQ(j.ber_maxopttime, 30);
    EXPECT_EQ(j.ber_maxoptiter, 100);
    EXPECT_EQ(j.masch_bez, "Säge 1");
    EXPECT_EQ(j.masch_snr, "UNBOUND");
    EXPECT_FALSE(j.masch_exportzul);
    EXPECT_EQ(j.masch_minwinkel, -45);
    EXPECT_EQ(j.masch_maxwinkel, 60);
    EXPECT_TRUE(j.masch_fixwinkel);
    EXPECT_EQ(j.ber_abez, "Gestell");
    EXPECT_TRUE(j.ber_usegehrung);
    EXPECT_EQ(Nummer(j.profil_nr), 4);
    // The job counts dimensions from 1 and the order from 0, so Abm[0] arrives in abm[1].
    // Dimension 4, which this profile does not need, stays 0.
    EXPECT_EQ(j.abm[1], 80);
    EXPECT_EQ(j.abm[2], 40);
    EXPECT_EQ(j.abm[3], 4);
    EXPECT_EQ(j.abm[4], 0);
    EXPECT_EQ(Nummer(j.ber_defaultanordnung), 121);
    // A lying tube of 80 x 40 is 80 wide. Standing it would be 40, as the last test shows.
    EXPECT_EQ(j.ber_singlecutmatbreite, 80);
    ASSERT_EQ(j.source_hsl.size(), 2u); // the row without count went first
    EXPECT_EQ(j.source_hsl[0].anzahl, 10);
    EXPECT_TRUE(j.source_hsl[0].prio);
    EXPECT_EQ(j.source_hsl[1].laenge, 3500.5L);
    EXPECT_FALSE(j.source_hsl[1].prio);
    // The index is the number of the group, so the first group is entry 1.
    ASSERT_EQ(j.source_fixl[1].size(), 2u); // sorted longest first
    EXPECT_EQ(j.source_fixl[1][0].id, "B");
    // This is row A, now second. Its details "WSW 45 0" name angle 2 first.
    EXPECT_EQ(j.source_fixl[1][1].winkel2, 45);
    EXPECT_EQ(j.cntfixorigins, 1);
    // The order's own grid has lost the row with count 0 as well, not just the job.
    EXPECT_EQ(Datenzeilen(d.g_hsl).size(), 2);
}

// The job names the order's file, also when it is reused for an order never saved.
TEST_F(Aufbau, TheJobNamesTheOrdersFile) {
    // The empty name comes second on purpose: the job from the first pass still holds a path,
    // which has to be overwritten and not kept.
    for (const char* datei : {"/auftraege/Gestell.kza", ""}) {
        d.Datei = QString::fromUtf8(datei);
        ASSERT_EQ(pruefe(), "");
        EXPECT_EQ(a->ber_datei, datei);
    }
}

TEST_F(Aufbau, ReusesTheJobAndDropsItsPlans) {
    a = std::make_unique<TAuftrag>();
    // Remembers the address, to show that the same object is filled and not replaced by a new one.
    TAuftrag* vorher = a.get();
    // One entry more than the order has valid stock rows, so the list has to shrink to 2 while its
    // first entry keeps hl_idx.
    a->source_hsl.resize(3);
    a->source_hsl[0].hl_idx = 7;
    a->ber_kbisitemindex = 5;
    // Group 2 is hidden in this order, so its old entries are neither read nor cleared. Code that
    // walks the groups has to stop at cntfixorigins.
    a->source_fixl[2].resize(4);
    ASSERT_EQ(pruefe(), "");
    EXPECT_EQ(a.get(), vorher);
    EXPECT_EQ(a->source_hsl.size(), 2u);
    EXPECT_EQ(a->source_hsl[0].hl_idx, 7); // entries are overwritten field by field
    EXPECT_EQ(a->ber_kbisitemindex, 5);
    EXPECT_EQ(a->source_fixl[2].size(), 4u); // hidden groups are left as they were
    EXPECT_EQ(a->bopt, nullptr);
    EXPECT_EQ(a->bdisplay, nullptr);
}

TEST_F(Aufbau, GroupThreeCountsOnlyBehindGroupTwo) {
    struct Fall {
        bool zwei, drei;
        int gruppen;
    };
    // With group 2 hidden and group 3 shown the count is 1, not 2: counting stops at the first
    // hidden group.
    for (const Fall f : {Fall{false, true, 1}, Fall{true, false, 2}, Fall{true, true, 3}}) {
        for (int g : {2, 3}) {
            // Set directly, because the case of a shown group 3 behind a hidden group 2 is needed
            // here.
            d.Gruppe(g).Sichtbar = g == 2 ? f.zwei : f.drei;
            d.Gruppe(g).e_fixbez = QString::number(10 * g);
            // Both groups get a row even when hidden, so the result depends on visibility and not
            // on content.
            Fuelle(d.Gruppe(g).Grid, {{"1", QString::number(g * 100), "", ""}});
        }
        ASSERT_EQ(pruefe(), "");
        EXPECT_EQ(a->cntfixorigins, f.gruppen);
        // The label of group 3 is copied in all three cases, even where the group does not count.
        EXPECT_EQ(a->fixbez3, "30");
        // Looks at the last group that counts: 1200 is the longest piece of group 1, while groups
        // 2 and 3 hold 200 and 300. at() throws if the group is empty.
        EXPECT_EQ(a->source_fixl[f.gruppen].at(0).laenge, f.gruppen == 1 ? 1200 : f.gruppen * 100);
    }
}

struct Fall {
    const char* was;
    // Takes the whole fixture and not only the order, since the first case exchanges the machine.
    std::function<void(Aufbau&)> aendere;
    const char* meldung; // "" when the order is accepted
};

TEST_F(Aufbau, RefusesWithOneMessageInTheOrderOfTheChecks) {
    // The rows follow the order of the checks. Where the order itself matters, a case carries two
    // faults and expects the message of the earlier check, so moving a check changes the expected
    // texts.
    const Fall faelle[] = {
        {"no machine before anything else",
         [](Aufbau& t) {
             // A default record stands for "no machine". The trim and the stock are spoiled as
             // well, and still the machine is reported.
             t.maschine = TMaschinendatensatz{};
             t.d.E_ASL = "x";
             t.d.g_hsl.SetRowCount(0);
         },
         "Sie müssen zunächst eine Maschine anlegen!"},
        {"trim 2,5", [](Aufbau& t) { t.d.E_ASL = "2,5"; }, ""},
        {"trim 2,555", [](Aufbau& t) { t.d.E_ASL = "2,555"; },
         "Die Anschnittlänge darf nur zwei Nachkommastellen umfassen!"},
        {"trim 2,5x", [](Aufbau& t) { t.d.E_ASL = "2,5x"; }, "Die Anschnittlänge ist ungültig!"},
        {"trim empty", [](Aufbau& t) { t.d.E_ASL = ""; }, "Die Anschnittlänge ist ungültig!"},
        {"trim before tolerance",
         [](Aufbau& t) {
             // The dot is no decimal sign in the German format, so 2.5 is refused where 2,5
             // passes.
             t.d.E_ASL = "2.5";
             t.d.EToleranz = "x";
         },
         "Die Anschnittlänge ist ungültig!"},
        {"tolerance", [](Aufbau& t) { t.d.EToleranz = "0,5 mm"; }, "Die +Toleranz ist ungültig!"},
        {"tolerance decimals", [](Aufbau& t) { t.d.EToleranz = "0,125"; },
         "Die +Toleranz darf nur zwei Nachkommastellen umfassen!"},
        {"threshold", [](Aufbau& t) { t.d.E_WastToStock = ""; },
         "Die Angabe \"Reste zurück ins Lager ab\" ist ungültig!"},
        {"threshold decimals before stock",
         [](Aufbau& t) {
             // Both the threshold and the stock are wrong, and the threshold is reported because
             // it is checked first.
             t.d.E_WastToStock = "1000,001";
             t.d.g_hsl.SetRowCount(0);
         },
         "Die Angabe \"Reste zurück ins Lager ab\" darf nur zwei Nachkommastellen umfassen!"},
        {"400 stock rows", [](Aufbau& t) { t.lagerZeilen(400); }, ""},
        {"401 stock rows", [](Aufbau& t) { t.lagerZeilen(401); },
         "Die Anzahl der Lagerlängen ist auf maximal 400 begrenzt!"},
        {"no stock", [](Aufbau& t) { t.d.g_hsl.SetRowCount(0); },
         "Sie haben keine Lagerlängen angegeben!"},
        {"stock of count 0 only",
         [](Aufbau& t) {
             // Rows whose count is 0 or empty are removed by the tidying, which leaves no stock at
             // all.
             Fuelle(t.d.g_hsl, {{"0", "6000", "False"}, {"", "5000", "False"}});
         },
         "Sie haben keine Lagerlängen angegeben!"},
        {"one finished row without length",
         [](Aufbau& t) {
             // A single row without a length counts as no entry, so the message differs from that
             // of a wrong length.
             Fuelle(t.d.G_Fixl(), {{"4", "", "", "A"}});
         },
         "Sie haben keine Fixlängen angegeben!"},
        {"no finished-length row at all", [](Aufbau& t) { Fuelle(t.d.G_Fixl(), {}); },
         "Sie haben keine Fixlängen angegeben!"},
        {"two rows, one with a bad length: the reader reports it",
         [](Aufbau& t) {
             // With a second row the list no longer counts as empty, and the bad length is found
             // when the rows are read.
             Fuelle(t.d.G_Fixl(), {{"4", "800", "", "A"}, {"2", "x", "", "B"}});
         },
         "Fehler bei der Angabe einer Fixlänge. Bitte kontrollieren Sie die Eingabe."},
        {"398 finished rows in three groups",
         [](Aufbau& t) {
             // Shows groups 2 and 3, so the rows add up to 200 + 100 + 98 = 398, the highest
             // number accepted here.
             t.d.btnNeueFLClick();
             t.d.btnNeueFLClick();
             t.fixlZeilen(1, 200);
             t.fixlZeilen(2, 100);
             t.fixlZeilen(3, 98);
         },
         ""},
        {"399 finished rows in three groups",
         [](Aufbau& t) {
             // One row more, 200 + 100 + 99 = 399, is refused. The case after this one reaches 399
             // with 397 rows in group 1 and one empty row in each of the two hidden groups.
             t.d.btnNeueFLClick();
             t.d.btnNeueFLClick();
             t.fixlZeilen(1, 200);
             t.fixlZeilen(2, 100);
             t.fixlZeilen(3, 99);
         },
         "Die Anzahl der Fixlängen ist auf maximal 400 begrenzt!"},
        {"hidden grids count with their empty row", [](Aufbau& t) { t.fixlZeilen(1, 397); },
         "Die Anzahl der Fixlängen ist auf maximal 400 begrenzt!"},
        {"no profile without miter",
         [](Aufbau& t) {
             // The profile and its dimensions are required only with miters, so neither the
             // missing profile nor the empty dimension matters.
             t.d.SetzeGehrung(false);
             t.d.cb_profil = -1;
             t.d.Abm[0].nnAbm = "";
         },
         ""},
        {"no profile with miter", [](Aufbau& t) { t.d.cb_profil = -1; },
         "Die Angabe zum Profil fehlt!"},
        {"dimension 3 empty", [](Aufbau& t) { t.d.Abm[2].nnAbm = ""; },
         "Es sind nicht alle Abmessungen zum Profil angegeben."},
        {"dimension 3 hidden",
         [](Aufbau& t) {
             // The value is present, but a hidden dimension counts as missing. Profile 4 needs
             // three.
             t.d.Abm[2].Sichtbar = false;
             t.d.Abm[2].nnAbm = "4";
         },
         "Es sind nicht alle Abmessungen zum Profil angegeben."},
        {"dimension no number", [](Aufbau& t) { t.d.Abm[0].nnAbm = "80mm"; },
         "Es sind nicht alle Abmessungen zum Profil angegeben."},
        {"dimension 4 not needed for profile 4", [](Aufbau& t) { t.d.Abm[3].nnAbm = "x"; }, ""},
        {"stock length no number",
         [](Aufbau& t) {
             // A dot as thousands separator is refused, so 6.000 is read neither as 6 nor as 6000.
             Fuelle(t.d.g_hsl, {{"1", "6000", "False"}, {"2", "6.000", "False"}});
         },
         "Fehler bei der Angabe einer Lagerlänge. Bitte kontrollieren Sie die Eingabe."},
        {"stock count no number",
         [](Aufbau& t) {
             Fuelle(t.d.g_hsl, {{"zwei", "6000", "False"}});
         },
         "Fehler bei der Angabe einer Lagerlänge. Bitte kontrollieren Sie die Eingabe."},
        {"angle beyond the machine",
         [](Aufbau& t) {
             // The machine ends at 60, so 61 is one degree too far. The message shows the angle
             // with two decimals.
             Fuelle(t.d.G_Fixl(), {{"1", "800", "WSW 61 0", ""}});
         },
         "Der Winkel 61,00 der Fixlänge ist für die Maschine nicht zulässig."},
        // A negative deduction would lengthen every bar.
        {"negative trim", [](Aufbau& t) { t.d.E_ASL = "-5000"; },
         "Die Anschnittlänge ist ungültig!"},
        {"negative tolerance", [](Aufbau& t) { t.d.EToleranz = "-1000"; },
         "Die +Toleranz ist ungültig!"},
        {"negative threshold", [](Aufbau& t) { t.d.E_WastToStock = "-1"; },
         "Die Angabe \"Reste zurück ins Lager ab\" ist ungültig!"},
        {"stock length 0",
         [](Aufbau& t) {
             // Messages count rows from 1, while the location in the exception counts from 0, as
             // the next test shows.
             Fuelle(t.d.g_hsl, {{"1", "6000", "False"}, {"5", "0", "False"}});
         },
         "Die Länge in Zeile 2 muss mindestens 0,01 und höchstens 100000 mm betragen."},
        {"negative stock length",
         [](Aufbau& t) {
             Fuelle(t.d.g_hsl, {{"1", "-6000", "False"}});
         },
         "Die Länge in Zeile 1 muss mindestens 0,01 und höchstens 100000 mm betragen."},
        {"negative stock count",
         [](Aufbau& t) {
             Fuelle(t.d.g_hsl, {{"-3", "6000", "False"}});
         },
         "Die Stückzahl in Zeile 1 muss eine ganze Zahl ab 0 sein."},
        {"negative finished length",
         [](Aufbau& t) {
             // The row of 800 sorts above the one of -5, so the faulty row is the second.
             Fuelle(t.d.G_Fixl(), {{"4", "800", "", "A"}, {"3", "-5", "", "Neg"}});
         },
         "Die Länge in Zeile 2 muss mindestens 0,01 und höchstens 100000 mm betragen."},
        {"negative finished count",
         [](Aufbau& t) {
             Fuelle(t.d.G_Fixl(), {{"-8", "800", "", "A"}});
         },
         "Die Stückzahl in Zeile 1 muss eine ganze Zahl ab 0 sein."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Needed for each case: the previous one changed the order, and the run itself tidied its
        // grids.
        SetUp();
        f.aendere(*this);
        // An accepted order yields an empty text, so the same comparison serves cases that pass
        // and cases that are refused.
        EXPECT_EQ(pruefe(), f.meldung);
    }
}

// A refused entry names where it sits: the field, or the grid and its cell (data row from 0,
// after the grids were tidied and sorted).
TEST_F(Aufbau, NamesTheEntryAtFault) {
    struct Stelle {
        const char* was;
        std::function<void(Aufbau&)> aendere;
        const char* control;
        // Both are -1 when the fault has no cell, as with a single field or an empty stock grid.
        // Missing finished lengths point to cell 0, 0 instead.
        int zeile, spalte;
    };
    const Stelle faelle[] = {
        {"trim", [](Aufbau& t) { t.d.E_ASL = "2,5x"; }, "E_ASL", -1, -1},
        {"tolerance decimals", [](Aufbau& t) { t.d.EToleranz = "0,125"; }, "EToleranz", -1, -1},
        {"threshold", [](Aufbau& t) { t.d.E_WastToStock = ""; }, "E_WastToStock", -1, -1},
        {"no stock", [](Aufbau& t) { t.d.g_hsl.SetRowCount(0); }, "g_hsl", -1, -1},
        {"no finished lengths", [](Aufbau& t) { Fuelle(t.d.G_Fixl(), {}); }, "G_Fixl", 0, 0},
        {"no profile", [](Aufbau& t) { t.d.cb_profil = -1; }, "cb_profil", -1, -1},
        {"dimension 3", [](Aufbau& t) { t.d.Abm[2].nnAbm = ""; }, "nnAbm3", -1, -1},
        {"stock count",
         [](Aufbau& t) {
             // The fault sits in the second row, which is row 1 because the location counts from
             // 0.
             Fuelle(t.d.g_hsl, {{"1", "6000", "False"}, {"zwei", "6000", "False"}});
         },
         "g_hsl", 1, NxC_Anzahl},
        {"stock length",
         [](Aufbau& t) {
             Fuelle(t.d.g_hsl, {{"1", "6000", "False"}, {"2", "6.000", "False"}});
         },
         "g_hsl", 1, NxC_Laenge},
        {"finished length, sorted below the longer row",
         [](Aufbau& t) {
             // The bad row is entered first, but the row of 800 moves above it. The location has
             // to match the grid as the user sees it after sorting.
             Fuelle(t.d.G_Fixl(), {{"2", "x", "", "B"}, {"4", "800", "", "A"}});
         },
         "G_Fixl", 1, FixlSpalteLaenge},
        {"angle beyond the machine",
         [](Aufbau& t) {
             Fuelle(t.d.G_Fixl(), {{"1", "800", "WSW 61 0", ""}});
         },
         "G_Fixl", 0, FixlSpalteDetails},
        {"count in group 2",
         [](Aufbau& t) {
             // Group 2 has to be shown first, because a hidden group is not read and its bad count
             // would go unnoticed.
             t.d.btnNeueFLClick();
             Fuelle(t.d.g_fixl2(), {{"x", "500", "", ""}});
         },
         "g_fixl2", 0, FixlSpalteAnzahl},
        {"negative stock length",
         [](Aufbau& t) {
             Fuelle(t.d.g_hsl, {{"1", "6000", "False"}, {"2", "-5", "False"}});
         },
         "g_hsl", 1, NxC_Laenge},
        {"negative trim", [](Aufbau& t) { t.d.E_ASL = "-5000"; }, "E_ASL", -1, -1},
        {"ID of 26 characters in group 2",
         [](Aufbau& t) {
             // The order uses miters, so the ID sits behind the details column. The column
             // constant expected below takes that into account.
             t.d.btnNeueFLClick();
             Fuelle(t.d.g_fixl2(), {{"1", "500", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}});
         },
         "g_fixl2", 0, FixlSpalteIDMitGehrung},
    };
    for (const Stelle& f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        f.aendere(*this);
        try {
            Initberechnung(d, maschine, grenzen(), a);
            // Reached only when nothing was thrown. It records a failure without ending the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const EEingabefehler& e) {
            EXPECT_EQ(e.Stelle.Control, f.control);
            EXPECT_EQ(e.Stelle.Zeile, f.zeile);
            EXPECT_EQ(e.Stelle.Spalte, f.spalte);
        }
    }
}

TEST_F(Aufbau, ProfileAndArrangementDecideWidthAndNumber) {
    struct Fall {
        bool gehrung;
        int profil, anordnung;
        int profilNr, code;
        long double breite;
    };
    // For profile 4, arrangement 0 gives code 121 and the width 80, and arrangement 1 gives code
    // 111 and the width 40. Profile 9 yields 40 even with code 121, so the width depends on the
    // profile as well as on the arrangement.
    const Fall faelle[] = {
        {false, -1, 0, 1, 121, 0}, // no profile: Rundstahl without dimensions
        {true, 3, 0, 4, 121, 80},  {true, 3, 1, 4, 111, 40},
        {true, 3, -1, 4, 111, 40}, // no arrangement selected counts as standing
        {true, 8, 0, 9, 121, 40},
    };
    for (const Fall& f : faelle) {
        SetUp();
        d.SetzeGehrung(f.gehrung);
        // Replaces the rows from SetUp() by one without angles, so the same row suits orders with
        // and without miters.
        Fuelle(d.G_Fixl(), {{"1", "800", "", ""}});
        d.cb_profil = f.profil;
        d.cb_anordnung = f.anordnung;
        // Has to follow both assignments, because SetUp() already ran it for profile index 3.
        d.cb_profilChange();
        ASSERT_EQ(pruefe(), "") << f.profil;
        EXPECT_EQ(Nummer(a->profil_nr), f.profilNr);
        EXPECT_EQ(Nummer(a->ber_defaultanordnung), f.code);
        EXPECT_EQ(a->ber_singlecutmatbreite, f.breite);
        EXPECT_EQ(a->ber_usegehrung, f.gehrung);
    }
}

} // namespace
} // namespace kavozr
