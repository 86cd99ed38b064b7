#include "Fenster.h"

#include "engine/Bearbeitung.h"
#include "order/Fixlaengentabelle.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Fixlgruppenansicht.h"
#include "views/order/Lageransicht.h"

#include <QLineEdit>
#include <QLocale>

namespace kavozr::test {
namespace {

class Zelleneingabe : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        LegeMaschinenAn({Maschine{}});
        Starte();
        Aktiviere();
    }
    TAuftragspanel& p() const { return *Auftragspanel(); }
    TEingaberaster* g_hsl() const { return p().Lager->g_hsl; }
    TEingaberaster* G_Fixl() const { return p().Gruppen[0]->G_Fixl; }

    // Types into the current cell of the focused grid, key by key as the user does: the first
    // opens the cell's editor, which takes the others.
    static void TippeOhneAbschluss(const QString& text) {
        for (const QChar zeichen : text)
            QTest::keyClicks(QApplication::focusWidget(), zeichen);
    }
    // Types and ends with the key.
    static void Tippe(const QString& text, Qt::Key taste = Qt::Key_Tab) {
        TippeOhneAbschluss(text);
        QTest::keyClick(QApplication::focusWidget(), taste);
    }
    bool ImRaster(const TEingaberaster* raster) const {
        const QWidget* fokus = f->focusWidget();
        return fokus == raster || raster->isAncestorOf(fokus);
    }
    static QPoint Zeiger(const TEingaberaster* raster) {
        return {raster->Zeile(), raster->Spalte()};
    }

    static QString Komma() { return QLocale::system().decimalPoint(); }
    static QString AndereSchreibweise() { return Komma() == "," ? "." : ","; }
    static QString Laengenmeldung(int zeile) {
        return QString("Die Länge in Zeile %1 muss eine Zahl sein, z. B. 2").arg(zeile) + Komma() +
               "5.";
    }
};

// A count below 0, letters and a length written the other way are refused when typed: one
// message naming row and field, the cell keeps its text and the cursor stays on it.
TEST_F(Zelleneingabe, StockCellsTakeOnlyWhatTheirColumnHolds) {
    g_hsl()->setFocus();
    ASSERT_EQ(g_hsl()->model()->rowCount(), 1);
    struct Schritt {
        QString text;
        QString meldung; // empty: taken
        QStringList zeile;
        QPoint zeiger; // row, column afterwards
    };
    const Schritt schritte[] = {
        {"-3", "Die Stückzahl in Zeile 1 muss eine ganze Zahl ab 0 sein.", {"0", "0"}, {0, 0}},
        {"abc", "Die Stückzahl in Zeile 1 muss eine ganze Zahl ab 0 sein.", {"0", "0"}, {0, 0}},
        {"4", "", {"4", "0"}, {0, 1}},
        {"abc", Laengenmeldung(1), {"4", "0"}, {0, 1}},
        {"2" + AndereSchreibweise() + "5", Laengenmeldung(1), {"4", "0"}, {0, 1}},
        {"2" + Komma() + "5", "", {"4", "2" + Komma() + "5"}, {0, 2}},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.text.toStdString());
        meldungen.clear();
        Tippe(s.text);
        EXPECT_EQ(meldungen, s.meldung.isEmpty() ? QStringList() : QStringList{s.meldung});
        EXPECT_EQ((QStringList{Zelle(g_hsl(), 0, 0), Zelle(g_hsl(), 0, 1)}), s.zeile);
        EXPECT_EQ(Zeiger(g_hsl()), s.zeiger);
        EXPECT_TRUE(ImRaster(g_hsl()));
    }
    EXPECT_EQ(Auftragsdaten().g_hsl.RowCount(), 1);
}

// The finished-length grid refuses the same way, naming its own row.
TEST_F(Zelleneingabe, FinishedLengthCellsTakeOnlyWhatTheirColumnHolds) {
    G_Fixl()->setFocus();
    for (const char* text : {"2", "800", "A"})
        Tippe(text);
    ASSERT_EQ(Zeiger(G_Fixl()), QPoint(1, 0));
    Tippe("-3");
    EXPECT_EQ(meldungen, QStringList{"Die Stückzahl in Zeile 2 muss eine ganze Zahl ab 0 sein."});
    Tippe("1");
    Tippe("12x");
    EXPECT_EQ(meldungen.last(), Laengenmeldung(2));
    EXPECT_EQ(Zeiger(G_Fixl()), QPoint(1, FixlSpalteLaenge));
    EXPECT_EQ(Zelle(G_Fixl(), 1, FixlSpalteAnzahl), "1");
    EXPECT_TRUE(Zelle(G_Fixl(), 1, FixlSpalteLaenge).isEmpty());
}

// Leaving a refused cell for another field brings the message and the focus back; the grid
// is not left, so its row without count stays.
TEST_F(Zelleneingabe, RefusedCellTakesTheFocusBack) {
    g_hsl()->setFocus();
    TippeOhneAbschluss("-3");
    p().E_ABez->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen, QStringList{"Die Stückzahl in Zeile 1 muss eine ganze Zahl ab 0 sein."});
    EXPECT_TRUE(ImRaster(g_hsl()));
    EXPECT_EQ(Zeiger(g_hsl()), QPoint(0, NxC_Anzahl));
    EXPECT_EQ(Auftragsdaten().g_hsl.RowCount(), 1);
}

// "Berechnung" with a refused text still in its cell shows the one refusal and goes no
// further: no job, the order page stays, the cell keeps the focus.
TEST_F(Zelleneingabe, BerechnungStopsAtARefusedCell) {
    G_Fixl()->setFocus();
    TippeOhneAbschluss("-3");
    Berechnung();
    EXPECT_EQ(meldungen, QStringList{"Die Stückzahl in Zeile 1 muss eine ganze Zahl ab 0 sein."});
    EXPECT_EQ(Job(), nullptr);
    EXPECT_FALSE(Seite("AP_Auftragsdaten")->isHidden());
    EXPECT_TRUE(ImRaster(G_Fixl()));
    EXPECT_EQ(Zeiger(G_Fixl()), QPoint(0, FixlSpalteAnzahl));
}

// A length no piece can have, typed into "Länge mm", is refused naming the row: "Berechnung"
// builds no job, so "Optimierung starten" has nothing to run with it. Corrected, the order is
// computed.
TEST_F(Zelleneingabe, ANegativeLengthNeverReachesTheComputation) {
    Auftragsdaten().E_ASL = "0";
    Auftragsdaten().g_hsl.AppendRow({"5", "6000", "False"});
    f->ZeigeAuftragsdaten();
    G_Fixl()->setFocus();
    Tippe("2");
    TippeOhneAbschluss("-7");
    Berechnung();
    EXPECT_EQ(meldungen, QStringList{"Die Länge in Zeile 1 muss mindestens 0" + Komma() +
                                     "01 und höchstens 100000 mm betragen."});
    EXPECT_EQ(Job(), nullptr);
    EXPECT_FALSE(Seite("AP_Auftragsdaten")->isHidden());
    EXPECT_EQ(Zeiger(G_Fixl()), QPoint(0, FixlSpalteLaenge));
    EXPECT_TRUE(Zelle(G_Fixl(), 0, FixlSpalteLaenge).isEmpty());

    meldungen.clear();
    TippeOhneAbschluss("700");
    Berechnung();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
    ASSERT_NE(Job(), nullptr);
    ASSERT_EQ(Job()->anzfixl, 1);
    EXPECT_EQ(Job()->fixOrglaengen[1], 70000);
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ASSERT_NE(Job()->bdisplay, nullptr);
    EXPECT_TRUE(Job()->bdisplay->tot_komplett);
}

// A check of "Berechnung" keeps its message and puts the focus on the entry at fault.
TEST_F(Zelleneingabe, BerechnungFocusesTheEntryAtFault) {
    struct Fall {
        const char* was;
        std::function<void(TAuftragsdaten&)> aendere;
        QString meldung;
        std::function<QWidget*()> ziel;
        QPoint zeiger; // in a grid
    };
    const Fall faelle[] = {
        {"trim cut",
         [](TAuftragsdaten& d) { d.E_ASL = "x"; },
         "Die Anschnittlänge ist ungültig!",
         [this] { return p().E_ASL; },
         {}},
        {"stock length",
         [](TAuftragsdaten& d) { d.g_hsl.SetCell(NxC_Laenge, 1, "x"); },
         "Fehler bei der Angabe einer Lagerlänge. Bitte kontrollieren Sie die Eingabe.",
         [this] { return g_hsl(); },
         {1, NxC_Laenge}},
        {"finished count",
         [](TAuftragsdaten& d) {
             d.G_Fixl().AppendRow({"x", "500", ""});
         },
         "Fehler bei der Angabe einer Fixlänge. Bitte kontrollieren Sie die Eingabe.",
         [this] { return G_Fixl(); },
         {1, FixlSpalteAnzahl}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TAuftragsdaten& d = Auftragsdaten();
        d.E_ASL = "0";
        d.g_hsl.SetRowCount(0);
        d.g_hsl.AppendRow({"5", "6000", "False"});
        d.g_hsl.AppendRow({"2", "4000", "False"});
        LeereFixlTabelle(d.G_Fixl());
        d.G_Fixl().SetZeile(1, {"2", "800", ""});
        fall.aendere(d);
        f->ZeigeAuftragsdaten();
        p().E_ABez->setFocus();
        meldungen.clear();
        Berechnung();
        EXPECT_EQ(meldungen, QStringList{fall.meldung});
        QWidget* ziel = fall.ziel();
        EXPECT_EQ(f->focusWidget(), ziel);
        if (auto* raster = qobject_cast<TEingaberaster*>(ziel)) {
            EXPECT_EQ(Zeiger(raster), fall.zeiger);
        }
    }
}

} // namespace
} // namespace kavozr::test
