/*
 * Tests the machine dataset from two sides: as the Qt item model a view sees, and as the rows in
 * the SQLite file. The fixture posts three rows through the dataset; a test then moves the current
 * row, edits fields and ends the edit by posting, cancelling or changing the row. Angezeigt reads
 * the model while Gespeichert reads the file over a connection of its own, so an edit not yet
 * posted shows as a difference between the two.
 */
#include "masterdata/DM.h"

#include "base/Fehler.h"
#include "Datenbanklesen.h"
#include "../kollisionsmodul/Modulordner.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

using test::LiesZeilen;

// The machine dataset with three stored rows A, B, C, watched by Qt's model checker.
class Datenmenge : public testing::Test {
protected:
    void SetUp() override {
        dm.InitLagerDB();
        for (const char* bez : {"A", "B", "C"}) {
            q.Append();
            q.SetzeFeld("BEZ", bez);
            q.Post();
        }
    }

    QStringList Gespeichert() {
        QStringList namen;
        for (const auto& z : LiesZeilen(dm.Datenbankdatei(), "select BEZ from MASCHINEN"))
            namen << z[0].toString();
        return namen;
    }

    // Column 1 is BEZ. The model also returns values still being edited, which the file does not
    // have yet.
    QStringList Angezeigt() {
        QStringList namen;
        for (int i = 0; i < q.rowCount(); ++i)
            namen << q.data(q.index(i, 1)).toString();
        return namen;
    }

    // The order of these members matters: dm needs the path of tmp, q refers into dm, and pruefer
    // watches q. Destruction runs in reverse, so the checker goes before the dataset does. The
    // entry for 3 supplies the name that the collision number test expects.
    test::TModulordner modul{test::TModulordner::Modul::echt, "3=SawA\n"};
    QTemporaryDir tmp;
    TDM dm{tmp.path()};
    TDatenmenge& q = dm.q_maschinen;
    QAbstractItemModelTester pruefer{&q, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Datenmenge, NeueZeileVerwerfenStelltDieAlteZeileWiederHer) {
    q.SetRecNo(1);
    q.Append();
    // With three rows the new one gets number 3. Cancel must go back to row 1, where Append was
    // called, not to the last row.
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_EQ(q.rowCount(), 4);
    q.Cancel();
    EXPECT_EQ(q.State(), TDatenmengenZustand::dsBrowse);
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(Angezeigt(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Gespeichert(), QStringList({"A", "B", "C"}));
}

TEST_F(Datenmenge, LoeschenEntferntZeileAusTabelleUndAnzeige) {
    q.SetRecNo(2);
    q.Delete();
    // Row 2 was the last, so the current row falls back to 1. Deleting row 0 keeps the number 0,
    // which then means B.
    EXPECT_EQ(q.RecNo(), 1);
    q.SetRecNo(0);
    q.Delete();
    EXPECT_EQ(q.RecNo(), 0);
    EXPECT_EQ(q.Feld("BEZ"), "B");
    EXPECT_EQ(Angezeigt(), QStringList({"B"}));
    EXPECT_EQ(Gespeichert(), QStringList({"B"}));
}

// A bound field redraws on every notification: the current row exists at each of them, and
// a delete reports the next record even where its row number stays.
TEST_F(Datenmenge, JedeMeldungZeigtAufEineVorhandeneZeile) {
    QStringList gelesen;
    const auto lies = [&] {
        ASSERT_LT(q.RecNo(), q.RecordCount());
        gelesen << q.Feld("BEZ").toString();
    };
    // Listens only while the test runs, not while the dataset closes.
    QObject hoerer;
    QObject::connect(&q, &TDatenmenge::zustandGeaendert, &hoerer, lies);
    QObject::connect(&q, &TDatenmenge::aktuelleZeileGeaendert, &hoerer, lies);
    QObject::connect(&q, &QAbstractItemModel::rowsRemoved, &hoerer, lies);

    q.SetRecNo(0);
    q.Append();
    q.SetzeFeld("BEZ", "neu");
    gelesen.clear();
    q.Cancel();
    ASSERT_FALSE(gelesen.isEmpty());
    EXPECT_EQ(gelesen.last(), "A");

    q.SetRecNo(1);
    QSignalSpy zeile(&q, &TDatenmenge::aktuelleZeileGeaendert);
    q.Delete();
    // C moves up into row 1, so the number stays 1 and yet one signal must come. The next delete
    // removes the last row and falls back to A.
    EXPECT_EQ(zeile.size(), 1);
    EXPECT_EQ(gelesen.last(), "C");
    q.Delete();
    EXPECT_EQ(gelesen.last(), "A");
}

TEST_F(Datenmenge, ZeilenwechselSpeichertOderBleibtBeiAblehnung) {
    q.SetRecNo(0);
    q.SetzeFeld("BEZ", "A2");
    EXPECT_EQ(Angezeigt(), QStringList({"A2", "B", "C"}));
    EXPECT_EQ(Gespeichert(), QStringList({"A", "B", "C"}));
    q.SetRecNo(1);
    EXPECT_EQ(Gespeichert(), QStringList({"A2", "B", "C"}));

    // An empty BEZ is refused on saving. Since changing the row and appending both save first,
    // both must throw and leave row, edit state and row count alone.
    q.SetzeFeld("BEZ", "");
    EXPECT_THROW(q.SetRecNo(2), EMeldung);
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(q.State(), TDatenmengenZustand::dsEdit);
    EXPECT_THROW(q.Append(), EMeldung);
    EXPECT_EQ(q.rowCount(), 3);
}

TEST_F(Datenmenge, MeldetZustandUndAktuelleZeile) {
    QSignalSpy zustand(&q, &TDatenmenge::zustandGeaendert);
    QSignalSpy zeile(&q, &TDatenmenge::aktuelleZeileGeaendert);
    q.SetRecNo(0);
    q.Edit();
    q.Cancel();
    q.Append();
    ASSERT_EQ(zustand.size(), 3);
    EXPECT_EQ(zustand[0][0].value<TDatenmengenZustand>(), TDatenmengenZustand::dsEdit);
    EXPECT_EQ(zustand[1][0].value<TDatenmengenZustand>(), TDatenmengenZustand::dsBrowse);
    EXPECT_EQ(zustand[2][0].value<TDatenmengenZustand>(), TDatenmengenZustand::dsInsert);
    // SetUp ends on row 2, so SetRecNo(0) reports 0 and Append reports 3; Edit and Cancel stay on
    // the row and report none.
    ASSERT_EQ(zeile.size(), 2);
    EXPECT_EQ(zeile[0][0].toInt(), 0);
    EXPECT_EQ(zeile[1][0].toInt(), 3);
}

TEST_F(Datenmenge, AnzeigeDerKollisionsnummerAlsText) {
    const int spalte = q.Feldnummer("KOLLISIONSPROC");
    q.SetRecNo(0);
    q.SetzeFeld("KOLLISIONSPROC", 3);
    q.Post();
    q.SetRecNo(1);
    // No module has number 7, so its display falls back to "#7", while the edit role still gives
    // the plain number. Row 2 has no number and shows empty text.
    q.SetzeFeld("KOLLISIONSPROC", 7);
    EXPECT_EQ(q.data(q.index(0, spalte)), "SawA");
    EXPECT_EQ(q.data(q.index(1, spalte)), "#7");
    EXPECT_EQ(q.data(q.index(1, spalte), Qt::EditRole), 7);
    EXPECT_EQ(q.data(q.index(2, spalte)), "");
    EXPECT_EQ(q.headerData(spalte, Qt::Horizontal), "KOLLISIONSPROC");
}

} // namespace
} // namespace kavozr
