#include "Fenster.h"

#include "order/Fixlaengentabelle.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Lageransicht.h"
#include "views/order/Profilblock.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace kavozr::test {
namespace {

class Auftragspanel : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        Starte();
    }
    TAuftragspanel& p() const { return *Fenster::Auftragspanel(); }
    TEingaberaster* g_hsl() const { return p().Lager->g_hsl; }
    TEingaberaster* G_Fixl(int nr) const { return p().Gruppen[nr - 1]->G_Fixl; }
    static QList<QStringList> Zeilen(const QAbstractItemView* view) {
        QList<QStringList> zeilen;
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            QStringList zeile;
            for (int s = 0; s < view->model()->columnCount(); ++s)
                zeile << Zelle(view, r, s);
            zeilen << zeile;
        }
        return zeilen;
    }
};

// Entering the empty stock grid gives it a row; Tab in the last cell of an empty last row
// goes to the first finished-length grid, and leaving the stock grid drops the empty row.
TEST_F(Auftragspanel, TabFromAnEmptyLastStockRowGoesToTheFinishedLengths) {
    Aktiviere();
    g_hsl()->setFocus();
    ASSERT_EQ(g_hsl()->model()->rowCount(), 1);
    EXPECT_EQ(g_hsl()->currentIndex(), g_hsl()->model()->index(0, 0));
    g_hsl()->setCurrentIndex(g_hsl()->model()->index(0, NxC_Prio));
    QTest::keyClick(g_hsl(), Qt::Key_Tab);
    EXPECT_TRUE(G_Fixl(1)->hasFocus());
    EXPECT_EQ(g_hsl()->model()->rowCount(), 0);
    EXPECT_EQ(G_Fixl(1)->currentIndex(), G_Fixl(1)->model()->index(0, 0));
}

// Typed cells reach the order, Tab moves on and adds rows; Tab on an empty last row leaves
// the grid, which drops rows without count or length and sorts the rest, longest first.
TEST_F(Auftragspanel, TypingAndTabbingThroughAFinishedLengthGrid) {
    Aktiviere();
    G_Fixl(1)->setFocus();
    ASSERT_EQ(G_Fixl(1)->currentIndex(), G_Fixl(1)->model()->index(0, 0));
    const QStringList eingaben = {"2", "500", "A", "0", "800", "B", "3", "1500", "C", "", "", ""};
    for (const QString& eingabe : eingaben) {
        QTest::keyClicks(QApplication::focusWidget(), eingabe);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_TRUE(p().E_WastToStock->hasFocus());
    EXPECT_TRUE(Auftragsdaten().ACHanged);
    EXPECT_EQ(Zeilen(G_Fixl(1)), (QList<QStringList>{{"3", "1500", "C"}, {"2", "500", "A"}}));
}

// The chosen stock row stays chosen when the focus leaves the grid, so removing it afterwards
// removes that row.
TEST_F(Auftragspanel, RemovesTheChosenStockRowAfterTheGridWasLeft) {
    QGuiApplication::clipboard()->setText("10\t6000\n5\t3500\n");
    p().Lager->btn_hlexceleinfuegen->click();
    Aktiviere();
    g_hsl()->setFocus();
    g_hsl()->GeheZu(1, NxC_Laenge);
    p().E_ABez->setFocus();
    EXPECT_EQ(g_hsl()->Zeile(), 1);
    p().Lager->btn_hlentfernen->click();
    EXPECT_EQ(Zeilen(g_hsl()), (QList<QStringList>{{"10", "6000", ""}}));
}

// Pasting stock lengths replaces the rows; a bad line gets its message and is left out.
TEST_F(Auftragspanel, PastesStockLengthsFromTheClipboard) {
    QGuiApplication::clipboard()->setText("10\t6000\nzehn\t3000\n5\t3500\t\n");
    p().Lager->btn_hlexceleinfuegen->click();
    EXPECT_EQ(meldungen, QStringList{"Der Wert für die Anzahl in Zeile 2 ist keine ganze Zahl!"});
    EXPECT_EQ(Zeilen(g_hsl()), (QList<QStringList>{{"10", "6000", ""}, {"5", "3500", ""}}));
    EXPECT_EQ(g_hsl()->model()->index(0, NxC_Prio).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(Auftragsdaten().ACHanged);
}

// "Fixlängen" shows group 2, then group 3 and goes; removing the empty group 2 moves group
// 3's rows into it and hides group 3.
TEST_F(Auftragspanel, GroupButtonsShowAndRemoveGroups) {
    TFixlgruppenansicht* const* g = p().Gruppen.data();
    EXPECT_TRUE(g[1]->isHidden());
    EXPECT_TRUE(g[0]->e_fixbez->isHidden());
    p().btnNeueFL->click();
    EXPECT_FALSE(g[1]->isHidden());
    EXPECT_FALSE(g[0]->e_fixbez->isHidden());
    EXPECT_FALSE(p().btnNeueFL->isHidden());
    p().btnNeueFL->click();
    EXPECT_FALSE(g[2]->isHidden());
    EXPECT_TRUE(p().btnNeueFL->isHidden());
    EXPECT_EQ(g[0]->e_fixbez->text() + g[1]->e_fixbez->text() + g[2]->e_fixbez->text(), "123");

    QGuiApplication::clipboard()->setText("4\t700\tZ-1\n");
    g[2]->Btn_FLEinfuegen->click();
    g[1]->btn_fldel->click();
    EXPECT_TRUE(g[2]->isHidden());
    EXPECT_EQ(Zeilen(G_Fixl(2)), (QList<QStringList>{{"4", "700", "Z-1"}}));
    EXPECT_FALSE(p().btnNeueFL->isHidden());
}

// Caption and buttons of a group show with it; the name edits show once a second group does,
// group 1's with group 2's, also when an order file brought group 3 without group 2.
TEST_F(Auftragspanel, CaptionsNamesAndButtonsFollowTheShownGroups) {
    TFixlgruppenansicht* const* g = p().Gruppen.data();
    const auto zeigt = [&](int nr) {
        const TFixlgruppenansicht& a = *g[nr - 1];
        return QString("%1%2%3")
            .arg(a.l_fix->isHidden() ? 0 : 1)
            .arg(a.e_fixbez->isHidden() ? 0 : 1)
            .arg(a.p_enterFL->isHidden() ? 0 : 1);
    };
    EXPECT_EQ(zeigt(1) + zeigt(2) + zeigt(3), "101000000");
    p().btnNeueFL->click();
    EXPECT_EQ(zeigt(1) + zeigt(2) + zeigt(3), "111111000");
    p().btnNeueFL->click();
    EXPECT_EQ(zeigt(1) + zeigt(2) + zeigt(3), "111111111");

    Auftragsdaten().Gruppe(2).Sichtbar = false;
    p().ZeigeDaten();
    EXPECT_EQ(zeigt(1) + zeigt(3), "101111");
}

// The miter box switches the finished-length grids to whole rows edited in the dialog; the
// profile box shows the profile's dimension fields.
TEST_F(Auftragspanel, MiterAndProfileSwitchTheirFields) {
    p().Profil->cb_gehrung->click();
    for (int nr = 1; nr <= 3; ++nr) {
        TEingaberaster* grid = G_Fixl(nr);
        EXPECT_EQ(grid->model()->columnCount(), FixlSpaltenMitGehrung);
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "Details");
        EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);
        EXPECT_EQ(grid->width(), 302);
        EXPECT_EQ(grid->columnWidth(2), 100);
    }
    p().Profil->cb_profil->setCurrentIndex(7);
    emit p().Profil->cb_profil->activated(7);
    QStringList sichtbar;
    for (QLabel* label : p().Profil->LAbm)
        if (!label->isHidden())
            sichtbar << label->text();
    EXPECT_EQ(sichtbar, (QStringList{"Steghöhe", "Flanschbreite", "Stegdicke", "Flanschdicke"}));
    p().Profil->cb_profil->setCurrentIndex(0);
    emit p().Profil->cb_profil->activated(0);
    EXPECT_FALSE(p().Profil->nnAbm[0]->isHidden());
    EXPECT_TRUE(p().Profil->nnAbm[1]->isHidden());
    EXPECT_EQ(p().Profil->LAbm[0]->text(), "Durchmesser");
}

} // namespace
} // namespace kavozr::test
