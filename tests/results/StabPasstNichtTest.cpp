#include "results/Nichterfuellung.h"

#include "Ergebnisrahmen.h"
#include "geometry/Kollisionspruefung.h"
#include "results/ExcelExport.h"
#include "results/MaschinenCSV.h"
#include "results/Planbuchung.h"

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

// A saw that cannot cut beyond the end of the bar.
class NurAmStab : public TKollisionspruefung {
public:
    bool CalcCollision(long double restlaenge, long double, long double) override {
        return restlaenge < 0;
    }
};

// Two bars of 6000 mm, each cut into 3 x 1500 + 800 mm with 675.5 mm left, in expert mode;
// the plan meets the bound of two bars.
struct Zweimal : Ergebnisrahmen {
    Zweimal() : Ergebnisrahmen(Auftrag({{6000, 5}}, {{1500, 6, "A1"}, {800, 2, "A2"}})) {
        a->untergrenze = 1197500;
        Zeige(Liste(Stab(*a, 1, 2, {{1, 3}, {2, 1}})));
        lauf.cb_experte = true;
        anzeige.init_grid_texts();
    }

    // Every way the plan leaves the window, each refusal's text.
    QStringList Ablehnungen() const {
        QString buchung;
        try {
            PlanbuchungDerAnzeige(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), false,
                                  QStringLiteral("2026-12-16"));
        } catch (const EMeldung& e) {
            buchung = QString::fromUtf8(e.what());
        }
        return {
            CheckCanSaveCSVMaschine(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), false),
            CheckCanExcelExport(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), false),
            buchung};
    }
};

TEST(StabPasstNicht, ABarThatDoesNotFitIsToldAndRefusedByEveryExport) {
    struct Fall {
        const char* name;
        bool saegtNurAmStab;
        const char* rest; // "Rest/LL" of the edited row
        const char* grund;
    };
    // A second piece of 800 mm needs 803 mm of the 675.5 mm left.
    const Fall faelle[] = {
        {"overfull", false, "-127,5", "Stab Nr. 1 ist um 127,5 mm überfüllt."},
        {"not to be laid out", true, "-0,01",
         "Die Fixlängen von Stab Nr. 1 lassen sich auf dieser Maschine nicht schneiden."},
    };
    for (const Fall& f : faelle) {
        Zweimal r;
        NurAmStab saege;
        if (f.saegtNurAmStab)
            r.a->masch_colProcData = &saege;
        TErgebnisanzeige& v = r.anzeige;
        ASSERT_EQ(v.Abstand, "optimal");
        ASSERT_EQ(r.Ablehnungen(), QStringList(3, QString()));

        v.G_VSetEditText(v.SpalteFixl(2), 1, "2");
        EXPECT_EQ(v.G_V.Zelle(v.SpalteRest(), 1), f.rest) << f.name;
        EXPECT_NE(v.Erfuellung, TErfuellung::Erfuellt) << f.name;
        EXPECT_EQ(Erfuellungstext(v.Erfuellung), "Auftrag nicht erfüllt!") << f.name;
        EXPECT_EQ(v.Grund, QString::fromUtf8(f.grund)) << f.name;
        EXPECT_EQ(v.Abstand, "") << f.name;
        const QString meldung = QStringLiteral("Auftrag nicht erfüllt!\n") + f.grund;
        EXPECT_EQ(r.Ablehnungen(), QStringList(3, meldung)) << f.name;

        // Taken back, the plan is whole again.
        v.G_VSetEditText(v.SpalteFixl(2), 1, "1");
        EXPECT_EQ(v.Erfuellung, TErfuellung::Erfuellt) << f.name;
        EXPECT_EQ(v.Abstand, "optimal") << f.name;
        EXPECT_EQ(r.Ablehnungen(), QStringList(3, QString())) << f.name;
    }
}

// Only bars that are cut count: a candidate may show a pattern that does not fit until the
// user gives it a count.
TEST(StabPasstNicht, ACandidateCountsOnceItHasBars) {
    Zweimal r;
    TErgebnisanzeige& v = r.anzeige;
    r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 3}, {2, 1}})), Liste(Stab(*r.a, 1, 0, {{2, 1}})));
    v.G_VSetEditText(v.SpalteFixl(1), 2, "4");
    v.G_VSetEditText(v.SpalteFixl(2), 2, "");
    ASSERT_EQ(v.G_V.Zelle(v.SpalteRest(), 2), "-24,5");
    EXPECT_FALSE(StabPasstNicht(*v.GetAuftrag(), v.Plan(), v.Zahlen()));
    v.G_VSetEditText(1, 2, "1");
    ASSERT_TRUE(StabPasstNicht(*v.GetAuftrag(), v.Plan(), v.Zahlen()));
    EXPECT_EQ(v.Grund, "Stab Nr. 2 ist um 24,5 mm überfüllt.");
}

} // namespace
} // namespace kavozr::test
