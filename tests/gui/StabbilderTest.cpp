#include "../results/Ergebnisrahmen.h"
#include "views/results/Ergebnisansicht.h"
#include "views/results/Rasteransicht.h"
#include "views/results/Schnittanweisung_DetForm.h"
#include "views/results/Stabbilder.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

std::unique_ptr<TAuftrag> Zwei() {
    return Auftrag({{6000, 5}, {4000, 3}}, {{1500, 6, "A1"}, {800, 2, "A2"}});
}

// The finished lengths of a drawing's pieces in cutting order.
std::vector<int> Teile(const TStabbild& bild) {
    std::vector<int> k;
    for (const TTeilbild& teil : bild.teile)
        k.push_back(teil.k);
    return k;
}

struct Ergebnisseite {
    Ergebnisseite() : r(Zwei()), ansicht(r.anzeige) {
        ansicht.resize(1200, 700);
        r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}}), Stab(*r.a, 2, 1, {{1, 2}})));
    }
    TStabbilder* Bilder(const char* name) { return ansicht.findChild<TStabbilder*>(name); }
    void WaehleZeile(int zeile) {
        auto* G_V = ansicht.findChild<TRasteransicht*>("G_V");
        G_V->selectionModel()->setCurrentIndex(G_V->model()->index(zeile - 1, r.anzeige.SpalteMaxLL()),
                                               QItemSelectionModel::ClearAndSelect);
    }
    Ergebnisrahmen r;
    TErgebnisansicht ansicht;
};

// Every bar row has its drawing; the selected row's is shown on its own and marked in the list.
TEST(Stabbilder, SelectedRowShowsItsPattern) {
    Ergebnisseite s;
    TStabbilder* alle = s.Bilder("Stabbilder");
    TStabbilder* gewaehlt = s.Bilder("Stabbild");
    ASSERT_EQ(alle->Bilder().size(), 2u);
    EXPECT_EQ(Teile(alle->Bilder()[0]), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(Teile(alle->Bilder()[1]), (std::vector<int>{1, 1}));
    EXPECT_EQ(alle->Bilder()[1].laenge, 400000);
    EXPECT_EQ(alle->Bilder()[1].anzahl, 1);
    for (const int zeile : {2, 1}) {
        s.WaehleZeile(zeile);
        EXPECT_EQ(alle->Gewaehlt(), zeile - 1);
        ASSERT_EQ(gewaehlt->Bilder().size(), 1u);
        EXPECT_EQ(Teile(gewaehlt->Bilder()[0]), Teile(alle->Bilder()[zeile - 1])) << zeile;
    }
}

// An expert's edit of a piece count is drawn at once, in the list and on its own.
TEST(Stabbilder, ExpertEditChangesTheDrawing) {
    Ergebnisseite s;
    s.r.anzeige.G_VEditierbar = true;
    s.WaehleZeile(2);
    s.r.anzeige.G_VSetEditText(s.r.anzeige.SpalteFixl(2), 2, "2");
    const std::vector<int> erwartet{2, 2, 1, 1};
    EXPECT_EQ(Teile(s.Bilder("Stabbilder")->Bilder()[1]), erwartet);
    EXPECT_EQ(Teile(s.Bilder("Stabbild")->Bilder()[0]), erwartet);
    EXPECT_LT(s.Bilder("Stabbild")->Bilder()[0].rest, 400000 - 2 * 150300 - 2 * 80300 + 1);
}

// The columns where a highlight colour shows in the drawing.
std::pair<int, int> Hervorgehoben(QWidget& zeichnung) {
    const QImage bild = zeichnung.grab().toImage();
    int links = bild.width(), rechts = -1;
    for (int x = 0; x < bild.width(); ++x)
        for (int y = 0; y < bild.height(); ++y) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 60 && c.blue() < 60) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
        }
    return {links, rechts};
}

// The bar's figures head the dialog, each piece is named by the step that completes it, and
// the drawing marks the step the operator has selected, moving along the bar with it.
TEST(Schnittanweisung_DetForm, DrawingFollowsTheOperatorsStep) {
    Ergebnisrahmen r(Zwei());
    auto stab = Stab(*r.a, 1, 2, {{1, 3}, {2, 1}});
    stab->BerechneOptimalRest();
    ASSERT_EQ(stab->fl_sawanw, "S0;V80300;S0;V150300;S0;V150300;S0;V150300;S0");
    Tschnittanweisung_DetForm form(stab->fl_sawanw, Stabbild(*r.a, *stab), 1);
    form.show();
    const QString komma = QLocale::system().decimalPoint();
    EXPECT_EQ(form.Kopf->text(), "Stab 1     Lagerlänge 6000 mm     Anzahl 2     Rest 675" + komma +
                                     "5 mm");
    const QAbstractItemModel* g = form.G->model();
    ASSERT_EQ(g->rowCount(), 9);
    EXPECT_EQ(g->headerData(2, Qt::Horizontal).toString(), "Fertigteil");
    const char* teile[] = {"", "", "A2  800 mm", "", "A1  1500 mm",
                           "", "A1  1500 mm", "", "A1  1500 mm"};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(g->index(k, 2).data().toString(), teile[k]) << k;
    EXPECT_EQ(g->index(1, 0).data().toString(), "Vorschub");

    EXPECT_EQ(form.Zeichnung->Schritt, 0);
    int vorher = -1;
    for (const int zeile : {1, 3, 5, 7}) { // the feeds of the four pieces
        form.G->setCurrentIndex(g->index(zeile, 0));
        EXPECT_EQ(form.Zeichnung->Schritt, zeile);
        const auto [links, rechts] = Hervorgehoben(*form.Zeichnung);
        ASSERT_LE(links, rechts) << zeile;
        EXPECT_GT(links, vorher) << zeile;
        vorher = rechts - 4;
    }
}

// Drawing and step grid share the dialog's width at its opening size and follow it when it is
// resized: the columns fill the grid, the piece column taking what the step columns leave,
// and "Zurück" sits below the grid at its right edge.
TEST(Schnittanweisung_DetForm, DrawingAndGridUseTheDialogsWidth) {
    Ergebnisrahmen r(Zwei());
    auto stab = Stab(*r.a, 1, 2, {{1, 3}, {2, 1}});
    stab->BerechneOptimalRest();
    Tschnittanweisung_DetForm form(stab->fl_sawanw, Stabbild(*r.a, *stab), 1);
    form.show();
    const QSize anfangs = form.size();
    EXPECT_GE(anfangs.width(), 800);
    for (const QSize groesse : {anfangs, QSize(1200, 760), QSize(640, 480)}) {
        form.resize(groesse);
        QCoreApplication::processEvents();
        ASSERT_EQ(form.size(), groesse);
        const QRect g = form.G->geometry(), z = form.Zeichnung->geometry();
        EXPECT_EQ(g.left(), z.left()) << groesse.width();
        EXPECT_EQ(g.right(), z.right()) << groesse.width();
        EXPECT_LE(g.left(), 16) << groesse.width();
        EXPECT_LE(form.width() - 1 - g.right(), 16) << groesse.width();
        int spalten = 0;
        for (int s = 0; s < form.G->model()->columnCount(); ++s)
            spalten += form.G->columnWidth(s);
        EXPECT_EQ(spalten, form.G->viewport()->width()) << groesse.width();
        const QRect zurueck = form.BtCancel->geometry();
        EXPECT_EQ(zurueck.right(), g.right()) << groesse.width();
        EXPECT_GT(zurueck.top(), g.bottom()) << groesse.width();
        EXPECT_LE(zurueck.bottom(), form.height() - 1) << groesse.width();
    }
}

} // namespace
} // namespace kavozr::test
