/*
 * The tests put Qt table models over the result grids and check them against Qt's own model
 * tester. The models are created once, before a plan is shown, and must then follow each redisplay
 * and edit of the display they share. In Fatal mode the tester aborts the run as soon as a model's
 * signals and its contents disagree.
 */
#include "results/Rastermodell.h"

#include "Ergebnisrahmen.h"
#include "results/Schnittanweisung.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

using Tester = QAbstractItemModelTester;

TEST(Rastermodell, GridModelsFollowRebuildsAndEdits) {
    Ergebnisrahmen r(Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, "A1"}, {800, 4, "A2"}}));
    const auto gv = G_VModell(r.anzeige);
    const auto gs = G_SModell(r.anzeige);
    Tester pruefeGV(gv.get(), Tester::FailureReportingMode::Fatal);
    Tester pruefeGS(gs.get(), Tester::FailureReportingMode::Fatal);

    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})), Liste(Stab(*r.a, 2, 0, {{2, 1}})));
    ASSERT_EQ(gv->rowCount(), 2);
    ASSERT_EQ(gv->columnCount(), 7);
    EXPECT_EQ(gv->headerData(1, Qt::Horizontal).toString(), "LL 6000");
    // "Nr." says why it does not count the lines after a sort; the other headers say nothing.
    EXPECT_TRUE(gv->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().contains("Sortieren"));
    EXPECT_TRUE(gv->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
    EXPECT_TRUE(gs->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
    // 6000 - 3 x 1500 - 800 leaves 700 mm, of which the display takes off another 24.5 mm.
    EXPECT_EQ(gv->data(gv->index(0, 6)).toString(), "675,5");
    EXPECT_EQ(gs->rowCount(), 2);
    EXPECT_EQ(gs->data(gs->index(0, 0)).toString(), "Verplant");

    // Row 1 is the candidate cut from the 4000 mm bar, so its count belongs in column 2 and the
    // cell under LL 6000 stays locked, in expert mode too.
    const QModelIndex x = gv->index(1, 1);
    const QModelIndex kandidat = gv->index(1, 2);
    EXPECT_FALSE(gv->flags(x) & Qt::ItemIsSelectable);
    EXPECT_FALSE(gv->flags(kandidat) & Qt::ItemIsEditable);
    EXPECT_FALSE(gv->setData(kandidat, "1"));

    r.lauf.cb_experte = true;
    r.anzeige.init_grid_texts();
    EXPECT_FALSE(gv->flags(x) & Qt::ItemIsEditable);
    EXPECT_FALSE(gv->flags(gv->index(1, 0)) & Qt::ItemIsEditable);
    ASSERT_TRUE(gv->flags(kandidat) & Qt::ItemIsEditable);
    EXPECT_TRUE(gv->setData(kandidat, "1"));
    // The edit went in through gv, yet the totals in gs must show it, since both models stand on
    // one display.
    EXPECT_EQ(gs->data(gs->index(0, 2)).toString(), "1");
    EXPECT_EQ(gs->data(gs->index(0, 5)).toString(), "3");

    // Back to an empty display of no job.
    r.lauf.a_normal = nullptr;
    r.anzeige.UpdateDisplayBewertung(nullptr);
    EXPECT_EQ(gv->rowCount(), 1);
    EXPECT_EQ(gv->columnCount(), 3);
}

TEST(Rastermodell, CuttingInstructionsWithHeaderRow) {
    const TZellraster G =
        Schnittanweisungen("S0;V100300;S0;V100300;S0;V5", QLocale(QLocale::German));
    // The grid has seven rows, a heading and six instructions. Taking one row as header leaves
    // six, so model row 1 is the second instruction, V100300.
    TRastermodell modell(G, 1);
    Tester pruefe(&modell, Tester::FailureReportingMode::Fatal);
    EXPECT_EQ(modell.rowCount(), 6);
    EXPECT_EQ(modell.headerData(0, Qt::Horizontal).toString(), "Anweisung");
    EXPECT_EQ(modell.data(modell.index(1, 1)).toString(), "1003 mm");
    EXPECT_FALSE(modell.flags(modell.index(0, 0)) & Qt::ItemIsEditable);
}

} // namespace
} // namespace kavozr::test
