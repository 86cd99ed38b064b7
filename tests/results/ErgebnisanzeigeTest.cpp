/*
 * Tests the result display: the plan grid G_V with one row per bar, the sum grid G_S below it, the
 * information texts, the cell colours and editing in expert mode. An Ergebnisrahmen ties an order
 * to a display; Zeige puts a hand-made plan into it, and the tests then read back cells and texts.
 * Edits go through G_VSetEditText, which recounts remnants and sums at once but leaves sorting for
 * later. LadeBewertung turns the edited grid back into bars. Columns are the bar number, the stock
 * lengths, Max LL, the finished lengths and the remnant.
 */
#include "results/Ergebnisanzeige.h"

#include "Ergebnisrahmen.h"
#include "results/Zellfarbe.h"

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

TEST(FormatDuration, Table) {
    // From an hour on the seconds are dropped: 3725 s are 1 h 2 min 5 s and show as "1h 2min ".
    const std::pair<int, const char*> faelle[] = {
        {0, ""},          {30, " 30s "},      {125, " 2min  5s "}, {601, " 10min  1s "},
        {660, " 11min "}, {3725, "1h 2min "}, {7200, "2h"},
    };
    for (const auto& [sekunden, text] : faelle)
        EXPECT_EQ(FormatDuration(sekunden), QString::fromUtf8(text)) << sekunden;
}

// The order most tests share: stock of 5 x 6000 and 3 x 4000 mm, wanted 6 x 1500 and 2 x 800 mm.
// The threshold decides from which remnant on a bar's rest goes back to stock.
std::unique_ptr<TAuftrag> Zwei(long double waisttostock = 500, const char* einheit = "mm") {
    auto a = Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, "A1"}, {800, 2, "A2"}});
    a->ber_waisttostock = waisttostock;
    a->ber_Einheit = einheit;
    return a;
}

// Reads a whole row of the sum grid; row 0 holds what is planned, row 1 what is left.
QStringList GSZeile(const TErgebnisanzeige& anzeige, int zeile) {
    QStringList texte;
    for (int s = 0; s < anzeige.G_S.Spalten(); ++s)
        texte << anzeige.G_S.Zelle(s, zeile);
    return texte;
}

TEST(Ergebnisanzeige, WithoutPlanShowsHeadersOneEmptyRowAndTheOpenOrder) {
    Ergebnisrahmen r(Zwei());
    r.anzeige.UpdateDisplayBewertung(r.a.get());
    const TErgebnisanzeige& v = r.anzeige;
    EXPECT_EQ(v.G_V.Zeilen(), 2);
    EXPECT_EQ(r.Zeile(0),
              (QStringList{"Nr.", "LL 6000", "LL 4000", "Max LL", "1500", "800", "Rest/LL"}));
    EXPECT_EQ(r.Zeile(1), QStringList(7, QString()));
    const int breiten[] = {50, 60, 60, 64, 50, 50, 64};
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(v.G_V.Spaltenbreite(s), breiten[s]);
        EXPECT_EQ(v.G_S.Spaltenbreite(s), breiten[s]);
    }
    EXPECT_EQ(GSZeile(v, 0), (QStringList{"Verplant", "0", "0", "", "0", "0", "0"}));
    // Without a plan the whole stock and the whole order are still open.
    EXPECT_EQ(GSZeile(v, 1), (QStringList{"Rest", "5", "3", "", "6", "2", ""}));
    EXPECT_EQ(v.Texte.anzSchnitte, QString());
    EXPECT_EQ(v.Texte.estTime, QString());
    // An open order without a plan does not count as unfulfilled.
    EXPECT_EQ(v.Erfuellung, TErfuellung::Erfuellt);
}

TEST(Ergebnisanzeige, SumsAndInformationBoxOfASmallPlan) {
    // Two bars of 6000 mm, each cut into 3 x 1500 + 800 mm, remnant 675.5 mm per bar; with the
    // clamping remnant 680 mm go back to stock from a threshold of 680 mm on.
    struct Fall {
        long double schwelle;
        const char* einheit;
        QStringList info; // HL, FL, waste, machine loss, back to stock
    };
    // At a threshold of 680 both remnants return to stock: 2 x 680 = 1360 mm, which leaves 12000 -
    // 10600 - 1360 = 40 mm of machine loss. At 680.01 they are waste of 2 x 675.5 = 1351 mm, and
    // the loss becomes 49 mm, shown as 0,05 m. Millimetres are shown as metres, inches as they
    // are.
    const Fall faelle[] = {
        {500, "mm", {"12,00 m", "10,60 m", "0,00 m", "0,04 m", "1,36 m"}},
        {680, "mm", {"12,00 m", "10,60 m", "0,00 m", "0,04 m", "1,36 m"}},
        {680.01L, "mm", {"12,00 m", "10,60 m", "1,35 m", "0,05 m", "0,00 m"}},
        {500, "in.", {"12.000,00 in.", "10.600,00 in.", "0,00 in.", "40,00 in.", "1.360,00 in."}},
    };
    for (const Fall& f : faelle) {
        Ergebnisrahmen r(Zwei(f.schwelle, f.einheit));
        r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
        const TErgebnisanzeige& v = r.anzeige;
        EXPECT_EQ(r.Zeile(1), (QStringList{"1", "2", "X", "2", "3", "1", "675,5"}));
        // Sums count each row by its number of bars: 2 x 3 pieces of 1500 mm, and remnants of 2 x
        // 675.5 = 1351 mm.
        EXPECT_EQ(GSZeile(v, 0), (QStringList{"Verplant", "2", "0", "", "6", "2", "1351"}));
        EXPECT_EQ(GSZeile(v, 1), (QStringList{"Rest", "3", "3", "", "0", "0", ""}));
        EXPECT_EQ((QStringList{v.Texte.hlSumme, v.Texte.fixlSumme, v.Texte.rest, v.Texte.maschrest,
                               v.Texte.lagerRest}),
                  f.info)
            << static_cast<double>(f.schwelle) << f.einheit;
        // A trim cut and four end cuts per bar, 30 s each.
        EXPECT_EQ(v.Texte.anzSchnitte, "10");
        EXPECT_EQ(v.Texte.estTime, " 5min ");
        EXPECT_EQ(v.Erfuellung, TErfuellung::Erfuellt);
    }
}

// Two bars of 6000 mm (usable 5987.5 mm each) cut into 3 x 1500 + 800 mm: the bound in bars
// with one stock length, in usable metres with several, and "optimal" when it is met.
TEST(Ergebnisanzeige, InformationBoxShowsTheBoundAndTheGap) {
    struct Fall {
        bool zweiLagerlaengen;
        long double untergrenze; // 1/100 mm; -1: none
        const char *untergrenzeText, *abstandText;
    };
    // The gap is the plan's stock minus the bound: 12 m against 6 m leaves 6 m. With a single
    // stock length both are in bars, and 598750 is the usable length of one bar, so the plan of
    // two lies one above it.
    const Fall faelle[] = {
        {true, -1, "", ""},
        // Usable 11975 mm on 2 bars of 6000 mm (12.5 mm deducted per bar): 12 m of stock.
        {true, 1197500, "12,00 m", "optimal"},
        // 10975 mm on 2 bars are 11 m of stock, which bars of 6 and 4 m can only make as 12 m.
        {true, 1097500, "12,00 m", "optimal"},
        // 5000 mm on 1 bar: 5012.5 mm of stock, 6 m as whole bars.
        {true, 500000, "6,00 m", "6,00 m"},
        {false, 1197500, "2 Stäbe", "optimal"},
        {false, 598750, "1 Stäbe", "1 Stäbe"},
    };
    for (const Fall& f : faelle) {
        Ergebnisrahmen r(f.zweiLagerlaengen
                             ? Zwei()
                             : Auftrag({{6000, 5}}, {{1500, 6, "A1"}, {800, 2, "A2"}}));
        // Set before Zeige, so that the bound is there when the texts are built.
        r.a->untergrenze = f.untergrenze;
        r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})));
        EXPECT_EQ(r.anzeige.Untergrenze, QString::fromUtf8(f.untergrenzeText))
            << static_cast<double>(f.untergrenze);
        EXPECT_EQ(r.anzeige.Abstand, QString::fromUtf8(f.abstandText))
            << static_cast<double>(f.untergrenze);
    }
}

// The label follows the pieces the plan leaves missing or delivers beyond the order; without a
// plan nothing is told.
TEST(Ergebnisanzeige, CheckRestBtn) {
    struct Fall {
        int32_t verplant[2]; // bars of one piece per finished length (1500 mm x 6, 800 mm x 2)
        bool sichtbar;
        QString text;
    };
    // {0, 0} makes no bars and stands for the case without a plan. In {7, 1} one length is over
    // and the other short; the missing piece decides the text.
    const Fall faelle[] = {
        {{6, 2}, false, {}},
        {{0, 0}, false, {}},
        {{5, 2}, true, "Auftrag nicht erfüllt!"},
        {{7, 2}, true, "Auftrag überliefert!"},
        {{7, 1}, true, "Auftrag nicht erfüllt!"},
        {{6, 3}, true, "Auftrag überliefert!"},
    };
    for (const Fall& f : faelle) {
        Ergebnisrahmen r(Zwei());
        TStabListe staebe;
        // Finished lengths count from 1, the array from 0.
        for (int j = 1; j <= 2; ++j)
            if (f.verplant[j - 1] > 0)
                staebe.push_back(Stab(*r.a, 1, f.verplant[j - 1], {{j, 1}}));
        if (!staebe.empty())
            r.Zeige(std::move(staebe));
        r.anzeige.CheckRestBtn();
        EXPECT_EQ(r.anzeige.Erfuellung != TErfuellung::Erfuellt, f.sichtbar) << f.verplant[0];
        if (f.sichtbar) {
            EXPECT_EQ(Erfuellungstext(r.anzeige.Erfuellung), f.text) << f.verplant[0];
        }
    }
}

// Bars A (1 x 1500, remnant 4484.5), B (3 x 1500 + 800, 675.5), C (2 x 1500 on 4000, 981.5)
// and a candidate D (800 on 4000, 3184.5).
struct Vier : Ergebnisrahmen {
    // The tray choice has to be set before Zeige, since it decides the row order. With -1 the
    // frame's own choice stays.
    explicit Vier(int faecher = -1)
        : Ergebnisrahmen(Auftrag({{6000, 5}, {4000, 3}}, {{1500, 9, "A1"}, {800, 4, "A2"}})) {
        if (faecher >= 0)
            lauf.cb_ablageplaetze.ItemIndex = faecher;
        // The first list holds the planned bars, the second the candidate with a count of 0. A bar
        // loses 12.5 mm once and 3 mm per piece: for B, 6000 - 12.5 - 5300 - 4 x 3 = 675.5.
        Zeige(Liste(Stab(*a, 1, 1, {{1, 1}}), Stab(*a, 1, 2, {{1, 3}, {2, 1}}),
                    Stab(*a, 2, 1, {{1, 2}})),
              Liste(Stab(*a, 2, 0, {{2, 1}})));
    }
};

TEST(Ergebnisanzeige, RowsSortByRemnantOnlyWithATrayPerFinishedLength) {
    // "X" marks the stock length a bar is not made of. The candidate's own stock cell is empty and
    // its Max LL is 0.
    const QList<QStringList> planreihenfolge{
        {"1", "1", "X", "1", "1", "", "4484,5"},
        {"2", "2", "X", "2", "3", "1", "675,5"},
        {"3", "X", "1", "1", "2", "", "981,5"},
        {"4", "X", "", "0", "", "1", "3184,5"},
    };
    // Remnants rise from 675,5 over 981,5 to 4484,5. The candidate stays last although its 3184,5
    // would fit in between.
    const QList<QStringList> sortiert{planreihenfolge[1], planreihenfolge[2], planreihenfolge[0],
                                      planreihenfolge[3]};
    for (const auto& [faecher, erwartet] : {std::pair{1, sortiert}, {0, planreihenfolge}}) {
        Vier r(faecher);
        ASSERT_EQ(r.anzeige.G_V.Zeilen(), 5);
        for (int z = 1; z <= 4; ++z)
            EXPECT_EQ(r.Zeile(z), erwartet[z - 1]) << faecher << " " << z;
    }
}

TEST(Ergebnisanzeige, DoubleClickShowsTheInstructionsOfBarRowsOnly) {
    Vier r;
    const auto& staebe = r.a->bdisplay->Staebe;
    EXPECT_EQ(r.anzeige.G_VDblClick(1), staebe[1]->fl_sawanw); // row of bar 2 after sorting
    EXPECT_EQ(r.anzeige.G_VDblClick(3), staebe[0]->fl_sawanw);
    // Makes sure the comparisons above did not just match empty texts.
    EXPECT_FALSE(staebe[0]->fl_sawanw.empty());
    // Row 4 is the candidate and row 0 the header; neither has instructions to show.
    EXPECT_EQ(r.anzeige.G_VDblClick(4), "");
    EXPECT_EQ(r.anzeige.G_VDblClick(0), "");
}

TEST(Ergebnisanzeige, CellColours) {
    using Art = TZellfarbe::Art;
    const TZellfarbe knopf = TZellfarbe::rolle(Art::Schaltflaeche);
    const TZellfarbe fenster = TZellfarbe::rolle(Art::Fenster);
    const TZellfarbe markiert = TZellfarbe::rolle(Art::Hervorhebung);
    // Item 0 keeps plan order, so grid row 2 is bar 2 and row 4 the candidate.
    Vier r(0);
    r.lauf.cb_experte = true;
    // Called after the flag is set, so that the grid takes up expert mode and accepts the edits
    // below.
    r.anzeige.init_grid_texts();
    // Collects the colours of one row from left to right, none of its cells selected.
    const auto farben = [&](int zeile) {
        std::vector<TZellfarbe> f;
        for (int s = 0; s < r.anzeige.G_V.Spalten(); ++s)
            f.push_back(G_VZellfarbe(r.anzeige.G_V, r.anzeige.Zahlen(), 2, s, zeile, false));
        return f;
    };
    using V = std::vector<TZellfarbe>;
    EXPECT_EQ(farben(0), (V{knopf, knopf, knopf, Gelb, knopf, knopf, knopf}));
    // In a bar row, cells with a count are green, while "X" and the remnant are turquoise.
    EXPECT_EQ(farben(2), (V{knopf, Gruen, Tuerkis, Gelb, Gruen, Gruen, Tuerkis}));
    EXPECT_EQ(farben(4), (V{knopf, fenster, fenster, Gelb, fenster, fenster, fenster}));
    // The selection colour wins over both the yellow of Max LL and the green of a count.
    EXPECT_EQ(G_VZellfarbe(r.anzeige.G_V, r.anzeige.Zahlen(), 2, 3, 2, true), markiert);
    EXPECT_EQ(G_VZellfarbe(r.anzeige.G_V, r.anzeige.Zahlen(), 2, 4, 2, true), markiert);

    // A count typed into the candidate makes it a bar row; "0" paints it white.
    r.anzeige.G_VSetEditText(2, 4, "1");
    EXPECT_EQ(farben(4), (V{knopf, Tuerkis, Gruen, Gelb, Tuerkis, Gruen, Tuerkis}));
    r.anzeige.G_VSetEditText(2, 4, "0");
    EXPECT_EQ(farben(4), (V{knopf, Weiss, Weiss, Gelb, Weiss, Weiss, Weiss}));
    // A fourth piece of 1500 mm overfills bar 2: its remnant turns red.
    r.anzeige.G_VSetEditText(4, 2, "4");
    // Four pieces of 1500 mm and one of 800 need 6800 mm, more than the 6000 mm bar has.
    EXPECT_EQ(farben(2), (V{knopf, Gruen, Tuerkis, Gelb, Gruen, Gruen, Rot}));

    TZellraster G_S(4, 2);
    const QString rest[] = {"Rest", "0", "-2", "3"};
    for (int s = 0; s < 4; ++s)
        G_S.SetzeZelle(s, 1, rest[s]);
    G_S.SetzeZelle(1, 0, "0");
    // In the rest row 0 and -2 are both green, as nothing is left over; 3 is turquoise. The
    // planned row keeps the window colour.
    const std::pair<int, V> gs[] = {{0, {knopf, fenster, fenster, fenster}},
                                    {1, {knopf, Gruen, Gruen, Tuerkis}}};
    for (const auto& [zeile, erwartet] : gs)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(G_SZellfarbe(G_S, r.anzeige.Zahlen(), s, zeile), erwartet[s])
                << zeile << " " << s;
    G_S.SetzeSpalten(5);
    // The added column's cell is empty and gets the colour of an open rest.
    EXPECT_EQ(G_SZellfarbe(G_S, r.anzeige.Zahlen(), 4, 1), Tuerkis);
}

TEST(Ergebnisanzeige, EditsRecountAtOnceInExpertModeOnly) {
    Vier r(0);
    TErgebnisanzeige& v = r.anzeige;
    // Expert mode is still off, so the edit must neither reach the cell nor ask for a sort.
    v.G_VSetEditText(2, 4, "1");
    EXPECT_EQ(v.G_V.Zelle(2, 4), "");
    EXPECT_FALSE(v.mustsort);

    r.lauf.cb_experte = true;
    v.init_grid_texts();
    EXPECT_TRUE(v.G_VEditierbar);
    EXPECT_FALSE(v.G_VSelectCell(1, 4)); // "X"
    EXPECT_TRUE(v.G_VSelectCell(2, 4));

    // The candidate's bar enters the sums; its 800 mm piece too.
    v.G_VSetEditText(2, 4, "1");
    EXPECT_TRUE(v.mustsort);
    // The remnants add up to 4484.5 + 2 x 675.5 + 981.5 + 3184.5 = 10001.5 mm.
    EXPECT_EQ(GSZeile(v, 0), (QStringList{"Verplant", "3", "2", "", "9", "3", "10001,5"}));
    // Removing the 800 mm piece of bar 2 gives it back to its remnant.
    v.G_VSetEditText(5, 2, "");
    // The remnant grows by 803 mm, the piece and its 3 mm: 675.5 + 803 = 1478.5.
    EXPECT_EQ(v.G_V.Zelle(6, 2), "1478,5");
    // Both bars of row 2 lose the piece, so only the former candidate still delivers one of the
    // four ordered and 3 stay open.
    EXPECT_EQ(GSZeile(v, 1), (QStringList{"Rest", "2", "1", "", "0", "3", ""}));
    EXPECT_EQ(Erfuellungstext(v.Erfuellung), "Auftrag nicht erfüllt!");
    EXPECT_NE(v.Erfuellung, TErfuellung::Erfuellt);
}

TEST(Ergebnisanzeige, EditedRowsAreSortedOnTheNextSelectionOrEnter) {
    Vier r;
    r.lauf.cb_experte = true;
    r.anzeige.init_grid_texts();
    r.anzeige.G_VSetEditText(4, 1, "2"); // bar 2: 2 x 1500 + 800 leaves 2181.5 mm
    // Typing alone does not move the row; bar 2 stays on top until Enter.
    EXPECT_EQ(r.anzeige.G_V.Zelle(0, 1), "2");
    r.anzeige.G_VEnterGedrueckt();
    EXPECT_FALSE(r.anzeige.mustsort);
    QStringList nr;
    for (int z = 1; z <= 4; ++z)
        nr << r.anzeige.G_V.Zelle(0, z);
    // Bar 2 now has more left than bar 3 and less than bar 1, so it moves between them; the
    // candidate stays at the end.
    EXPECT_EQ(nr, (QStringList{"3", "2", "1", "4"}));
}

TEST(Ergebnisanzeige, LadeBewertungReadsAnEditedGridBack) {
    Vier r(0);
    TErgebnisanzeige& v = r.anzeige;
    r.lauf.cb_experte = true;
    v.init_grid_texts();
    v.G_VSetEditText(2, 4, "3"); // candidate becomes 3 bars
    v.G_VSetEditText(3, 4, "3");
    v.G_VSetEditText(5, 2, "");  // bar 2 without its 800 mm piece
    v.G_VSetEditText(1, 1, "0"); // bar 1 dropped
    // Keeps the rows without their number, because the bars are numbered afresh when shown again:
    // rows 2 to 4 return as 1 to 3.
    QList<QStringList> bearbeitet;
    for (int z = 2; z <= 4; ++z)
        bearbeitet << r.Zeile(z).mid(1);

    TBearbeitung b(r.a.get());
    // A leftover candidate in the target, there to show that LadeBewertung empties the list.
    b.hl_opt.push_back(Stab(*r.a, 1, 0, {{1, 1}}));
    v.LadeBewertung(b);
    EXPECT_TRUE(b.hl_opt.empty());
    ASSERT_EQ(b.Staebe.size(), 3u);
    // Stock length index, number of bars, pieces of 1500 mm, pieces of 800 mm. Bar 1 is missing
    // because its count was set to 0, and the former candidate comes back as an ordinary bar.
    const std::tuple<int, int, int, int> erwartet[] = {{1, 2, 3, 0}, {2, 1, 2, 0}, {2, 3, 0, 1}};
    for (size_t k = 0; k < 3; ++k) {
        const auto& [hl, anzahl, fl1, fl2] = erwartet[k];
        EXPECT_EQ(b.Staebe[k]->hl_idx, hl) << k;
        EXPECT_EQ(b.Staebe[k]->hl_laenge, r.a->prodlaenge[hl]);
        EXPECT_EQ(b.Staebe[k]->hl_maxanz, anzahl) << k;
        EXPECT_EQ(b.Staebe[k]->fl_anz[1], fl1) << k;
        EXPECT_EQ(b.Staebe[k]->fl_anz[2], fl2) << k;
    }

    b.FillSummen();
    v.ShowPlan(b);
    // A header and three bars; no candidate row is left.
    ASSERT_EQ(v.G_V.Zeilen(), 4);
    for (int z = 1; z <= 3; ++z) {
        EXPECT_EQ(v.G_V.Zelle(0, z), QString::number(z));
        EXPECT_EQ(r.Zeile(z).mid(1), bearbeitet[z - 1]) << z;
    }
}

TEST(Ergebnisanzeige, MiterHeadersInTwoLines) {
    auto a = Auftrag({{6000, 5}}, {{1500, 6, "A1", 45, 0}, {800, 2, "A2", 0, -22.5L}}, true);
    // These names show up in the header of finished length 2, in place of its length and angles.
    a->source_fixl[1][1].bez1 = "Pfosten";
    a->source_fixl[1][1].bez2 = "links";
    a->cntfixorigins = 2;
    a->fixbez1 = "Tor";
    Ergebnisrahmen r(std::move(a));
    r.anzeige.UpdateDisplayBewertung(r.a.get());
    EXPECT_EQ(r.anzeige.G_V.Kopfzeilenhoehe, 30);
    EXPECT_EQ(r.anzeige.G_V.Zelle(r.anzeige.SpalteFixl(1), 0), "1500 Tor");
    // A length without names of its own shows its size with the order's name on the first line and
    // its two angles on the second.
    EXPECT_EQ(r.anzeige.Gehrungskopf(1), std::pair(QString("1500 Tor"), QString("45   0")));
    EXPECT_EQ(r.anzeige.Gehrungskopf(2), std::pair(QString("Pfosten"), QString("links")));
}

} // namespace
} // namespace kavozr::test
