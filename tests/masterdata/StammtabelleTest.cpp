#include "masterdata/DM.h"

#include "base/Fehler.h"
#include "Datenbanklesen.h"
#include "../kollisionsmodul/Modulordner.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

using test::LiesZeilen;

// The machine model with three stored rows A, B, C, watched by Qt's model checker.
class Stammtabelle : public testing::Test {
protected:
    void SetUp() override {
        for (const char* bez : {"A", "B", "C"}) {
            q.Setze(q.NeueZeile(), "BEZ", bez);
            q.Speichere();
        }
    }

    QStringList Gespeichert() {
        QStringList namen;
        for (const auto& z : LiesZeilen(dm.Datenbankdatei(), "select BEZ from MASCHINEN"))
            namen << z[0].toString();
        return namen;
    }

    QStringList Angezeigt() {
        QStringList namen;
        for (int i = 0; i < q.rowCount(); ++i)
            namen << q.data(q.index(i, 1)).toString();
        return namen;
    }

    test::TModulordner modul{test::TModulordner::Modul::echt, "3=SawA\n"};
    QTemporaryDir tmp;
    TDM dm{tmp.path()};
    TStammtabelle& q = dm.q_maschinen;
    QAbstractItemModelTester pruefer{&q, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Stammtabelle, NeueZeileVerwerfenStelltDieAlteZeileWiederHer) {
    dm.WaehleMaschine(1);
    EXPECT_EQ(q.NeueZeile(), 3);
    EXPECT_EQ(q.rowCount(), 4);
    q.revertAll();
    EXPECT_FALSE(q.isDirty());
    EXPECT_EQ(dm.Maschinenzeile(), 1);
    EXPECT_EQ(Angezeigt(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Gespeichert(), QStringList({"A", "B", "C"}));
}

TEST_F(Stammtabelle, LoeschenEntferntZeileAusTabelleUndAnzeige) {
    q.Loesche(2);
    q.Loesche(0);
    EXPECT_EQ(q.Wert(0, "BEZ"), "B");
    EXPECT_EQ(Angezeigt(), QStringList({"B"}));
    EXPECT_EQ(Gespeichert(), QStringList({"B"}));
}

// The selected machine is held by its key: reading the table anew keeps it, and when it is
// deleted the selection falls on a row that exists.
TEST_F(Stammtabelle, GewaehlteMaschineBleibtUeberNeuesLesenUndLoeschen) {
    dm.WaehleMaschine(1);
    q.Setze(0, "BEZ", "A2");
    q.Speichere();
    EXPECT_EQ(dm.Maschinenzeile(), 1);
    EXPECT_EQ(dm.AktuelleMaschine().BEZ, "B");
    q.Loesche(1);
    EXPECT_EQ(dm.Maschinenzeile(), 0);
    EXPECT_EQ(dm.AktuelleMaschine().BEZ, "A2");
    q.Loesche(0);
    q.Loesche(0);
    EXPECT_EQ(dm.Maschinenzeile(), -1);
    EXPECT_EQ(dm.AktuelleMaschine().NR, 0);
}

// Changes wait in the model until they are stored; a refused row stays there to be corrected
// and reaches neither the file nor the other rows.
TEST_F(Stammtabelle, AenderungenWartenBisZumSpeichernAbgelehnteBleiben) {
    q.Setze(0, "BEZ", "A2");
    EXPECT_EQ(Angezeigt(), QStringList({"A2", "B", "C"}));
    EXPECT_EQ(Gespeichert(), QStringList({"A", "B", "C"}));
    q.Speichere();
    EXPECT_EQ(Gespeichert(), QStringList({"A2", "B", "C"}));

    const QByteArray vorher = test::DateiInhalt(dm.Datenbankdatei());
    q.Setze(1, "BEZ", "");
    EXPECT_THROW(q.Speichere(), EMeldung);
    EXPECT_TRUE(q.isDirty(q.index(1, 1)));
    EXPECT_EQ(q.rowCount(), 3);
    EXPECT_EQ(test::DateiInhalt(dm.Datenbankdatei()), vorher);
    q.Setze(1, "BEZ", "B2");
    q.Speichere();
    EXPECT_EQ(Gespeichert(), QStringList({"A2", "B2", "C"}));
}

// A table of more rows than Qt reads at once counts them all.
TEST_F(Stammtabelle, ListetAlleZeilen) {
    test::SchreibeAmProgrammVorbei(dm.Datenbankdatei(),
                                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                                   "n WHERE i < 600) INSERT INTO LAGER (PROFIL) SELECT 1 FROM n",
                                   {});
    dm.LadeLagerNeu();
    EXPECT_EQ(dm.q_lager.rowCount(), 600);
}

TEST_F(Stammtabelle, AnzeigeDerKollisionsnummerAlsText) {
    const int spalte = q.Spalte("KOLLISIONSPROC");
    q.Setze(0, "KOLLISIONSPROC", 3);
    q.Speichere();
    q.Setze(1, "KOLLISIONSPROC", 7);
    EXPECT_EQ(q.data(q.index(0, spalte)), "SawA");
    EXPECT_EQ(q.data(q.index(1, spalte)), "#7");
    EXPECT_EQ(q.data(q.index(1, spalte), Qt::EditRole), 7);
    EXPECT_EQ(q.data(q.index(2, spalte)), "");
    EXPECT_EQ(q.headerData(spalte, Qt::Horizontal), "KOLLISIONSPROC");
}

} // namespace
} // namespace kavozr
