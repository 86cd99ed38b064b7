#include "Fenster.h"

#include "order/Fixlaengentabelle.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Lageransicht.h"
#include "views/order/Profilblock.h"
#include "views/results/Rasteransicht.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <vector>

namespace kavozr::test {
namespace {

constexpr QSize Standardgroesse(1288, 631);

class Fenstergroesse : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        LegeMaschinenAn({Maschine{}});
        Starte();
        // A miter order: four grids side by side, two-line titles in the result grid.
        LadeBeispiel("Gestell-Vierkantrohr.kza");
        ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
    }

    void Groesse(const QSize& groesse) {
        f->resize(groesse);
        QCoreApplication::processEvents();
    }

    QTableView* DBGrid1() const { return Maschinen()->DBGrid1; }
    TEingaberaster* g_hsl() const { return Auftragspanel()->Lager->g_hsl; }
    TEingaberaster* G_Fixl(int nr) const { return Auftragspanel()->Gruppen[nr - 1]->G_Fixl; }
    TRasteransicht* G_V() const { return ImRahmen<TRasteransicht>("G_V"); }

    // The grids of the order page, each with its size.
    std::vector<std::pair<QWidget*, QSize>> Auftragsgrids() const {
        std::vector<std::pair<QWidget*, QSize>> grids;
        for (QWidget* grid : {static_cast<QWidget*>(DBGrid1()), static_cast<QWidget*>(g_hsl()),
                              static_cast<QWidget*>(G_Fixl(1)), static_cast<QWidget*>(G_Fixl(2))})
            grids.emplace_back(grid, grid->size());
        return grids;
    }
};

// At the default size the grids have the sizes the window always gave them; a larger window
// makes every grid taller, the machine grid and the result grid wider too.
TEST_F(Fenstergroesse, GridsGrowWithTheWindow) {
    ASSERT_EQ(f->size(), Standardgroesse);
    // The layouts settle.
    QCoreApplication::processEvents();
    EXPECT_EQ(Maschinen()->height(), 145);
    EXPECT_EQ(DBGrid1()->columnWidth(0), 265);
    // Without room to spare the finished-length grids have their natural height, and the
    // stock grid ends on their line.
    for (int nr = 1; nr <= 3; ++nr)
        EXPECT_EQ(G_Fixl(nr)->height(), G_Fixl(nr)->sizeHint().height()) << nr;
    const auto unten = [this](const QWidget* grid) {
        return grid->mapTo(f.get(), QPoint(0, grid->height())).y();
    };
    EXPECT_EQ(unten(g_hsl()), unten(G_Fixl(1)));
    EXPECT_EQ(g_hsl()->width(), 175);
    EXPECT_EQ(G_Fixl(1)->width(), 302);
    const auto klein = Auftragsgrids();

    Groesse({1800, 1100});
    for (const auto& [grid, vorher] : klein) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_GT(grid->height(), vorher.height() + 50);
        EXPECT_GE(grid->width(), vorher.width());
    }
    EXPECT_GT(DBGrid1()->width(), klein[0].second.width() + 100);
    EXPECT_GT(DBGrid1()->columnWidth(0), 265 + 100);

    Berechnung();
    ASSERT_TRUE(Seite("AP_Bearbeitung")->isVisible());
    const QSize gross = G_V()->size();
    // A changed machine table while the window is large does not hold the machine grid wide.
    antworten = {QMessageBox::Yes};
    Maschinen()->Btn_MLoesche->click();
    ASSERT_EQ(DBGrid1()->model()->rowCount(), 0);
    Groesse(Standardgroesse);
    EXPECT_GT(gross.width(), G_V()->width() + 400);
    EXPECT_GT(gross.height(), G_V()->height() + 400);

    // Back at the default size, the order page looks as before.
    Aktion("a_auftragsdaten")->trigger();
    QCoreApplication::processEvents();
    for (const auto& [grid, vorher] : klein)
        EXPECT_EQ(grid->size(), vorher) << grid->objectName().toStdString();
    EXPECT_EQ(DBGrid1()->columnWidth(0), 265);
}

// Every header title fits its column in the header's own font, margins included: the
// machine grid, the stock grid, the finished-length grids in both layouts and the result grid
// with its two-line titles of a miter order.
TEST_F(Fenstergroesse, HeaderTitlesFitTheirColumns) {
    const auto pruefe = [](const QTableView* grid, const auto& zeilen) {
        const QHeaderView* kopf = grid->horizontalHeader();
        const QFontMetrics masse(kopf->font());
        const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        for (int s = 0; s < grid->model()->columnCount(); ++s)
            for (const QString& zeile : zeilen(s))
                EXPECT_GE(kopf->sectionSize(s), masse.horizontalAdvance(zeile) + rand)
                    << grid->objectName().toStdString() << " " << zeile.toStdString();
    };
    const auto titel = [](const QTableView* grid) {
        return [grid](int s) {
            return grid->model()->headerData(s, Qt::Horizontal).toString().split(u'\n');
        };
    };
    for (const QTableView* grid :
         {static_cast<QTableView*>(DBGrid1()), static_cast<QTableView*>(g_hsl()),
          static_cast<QTableView*>(G_Fixl(1))})
        pruefe(grid, titel(grid));

    Berechnung();
    ASSERT_TRUE(Job()->ber_usegehrung);
    int zweizeilig = 0;
    for (int s = 0; s < G_V()->model()->columnCount(); ++s)
        zweizeilig += G_V()->Titelzeilen(s).size() == 2;
    EXPECT_EQ(zweizeilig, Job()->anzfixl);
    pruefe(G_V(), [this](int s) { return G_V()->Titelzeilen(s); });
    // The sums below keep the columns of the grid above.
    const TRasteransicht* G_S = ImRahmen<TRasteransicht>("G_S");
    for (int s = 0; s < G_V()->model()->columnCount(); ++s)
        EXPECT_EQ(G_S->columnWidth(s), G_V()->columnWidth(s)) << s;

    Aktion("a_auftragsdaten")->trigger();
    Auftragspanel()->Profil->cb_gehrung->click();
    ASSERT_EQ(G_Fixl(1)->model()->columnCount(), FixlSpaltenOhneGehrung);
    pruefe(G_Fixl(1), titel(G_Fixl(1)));
}

} // namespace
} // namespace kavozr::test
