/*
 * Checks the bar store from the buttons of the order, result and store views down to the LAGER
 * table. The fixture fills the table through a data module of its own and only then starts the
 * main window, so each test begins with the same four rows. Tests click the widgets, queue replies
 * to the message boxes in antworten and compare the texts gathered in meldungen. Bookings and
 * edits are read back from the database file as well as from the grids. A derived fixture opens
 * the store dialog directly to test its list and row form.
 */
#include "Fenster.h"
#include "Modal.h"
#include "../masterdata/Datenbanklesen.h"

#include "views/masterdata/Lager_DetForm.h"
#include "views/masterdata/Lagerfenster.h"
#include "views/masterdata/Lagerliste.h"
#include "views/order/Eingaberaster.h"
#include "views/results/Buchungsknopf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace kavozr::test {
namespace {

// The store holds Rundstahl 20: 40 stock bars of 6000, remnants 10 × 3000 and 5 × 6000;
// and Vierkantrohr 40 × 30 × 2: 8 bars of 6000.
class Lager : public Fenster {
protected:
    // The machine and the rows are in place before Starte(), and the inner block ends dm before
    // that call, so the window's own data module is opened on a finished table.
    void SetUp() override {
        Fenster::SetUp();
        LegeMaschinenAn({Maschine{}});
        {
            TDM dm(Ordner().DataBaseDir);
            Zeile(dm, 1, {20, 0, 0}, 6000, 40, false);
            Zeile(dm, 1, {20, 0, 0}, 3000, 10, true);
            Zeile(dm, 1, {20, 0, 0}, 6000, 5, true);
            Zeile(dm, 4, {40, 30, 2}, 6000, 8, false);
        }
        Starte();
    }

    // Adds one row and saves it at once. abm carries three dimensions, so the loop writes three
    // dimension columns and leaves the fourth unset; a round bar passes {20, 0, 0}, with zeros for
    // the dimensions it lacks.
    static void Zeile(TDM& dm, int profil, std::array<double, 3> abm, double laenge, int anzahl,
                      bool rest) {
        auto& q = dm.q_lager;
        const int z = q.NeueZeile();
        q.Setze(z, "PROFIL", profil);
        for (std::size_t i = 0; i < abm.size(); ++i)
            q.Setze(z, Abmessungsspalten[i], abm[i]);
        q.Setze(z, "LAENGE", laenge);
        q.Setze(z, "ANZAHL", anzahl);
        q.Setze(z, "REST", rest ? 1 : 0);
        q.Speichere();
    }

    QList<QStringList> Lagerzeilen() const {
        QList<QStringList> zeilen;
        for (int r = 0; r < Auftragsdaten().g_hsl.RowCount(); ++r)
            zeilen << Auftragsdaten().g_hsl.Zeile(r);
        return zeilen;
    }

    // Bars of Rundstahl 20 in the database file: stock and remnants.
    int Stabzahl(bool rest) const {
        // Reads the file and not q_lager, so only saved rows count. ANZAHL is summed, not the
        // rows: the two remnant rows give 10 + 5 = 15. coalesce turns the null that sum yields for
        // no matching row into 0.
        return LiesZeilen(f->DM->Datenbankdatei(),
                          QStringLiteral("select coalesce(sum(ANZAHL), 0) from LAGER where "
                                         "PROFIL = 1 and REST = %1")
                              .arg(rest ? 1 : 0))[0][0]
            .toInt();
    }
};

TEST_F(Lager, LagerUebernehmenFuelltDasRasterResteAlsPrio) {
    LadeBeispiel("Regal-Rundstahl.kza");
    ASSERT_FALSE(Lagerzeilen().isEmpty());
    auto* knopf = Kind<QToolButton>(f.get(), "btn_hllager");
    EXPECT_FALSE(knopf->isHidden());

    // The order's rows are there: the question; "Abbrechen" leaves them.
    const auto vorher = Lagerzeilen();
    antworten = {QMessageBox::Cancel};
    knopf->click();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(Lagerzeilen(), vorher);

    Auftragsdaten().ACHanged = false;
    antworten = {QMessageBox::Yes};
    knopf->click();
    // Columns are count, length and remnant flag. Remnants come before stock and the longer
    // remnant first, though 3000 was stored before 6000; the eight bars of the other profile stay
    // out.
    EXPECT_EQ(Lagerzeilen(), (QList<QStringList>{{"5", "6000", "True"},
                                                 {"10", "3000", "True"},
                                                 {"40", "6000", "False"}}));
    EXPECT_TRUE(Auftragsdaten().ACHanged);
    EXPECT_EQ(Zelle(Kind<TEingaberaster>(f.get(), "g_hsl"), 1, NxC_Laenge), "3000");
}

TEST_F(Lager, OhneProfilOderOhneBestandEineMeldung) {
    LadeBeispiel("Regal-Rundstahl.kza");
    const auto vorher = Lagerzeilen();
    // Profile 1 is stored only with dimension 20, so 25 matches no row. The order's rows must
    // survive this refusal and the next one; they are compared once at the end.
    Auftragsdaten().Abm[0].nnAbm = "25";
    Kind<QToolButton>(f.get(), "btn_hllager")->click();
    EXPECT_EQ(meldungen, QStringList{"Im Lager gibt es keine Stäbe dieses Profils."});
    Auftragsdaten().cb_profil = -1;
    Kind<QToolButton>(f.get(), "btn_hllager")->click();
    // value(1) yields an empty string if there was no second message, so the check fails instead
    // of reading past the list.
    EXPECT_EQ(meldungen.value(1), "Die Angabe zum Profil fehlt!");
    EXPECT_EQ(Lagerzeilen(), vorher);
}

TEST_F(Lager, PlanBuchenNimmtStaebeUndLegtResteEin) {
    LadeBeispiel("Regal-Rundstahl.kza");
    antworten = {QMessageBox::Yes};
    Kind<QToolButton>(f.get(), "btn_hllager")->click();
    Berechnung();
    auto* buchen = ImRahmen<TBuchungsknopf>("Btn_Buchen");
    EXPECT_FALSE(buchen->isHidden());
    EXPECT_FALSE(buchen->isEnabled()); // no plan yet
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ASSERT_TRUE(buchen->isEnabled());
    // Both numbers are taken before the booking: tot_hl is the count of bars in the plan, and
    // lager starts at 40 + 15 = 55.
    const int bars = Job()->bdisplay->tot_hl;
    const int lager = Stabzahl(false) + Stabzahl(true);
    meldungen.clear();

    // "Abbrechen" books nothing.
    antworten = {QMessageBox::No};
    buchen->click();
    EXPECT_EQ(Stabzahl(false) + Stabzahl(true), lager);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Diesen Plan im Lager buchen?\n\nEntnommen: "))
        << meldungen[0].toStdString();

    antworten = {QMessageBox::Yes, QMessageBox::Ok};
    buchen->click();
    // Three messages by now: the question answered No, the same question answered Yes, and the
    // notice of the booking.
    ASSERT_EQ(meldungen.size(), 3);
    EXPECT_TRUE(meldungen[2].startsWith("Im Lager gebucht:\n\n")) << meldungen[2].toStdString();
    // Every bar left the store; remnants of at least 1000 mm came in (there may be none).
    const auto reste = LiesZeilen(f->DM->Datenbankdatei(),
                                  "select coalesce(sum(ANZAHL), 0) from LAGER where AUFTRAG = "
                                  "'Regal-Rundstahl'")[0][0]
                           .toInt();
    // reste counts the bars filed under this order's name, which the fixture rows do not carry. If
    // a plan took 12 bars and returned 3 remnants, 55 - 12 + 3 = 46 would be left.
    EXPECT_EQ(Stabzahl(false) + Stabzahl(true), lager - bars + reste);
    EXPECT_TRUE(f->DM->Lager().LetzteBuchung());
    // Booked once: the button waits for another plan.
    EXPECT_FALSE(buchen->isEnabled());
    // The model behind the store dialog shows the booking.
    int imDatensatz = 0;
    for (int r = 0; r < f->DM->q_lager.rowCount(); ++r)
        if (f->DM->q_lager.Wert(r, "PROFIL").toInt() == 1)
            imDatensatz += f->DM->q_lager.Wert(r, "ANZAHL").toInt();
    EXPECT_EQ(imDatensatz, lager - bars + reste);

    // Taken back in the store dialog: the grid shows the store as before.
    antworten = {QMessageBox::Yes};
    EXPECT_TRUE(ImDialog<TLagerfenster>([this] { Maschinen()->Btn_Lager->click(); },
                                        [&](TLagerfenster& d) {
                                            ASSERT_TRUE(d.Btn_LZurueck->isEnabled());
                                            d.Btn_LZurueck->click();
                                            EXPECT_FALSE(d.Btn_LZurueck->isEnabled());
                                            // Four rows again means that the booked remnants are
                                            // gone and that any row the booking emptied is back.
                                            EXPECT_EQ(d.DBGridLager->model()->rowCount(), 4);
                                            EXPECT_EQ(d.DBGridLager->model()->columnCount(), 7);
                                            EXPECT_EQ(Zelle(d.DBGridLager, 1, 3), "10");
                                            // The dialog must be closed in here; ImDialog counts
                                            // one still open as a failure.
                                            d.accept();
                                        }));
    EXPECT_EQ(Stabzahl(false), 40);
    EXPECT_EQ(Stabzahl(true), 15);
}

// A booked plan is booked once; an expert edit makes another plan of it, undoing the edit
// the booked one again; a plan shown anew is another plan, even when it looks the same.
TEST_F(Lager, PlanBuchenWartetAufEinenAnderenPlan) {
    LadeBeispiel("Regal-Rundstahl.kza");
    antworten = {QMessageBox::Yes};
    Kind<QToolButton>(f.get(), "btn_hllager")->click();
    Berechnung();
    auto* buchen = ImRahmen<TBuchungsknopf>("Btn_Buchen");
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ASSERT_TRUE(buchen->isEnabled());
    antworten = {QMessageBox::Yes, QMessageBox::Ok};
    buchen->click();
    ASSERT_TRUE(f->DM->Lager().LetzteBuchung());
    EXPECT_FALSE(buchen->isEnabled());

    // The count of the first bar row, one more and back.
    TErgebnisanzeige& anzeige = f->Auftragsberechnung.anzeige;
    ImRahmen<QCheckBox>("cb_experte")->click();
    ASSERT_FALSE(anzeige.Plan().Leer());
    const int k = anzeige.Plan().Zeilen()[0].hl;
    const int anzahl = anzeige.Plan().Zeilen()[0].Staebe();
    ASSERT_GT(anzahl, 0);
    anzeige.G_VSetEditText(k, 1, QString::number(anzahl + 1));
    EXPECT_TRUE(buchen->isEnabled());
    // The old count disables the button again, so the button follows the plan's content and not
    // the mere fact that something was edited.
    anzeige.G_VSetEditText(k, 1, QString::number(anzahl));
    EXPECT_FALSE(buchen->isEnabled());

    ImRahmen<QCheckBox>("cb_experte")->click();
    // Shows the unchanged job once more. Its content alone would keep the button disabled, but a
    // new display makes the plan bookable again.
    anzeige.UpdateDisplayBewertung(Job());
    EXPECT_TRUE(buchen->isEnabled());
    antworten = {QMessageBox::No};
    buchen->click();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_TRUE(buchen->isEnabled());
}

// The button beside the machines opens the store dialog with all rows.
TEST_F(Lager, KnopfOeffnetDenLagerdialog) {
    EXPECT_TRUE(ImDialog<TLagerfenster>([this] { Maschinen()->Btn_Lager->click(); },
                                        [this](TLagerfenster& d) {
                                            EXPECT_EQ(d.DBGridLager->model()->rowCount(), 4);
                                            EXPECT_FALSE(d.Btn_LZurueck->isEnabled());
                                            d.accept();
                                        }));
}

// Fixture for tests that work on the store dialog itself. It is built on the running window's data
// module and opened with show(), which returns at once, so a test can use the dialog directly and
// open the modal row form on top through ImDialog.
class Lagerdialog : public Lager {
protected:
    void SetUp() override {
        Lager::SetUp();
        d = std::make_unique<TLagerfenster>(*f->DM);
        d->show();
    }
    // The dialog was built on f->DM, so it goes before the base class clears up.
    void TearDown() override {
        d.reset();
        Lager::TearDown();
    }
    std::unique_ptr<TLagerfenster> d;
};

TEST_F(Lagerdialog, ListetJeProfilUndAendertEineZeile) {
    // Index 4 here lists PROFIL 4, while in the row form index 8 is stored as PROFIL 9; the two
    // boxes are offset by one.
    d->cb_lagerprofil->setCurrentIndex(4); // Vierkantrohr
    ASSERT_EQ(d->DBGridLager->model()->rowCount(), 1);
    EXPECT_EQ(Zelle(d->DBGridLager, 0, 0), "Vierkantrohr");
    EXPECT_EQ(Zelle(d->DBGridLager, 0, 1), "40 × 30 × 2");
    EXPECT_EQ(Zelle(d->DBGridLager, 0, 3), "8");
    EXPECT_EQ(Zelle(d->DBGridLager, 0, 4), "Lagerlänge");
    d->DBGridLager->selectRow(0);
    EXPECT_TRUE(ImDialog<TLager_DetForm>([&] { d->Btn_LChg->click(); },
                                         [&](TLager_DetForm& detail) {
                                             EXPECT_EQ(detail.cb_profil->currentText(),
                                                       "Vierkantrohr");
                                             // Three dimensions belong to this profile, so fields
                                             // 0 to 2 stay and field 3 goes together with its
                                             // LEHAbm.
                                             EXPECT_FALSE(detail.nnAbm[2]->isHidden());
                                             EXPECT_TRUE(detail.nnAbm[3]->isHidden());
                                             EXPECT_TRUE(detail.LEHAbm[3]->isHidden());
                                             // Without the selection the typed 7 would be added to
                                             // the 8 already in the field.
                                             detail.E_Anzahl->selectAll();
                                             QTest::keyClicks(detail.E_Anzahl, "7");
                                             detail.OKBtn->click();
                                         }));
    EXPECT_EQ(Zelle(d->DBGridLager, 0, 3), "7");
    EXPECT_EQ(LiesZeilen(f->DM->Datenbankdatei(), "select ANZAHL from LAGER where PROFIL = 4"),
              (QList<QVariantList>{{7}}));
}

// Every column fits at the default size; the width a widened dialog gains goes to the order
// name, the date keeps its width.
TEST_F(Lagerdialog, DerAuftragNimmtDieFreieBreite) {
    QTableView* grid = d->DBGridLager;
    const auto breite = [grid](int spalte) { return grid->columnWidth(spalte); };
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
    EXPECT_GT(breite(TLagerliste::Auftrag), breite(TLagerliste::Datum));
    const int auftrag = breite(TLagerliste::Auftrag);
    const int datum = breite(TLagerliste::Datum);
    d->resize(d->width() + 200, d->height());
    // The resize reaches the grid through events, so they are handled before the widths are read
    // again.
    QApplication::processEvents();
    EXPECT_EQ(breite(TLagerliste::Auftrag), auftrag + 200);
    EXPECT_EQ(breite(TLagerliste::Datum), datum);
}

// Whatever the profile, the fields end just above the buttons and every label is shown
// whole.
TEST_F(Lagerdialog, ZeilendialogOhneLueckeUndMitGanzenBeschriftungen) {
    EXPECT_TRUE(ImDialog<TLager_DetForm>([&] { d->Btn_LNeu->click(); }, [&](TLager_DetForm&
                                                                                 detail) {
        // Measures from the lower edge of the date field to the top of the OK button. mapTo brings
        // the field's edge into the dialog's coordinates, and pending events run first so that
        // shown or hidden fields are laid out.
        const auto abstandZuDenKnoepfen = [&] {
            QApplication::processEvents();
            const QWidget* datum = detail.E_Datum;
            return detail.OKBtn->y() - datum->mapTo(&detail, QPoint(0, datum->height())).y();
        };
        const int ohneProfil = abstandZuDenKnoepfen();
        EXPECT_GE(ohneProfil, 0);
        for (int i = 0; i < detail.cb_profil->count(); ++i) {
            detail.cb_profil->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so
            // the signal is sent by hand.
            emit detail.cb_profil->activated(i);
            EXPECT_EQ(abstandZuDenKnoepfen(), ohneProfil) << i;
            for (const QLabel* label : detail.LAbm)
                EXPECT_TRUE(label->isHidden() || label->width() >= label->sizeHint().width())
                    << i << label->text().toStdString();
        }
        detail.CancelBtn->click();
    }));
}

TEST_F(Lagerdialog, NeueZeileBrauchtDieAbmessungenIhresProfils) {
    EXPECT_TRUE(ImDialog<TLager_DetForm>(
        [&] { d->Btn_LNeu->click(); },
        [&](TLager_DetForm& detail) {
            detail.cb_profil->setCurrentIndex(8); // Winkel: two dimensions
            emit detail.cb_profil->activated(8);
            EXPECT_EQ(detail.LAbm[0]->text(), "Schenkelbreite");
            EXPECT_TRUE(detail.nnAbm[2]->isHidden());
            // Only the first of two dimensions is typed, so the first OK must be refused and leave
            // the form open for the second.
            QTest::keyClicks(detail.nnAbm[0], "50");
            QTest::keyClicks(detail.E_Laenge, "6000");
            QTest::keyClicks(detail.E_Anzahl, "2");
            detail.OKBtn->click();
            EXPECT_EQ(meldungen,
                      QStringList{"Es sind nicht alle Abmessungen zum Profil angegeben."});
            EXPECT_TRUE(detail.isVisible());
            QTest::keyClicks(detail.nnAbm[1], "5");
            detail.OKBtn->click();
            EXPECT_FALSE(detail.isVisible());
        }));
    EXPECT_EQ(d->DBGridLager->model()->rowCount(), 5);
    // The stored row is the chosen one.
    EXPECT_EQ(Zelle(d->DBGridLager, d->DBGridLager->currentIndex().row(), 0), "Winkel");
    // Dimensions the profile lacks are stored as 0, not null, and a row whose remnant mark was
    // left alone is stock.
    EXPECT_EQ(LiesZeilen(f->DM->Datenbankdatei(),
                         "select ABM1, ABM2, ABM3, ABM4, LAENGE, ANZAHL, REST from LAGER where "
                         "PROFIL = 9"),
              (QList<QVariantList>{{50.0, 5.0, 0.0, 0.0, 6000.0, 2, 0}}));
}

} // namespace
} // namespace kavozr::test
