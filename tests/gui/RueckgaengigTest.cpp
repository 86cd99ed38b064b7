#include "Fenster.h"

#include "views/order/Eingaberaster.h"
#include "views/order/Lageransicht.h"
#include "views/order/Profilblock.h"
#include "views/results/Rasteransicht.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace kavozr::test {
namespace {

class Rueckgaengig : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        LegeMaschinenAn({Maschine{}});
        Starte();
    }

    // "Rückgängig" and "Wiederholen" of a page.
    static QAction* Zurueck(const QWidget* seite) { return Kind<QAction>(seite, "a_rueckgaengig"); }
    static QAction* Vor(const QWidget* seite) { return Kind<QAction>(seite, "a_wiederholen"); }

    TLageransicht* Lager() const { return Auftragspanel()->Lager; }
    TFixlgruppenansicht* Gruppe(int nr) const { return Auftragspanel()->Gruppen[nr - 1]; }
    static QStringList Zeilen(const QAbstractItemView* view) {
        QStringList zeilen;
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            QStringList zeile;
            for (int s = 0; s < view->model()->columnCount(); ++s)
                zeile << Zelle(view, r, s);
            zeilen << zeile.join('|');
        }
        return zeilen;
    }
};

// Each edit of the order is one step: undo shows the order before it, redo after it, and
// the order counts as changed for the next "Berechnung" either way.
TEST_F(Rueckgaengig, OrderEditsAreUndoneAndRedoneOneByOne) {
    const QWidget* seite = Auftragspanel();
    const auto stock = [&] { return Zeilen(Lager()->g_hsl); };
    const auto gruppe = [&] { return Zeilen(Gruppe(1)->G_Fixl); };
    EXPECT_FALSE(Zurueck(seite)->isEnabled());

    // Paste into the stock grid.
    QGuiApplication::clipboard()->setText("10\t6000\n5\t3500\n");
    Lager()->btn_hlexceleinfuegen->click();
    const QStringList eingefuegt{"10|6000|", "5|3500|"};
    ASSERT_EQ(stock(), eingefuegt);
    // A cell edit.
    QAbstractItemModel* lager = Lager()->g_hsl->model();
    ASSERT_TRUE(lager->setData(lager->index(1, NxC_Anzahl), "7"));
    const QStringList bearbeitet{"10|6000|", "7|3500|"};
    // A row deletion.
    Lager()->g_hsl->GeheZu(0, NxC_Anzahl);
    Lager()->btn_hlentfernen->click();
    const QStringList geloescht{"7|3500|"};
    ASSERT_EQ(stock(), geloescht);
    // Paste into a finished-length group.
    QGuiApplication::clipboard()->setText("4\t700\tZ-1\n");
    Gruppe(1)->Btn_FLEinfuegen->click();
    ASSERT_EQ(gruppe(), QStringList{"4|700|Z-1"});

    const QList<std::pair<QStringList, QStringList>> schritte{
        {geloescht, {"||"}}, {bearbeitet, {"||"}}, {eingefuegt, {"||"}}, {{}, {"||"}}};
    for (const auto& [lagerDanach, gruppeDanach] : schritte) {
        Auftragsdaten().ACHanged = false;
        Zurueck(seite)->trigger();
        EXPECT_EQ(stock(), lagerDanach);
        EXPECT_EQ(gruppe(), gruppeDanach);
        EXPECT_TRUE(Auftragsdaten().ACHanged);
    }
    EXPECT_FALSE(Zurueck(seite)->isEnabled());
    for (int i = 0; i < 4; ++i)
        Vor(seite)->trigger();
    EXPECT_EQ(stock(), geloescht);
    EXPECT_EQ(gruppe(), QStringList{"4|700|Z-1"});
    EXPECT_FALSE(Vor(seite)->isEnabled());
}

// The keys work in the order's fields: the keystrokes in one field are one step, and the
// saved changes of the finished-length dialog another.
TEST_F(Rueckgaengig, KeysUndoFieldTypingAndTheDialogsChanges) {
    Auftragspanel()->SetzeFixlDialog(
        [](const TFixlDialogwerte&, const TAuftragsdaten&, QWidget*) {
            return std::optional<TFixlDialogwerte>({2, 1200, "WSW 45 0", "A-1"});
        });
    Auftragspanel()->Profil->cb_gehrung->click();
    Gruppe(1)->G_FixlDblClick();
    ASSERT_EQ(Zeilen(Gruppe(1)->G_Fixl), QStringList{"2|1200|WSW 45 0|A-1"});
    Aktiviere();
    QLineEdit* name = Auftragspanel()->E_ABez;
    name->setFocus();
    QTest::keyClicks(name, "Regal");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(Auftragsdaten().E_ABez, "");
    EXPECT_EQ(Zeilen(Gruppe(1)->G_Fixl), QStringList{"2|1200|WSW 45 0|A-1"});
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Zeilen(Gruppe(1)->G_Fixl), QStringList{"|||"});
    EXPECT_TRUE(Auftragsdaten().cb_gehrung);
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "Regal");
    EXPECT_EQ(Zeilen(Gruppe(1)->G_Fixl), QStringList{"2|1200|WSW 45 0|A-1"});
}

// Loading an order or starting a new one is where undo stops.
TEST_F(Rueckgaengig, LoadingAndANewOrderStartTheHistoryAnew) {
    const QWidget* seite = Auftragspanel();
    for (const auto& neu : std::initializer_list<std::function<void()>>{
             [&] { LadeBeispiel("Regal-Rundstahl.kza"); },
             [&] { Auftragspanel()->Btn_ANeu->click(); }}) {
        QTest::keyClicks(Auftragspanel()->E_WastToStock, "5");
        ASSERT_TRUE(Zurueck(seite)->isEnabled());
        antworten = {QMessageBox::No};
        neu();
        EXPECT_FALSE(Zurueck(seite)->isEnabled());
    }
}

// Undoing back to the saved order leaves nothing to ask about; redoing the edit does.
TEST_F(Rueckgaengig, UndoBackToTheSavedOrderAsksNothing) {
    const QWidget* seite = Auftragspanel();
    LadeBeispiel("Regal-Rundstahl.kza");
    QTest::keyClicks(Auftragspanel()->EToleranz, "5");
    Zurueck(seite)->trigger();
    Auftragspanel()->Btn_ANeu->click();
    EXPECT_EQ(meldungen, QStringList());

    LadeBeispiel("Regal-Rundstahl.kza");
    QTest::keyClicks(Auftragspanel()->EToleranz, "5");
    Zurueck(seite)->trigger();
    Vor(seite)->trigger();
    antworten = {QMessageBox::Cancel};
    Auftragspanel()->Btn_ANeu->click();
    EXPECT_EQ(meldungen, QStringList{"Änderungen speichern?"});
}

// In expert mode a count typed into the plan is undone with Ctrl+Z in its cell, the sums
// with it, and redone; a new plan starts the plan's history anew.
TEST_F(Rueckgaengig, ExpertEditsOfThePlanAreUndone) {
    LadeBeispiel("Regal-Rundstahl.kza");
    Berechnung();
    ImRahmen<QCheckBox>("cb_experte")->click();
    ImRahmen("Btn_Komb")->click();
    auto* G_V = ImRahmen<TRasteransicht>("G_V");
    auto* G_S = ImRahmen<TRasteransicht>("G_S");
    const int n = Job()->anzprodl;
    int k = 0;
    for (int i = 1; i <= n; ++i)
        if (Zelle(G_V, 0, i).isEmpty())
            k = i;
    ASSERT_NE(k, 0);
    const QStringList vorher = Zeilen(G_V);
    const QString summeVorher = Zelle(G_S, 0, k);

    Aktiviere();
    G_V->setFocus();
    G_V->setCurrentIndex(G_V->model()->index(0, k));
    auto* editor = G_V->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, "12");
    const QStringList bearbeitet = Zeilen(G_V);
    ASSERT_NE(bearbeitet, vorher);
    EXPECT_EQ(Zelle(G_S, 0, k), "12");

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Zeilen(G_V), vorher);
    EXPECT_EQ(Zelle(G_S, 0, k), summeVorher);
    EXPECT_FALSE(Zurueck(Rahmen())->isEnabled());
    Vor(Rahmen())->trigger();
    EXPECT_EQ(Zeilen(G_V), bearbeitet);
    EXPECT_EQ(Zelle(G_S, 0, k), "12");

    ImRahmen("Btn_Rest")->click();
    EXPECT_FALSE(Zurueck(Rahmen())->isEnabled());
    EXPECT_FALSE(Vor(Rahmen())->isEnabled());
}

} // namespace
} // namespace kavozr::test
