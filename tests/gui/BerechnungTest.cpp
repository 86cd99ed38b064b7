#include "Fenster.h"
#include "base/qt/Textdatei.h"
#include "Modal.h"

#include "../results/XlsxLeser.h"
#include "views/results/Ergebnisansicht.h"
#include "views/results/Rasteransicht.h"
#include "views/results/Schnittanweisung_DetForm.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace kavozr::test {
namespace {

class Rechenlauf : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        LegeMaschinenAn({Maschine{}});
        Starte();
    }

    // "Regal-Rundstahl": three stock lengths, five finished lengths in two groups.
    void RegalBerechnen() {
        LadeBeispiel("Regal-Rundstahl.kza");
        Berechnung();
        ASSERT_TRUE(Seite("AP_Bearbeitung")->isVisible());
        ASSERT_EQ(Job()->anzprodl, 3);
        ASSERT_EQ(Job()->anzfixl, 5);
    }

    TRasteransicht* G_V() const { return ImRahmen<TRasteransicht>("G_V"); }
    TRasteransicht* G_S() const { return ImRahmen<TRasteransicht>("G_S"); }
    int n() const { return Job()->anzprodl; }
    int m() const { return Job()->anzfixl; }
    int Zahl(const QAbstractItemView* view, int zeile, int spalte) const {
        return Zelle(view, zeile, spalte).toInt();
    }
    // Bars of a G_V row: the count in its own stock-length column.
    int Staebe(int zeile) const {
        int c = 0;
        for (int i = 1; i <= n(); ++i)
            c += Zahl(G_V(), zeile, i);
        return c;
    }
    // The sums grid agrees with the bar pattern grid.
    void PruefeSummen() const {
        for (int i = 1; i <= n(); ++i) {
            int verplant = 0;
            for (int r = 0; r < G_V()->model()->rowCount(); ++r)
                verplant += Zahl(G_V(), r, i);
            EXPECT_EQ(Zahl(G_S(), 0, i), verplant) << "stock " << i;
            EXPECT_EQ(Zahl(G_S(), 1, i), Job()->prodORGanzahlen[i] - verplant) << "stock " << i;
        }
        for (int j = 1; j <= m(); ++j) {
            const int spalte = n() + 1 + j;
            int teile = 0;
            for (int r = 0; r < G_V()->model()->rowCount(); ++r)
                teile += Staebe(r) * Zahl(G_V(), r, spalte);
            EXPECT_EQ(Zahl(G_S(), 0, spalte), teile) << "finished " << j;
            EXPECT_EQ(Zahl(G_S(), 1, spalte), Job()->fixORGanzahlen[j] - teile) << "finished " << j;
        }
    }
    // G_V column of the first finished length that the row cuts; 0 when none.
    int ErsteFixlaenge(int zeile) const {
        for (int j = 1; j <= m(); ++j)
            if (Zahl(G_V(), zeile, n() + 1 + j) > 0)
                return n() + 1 + j;
        return 0;
    }
    // Makes a G_V cell current, which opens its editor in expert mode, and types the text in
    // place of the cell's; the editor, null when none opened.
    QLineEdit* TippeInG_V(int zeile, int spalte, const char* text) const {
        G_V()->setFocus();
        G_V()->setCurrentIndex(G_V()->model()->index(zeile, spalte));
        auto* editor = G_V()->viewport()->findChild<QLineEdit*>();
        if (editor) {
            editor->clear();
            QTest::keyClicks(editor, text);
        }
        return editor;
    }
    // The colour a cell of a view is painted in, away from its text.
    static QColor Gemalt(TRasteransicht* view, int zeile, int spalte) {
        const QRect zelle = view->visualRect(view->model()->index(zeile, spalte));
        return view->viewport()->grab().toImage().pixelColor(zelle.bottomRight() - QPoint(3, 3));
    }
};

// An order loaded and computed: the grid shows the best plan's bars and the sums agree.
TEST_F(Rechenlauf, ComputesAPlanAndShowsItWithMatchingSums) {
    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    EXPECT_TRUE(f->Auftragsberechnung.Laeuft());
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_FALSE(f->Auftragsberechnung.Laeuft());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();

    const TBearbeitung* plan = Job()->bdisplay.get();
    ASSERT_NE(plan, nullptr);
    ASSERT_FALSE(plan->Staebe.empty());
    ASSERT_EQ(G_V()->model()->rowCount(), static_cast<int>(plan->Staebe.size()));
    for (int r = 0; r < G_V()->model()->rowCount(); ++r) {
        const TStab& stab = *plan->Staebe[Zahl(G_V(), r, 0) - 1];
        EXPECT_EQ(Zahl(G_V(), r, stab.hl_idx), stab.hl_maxanz) << "row " << r;
        EXPECT_EQ(Zahl(G_V(), r, n() + 1), stab.hl_maxanz) << "row " << r;
    }
    PruefeSummen();
    EXPECT_EQ(ImRahmen<QLabel>("L_AnzSchnitte")->text(), QString::number(plan->tot_sawcnt));
    EXPECT_FALSE(ImRahmen<QLabel>("L_HLSumme")->text().isEmpty());
}

// While a computation runs every start does nothing; the stop button ends the run and the
// frame is idle again.
TEST_F(Rechenlauf, StopsOnRequestAndIgnoresStartsWhileRunning) {
    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(f->Auftragsberechnung.Laeuft());
    const TBerechnungsthread* thread = f->Auftragsberechnung.LaufenderThread();
    ASSERT_NE(thread, nullptr);
    ImRahmen("Btn_Komb")->click();
    f->Auftragsberechnung.Optimiere();
    EXPECT_EQ(f->Auftragsberechnung.LaufenderThread(), thread);

    ImRahmen("Btn_Stop")->click();
    EXPECT_TRUE(Job()->b_Terminated);
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(f->Auftragsberechnung.Laeuft());
    EXPECT_EQ(f->Auftragsberechnung.LaufenderThread(), nullptr);
    EXPECT_TRUE(ImRahmen<QComboBox>("CB_KBIS")->isEnabled());
    EXPECT_TRUE(ImRahmen<QFrame>("s_PG")->isHidden());
}

// Closing during a run asks; Yes stops the run and closes once the thread has stopped,
// Cancel keeps window and run.
TEST_F(Rechenlauf, ClosingDuringARunAsksAndClosesAfterTheStop) {
    bool offenBeimStopp = false;
    QObject::connect(Rahmen(), &TBerechnung_Frame::NotifyFinished, f.get(),
                     [&] { offenBeimStopp = f->isVisible(); });
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "yes" : "cancel");
        RegalBerechnen();
        ImRahmen("Btn_Komb")->click();
        ASSERT_TRUE(f->Auftragsberechnung.Laeuft());
        offenBeimStopp = false;
        meldungen.clear();
        antworten = {ja ? QMessageBox::Yes : QMessageBox::Cancel};
        EXPECT_FALSE(f->close());
        EXPECT_EQ(meldungen, QStringList{"Achtung: Die Berechnung läuft noch. Soll der "
                                         "Rechenvorgang abgebrochen werden?"});
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Job()->b_Terminated.load(), ja);
        if (!ja)
            ImRahmen("Btn_Stop")->click();
        ASSERT_TRUE(WarteAufEnde());
        EXPECT_TRUE(offenBeimStopp);
        EXPECT_EQ(f->isVisible(), !ja);
        EXPECT_EQ(f->Auftragsberechnung.LaufenderThread(), nullptr);
        EXPECT_EQ(f->DM == nullptr, ja);
    }
}

// In expert mode a start shows candidates; a count typed into a candidate's stock cell makes
// it a bar row, painted as such, and the sums follow with every keystroke.
// While expert mode is on, a marked label says that the next start keeps it.
TEST_F(Rechenlauf, ExpertModeSaysThatItIsKept) {
    RegalBerechnen();
    QLabel* gemerkt = ImRahmen<QLabel>("L_ExperteGemerkt");
    EXPECT_TRUE(gemerkt->isHidden());
    ImRahmen<QCheckBox>("cb_experte")->click();
    EXPECT_FALSE(gemerkt->isHidden());
    EXPECT_EQ(gemerkt->text(), "bleibt beim nächsten Start eingeschaltet");
    ImRahmen<QCheckBox>("cb_experte")->click();
    EXPECT_TRUE(gemerkt->isHidden());
}

TEST_F(Rechenlauf, ExpertEditTurnsACandidateIntoABarRow) {
    RegalBerechnen();
    ImRahmen<QCheckBox>("cb_experte")->click();
    EXPECT_FALSE(ImRahmen("OptBtn")->isHidden());
    EXPECT_EQ(ImRahmen("Btn_Komb")->text(), "Neustart");
    ImRahmen("Btn_Komb")->click();
    EXPECT_FALSE(f->Auftragsberechnung.Laeuft());
    ASSERT_GE(G_V()->model()->rowCount(), 1);
    int k = 0;
    for (int i = 1; i <= n(); ++i)
        if (Zelle(G_V(), 0, i).isEmpty())
            k = i;
    ASSERT_NE(k, 0);
    EXPECT_EQ(Zahl(G_S(), 0, k), 0);
    const int fixl = ErsteFixlaenge(0);
    ASSERT_NE(fixl, 0);
    const int proStab = Zahl(G_V(), 0, fixl);
    const QColor vorher = Gemalt(G_V(), 0, fixl);

    // Only a count of up to four digits can be typed: no separator for the machine file.
    const QLineEdit* editor = TippeInG_V(0, k, "2;X-");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "2");

    EXPECT_EQ(Zahl(G_S(), 0, k), 2);
    EXPECT_EQ(Zahl(G_S(), 0, fixl), 2 * proStab);
    PruefeSummen();
    // The cut count follows the edit: the grid's plan, laid out anew.
    TBearbeitung plan(Job());
    f->Auftragsberechnung.anzeige.LadeBewertung(plan);
    plan.FillSummen();
    ASSERT_GT(plan.tot_sawcnt, 0);
    EXPECT_EQ(ImRahmen<QLabel>("L_AnzSchnitte")->text(), QString::number(plan.tot_sawcnt));
    EXPECT_NE(vorher, QColor(0, 255, 191));
    EXPECT_EQ(Gemalt(G_V(), 0, fixl), QColor(0, 255, 191));

    // "Rest neu rechnen" keeps the typed bar and offers candidates for the open rest.
    ImRahmen("Btn_Rest")->click();
    EXPECT_FALSE(f->Auftragsberechnung.Laeuft());
    ASSERT_GE(G_V()->model()->rowCount(), 2);
    EXPECT_EQ(Zahl(G_S(), 0, k), 2);
    EXPECT_EQ(Zahl(G_S(), 0, fixl), 2 * proStab);
    for (int r = 1; r < G_V()->model()->rowCount(); ++r)
        EXPECT_EQ(Staebe(r), 0) << "row " << r;

    // A stop leaves its flag on the job; the next "Rest neu rechnen" still searches.
    const int zeilen = G_V()->model()->rowCount();
    Job()->b_Terminated = true;
    ImRahmen("Btn_Rest")->click();
    EXPECT_EQ(G_V()->model()->rowCount(), zeilen);
}

// In expert mode a cell's editor opens with the first click; a double click on it still
// opens the bar's cutting instructions.
TEST_F(Rechenlauf, DoubleClickInExpertModeShowsTheCuttingInstructions) {
    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ImRahmen<QCheckBox>("cb_experte")->click();
    G_V()->setFocus();
    G_V()->setCurrentIndex(G_V()->model()->index(0, n() + 2));
    auto* editor = G_V()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(
        ImDialog<Tschnittanweisung_DetForm>([&] { QTest::mouseDClick(editor, Qt::LeftButton); },
                                            [](Tschnittanweisung_DetForm& d) {
                                                EXPECT_GT(d.G->model()->rowCount(), 0);
                                                d.reject();
                                            }));
}

// While the run goes on, the line beside the bar says with each plan shown which step runs
// next and, once the stage has its bound, the gap to it.
TEST_F(Rechenlauf, RunningLineSaysTheStepAndTheGapToTheBound) {
    RegalBerechnen();
    f->Auftragsberechnung.Optimierung = Optimierungsart::Kombiniert;
    QStringList zeilen;
    QObject::connect(&f->Auftragsberechnung, &TAuftragsberechnung::NeuerBesterPlan,
                     &f->Auftragsberechnung,
                     [&] { zeilen << ImRahmen<QLabel>("L_Laufzeit")->text(); });
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ASSERT_GE(zeilen.size(), 2);
    // The quick plan first, while the stage runs.
    EXPECT_TRUE(zeilen[0].startsWith(QString::fromUtf8("Optimierung läuft – bester Plan:")));
    EXPECT_TRUE(zeilen[0].endsWith(QString::fromUtf8(" – LP-Stufe rechnet")))
        << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].contains(QString::fromUtf8("klassische Suche rechnet, Abstand zur "
                                                     "Untergrenze ")))
        << zeilen[1].toStdString();
    EXPECT_TRUE(ImRahmen<QLabel>("L_Laufzeit")->text().startsWith("Fertig nach"));
}

// A new job with as many columns as the last still gets its own finished-length headers.
// A new order starts from an empty plan: no bar row, no sums and no run time of the last one.
TEST_F(Rechenlauf, NewOrderKeepsNothingOfTheLastOnesPlanSumsAndTime) {
    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ASSERT_FALSE(ImRahmen<QLabel>("L_Laufzeit")->text().isEmpty());
    ASSERT_NE(Zelle(G_S(), 0, n() + m() + 2), "0");

    Aktion("a_auftragsdaten")->trigger();
    LadeBeispiel("Treppe-U-Profil.kza");
    Berechnung();
    ASSERT_EQ(Job()->anzprodl, 2);
    EXPECT_EQ(G_V()->model()->rowCount(), 1);
    for (int spalte = 1; spalte < G_V()->model()->columnCount(); ++spalte)
        EXPECT_EQ(Zelle(G_V(), 0, spalte), "") << "bar row, column " << spalte;
    EXPECT_EQ(Zelle(G_S(), 0, n() + 1), "") << "Max LL";
    EXPECT_EQ(Zelle(G_S(), 0, n() + m() + 2), "0") << "Rest/LL";
    EXPECT_EQ(ImRahmen<QLabel>("L_Laufzeit")->text(), "");
}

TEST_F(Rechenlauf, NewJobWithAsManyColumnsShowsItsOwnHeaders) {
    RegalBerechnen();
    const auto koepfe = [this] {
        QStringList texte;
        for (int j = 1; j <= m(); ++j)
            texte << f->Auftragsberechnung.anzeige.G_V.Zelle(n() + 1 + j, 0);
        return texte;
    };
    ASSERT_TRUE(koepfe().contains("1250 Regal"));
    Aktion("a_auftragsdaten")->trigger();
    TTextTabelle& gruppe = Auftragsdaten().Gruppe(1).Grid;
    for (int r = 1; r < gruppe.RowCount(); ++r)
        if (gruppe.Cell(1, r) == "1250")
            gruppe.SetCell(1, r, "1260");
    Auftragsdaten().ACHanged = true;
    Berechnung();
    EXPECT_TRUE(koepfe().contains("1260 Regal")) << koepfe().join('|').toStdString();
    EXPECT_FALSE(koepfe().contains("1250 Regal"));
}

// Computation errors: without a host the message box shows the error text; with a host
// only its event fires. Either way the run ends with the stopped event.
TEST_F(Rechenlauf, ReportsComputationErrors) {
    struct TDefekteSaege : TKollisionspruefung {
        bool CalcCollision(long double, long double, long double) override {
            throw std::runtime_error("CF5 fehlt");
        }
    } saege;
    RegalBerechnen();
    QStringList ereignisse;
    QObject::connect(Rahmen(), &TBerechnung_Frame::NotifyFinished, f.get(),
                     [&] { ereignisse << "finished"; });
    const QString fehler = "Es ist ein Fehler bei der Berechnung aufgetreten:\r\n\r\nCF5 fehlt";
    for (const bool mitHost : {false, true}) {
        SCOPED_TRACE(mitHost ? "host" : "message box");
        if (mitHost)
            QObject::connect(Rahmen(), &TBerechnung_Frame::NotifyError, f.get(), [&] {
                ereignisse << "error: " + f->Auftragsberechnung.GetFehlerText();
            });
        ereignisse.clear();
        meldungen.clear();
        Job()->masch_colProcData = &saege;
        ImRahmen("Btn_Komb")->click();
        ASSERT_TRUE(WarteAufEnde());
        EXPECT_EQ(meldungen, mitHost ? QStringList{} : QStringList{fehler});
        const QStringList erwartet =
            mitHost ? QStringList{"error: " + fehler, "finished"} : QStringList{"finished"};
        EXPECT_EQ(ereignisse, erwartet);
        EXPECT_FALSE(f->Auftragsberechnung.Laeuft());
    }
}

// "CSV für Maschine" refuses without a plan; with one it writes the file chosen in the save
// dialog.
TEST_F(Rechenlauf, MachineCsvGoesThroughTheSaveDialog) {
    RegalBerechnen();
    QString titel;
    const QString datei = tmp.filePath("regal.csv");
    SetzeDateiantwort([&](const TDateiauswahl& auswahl, bool speichern) {
        titel = auswahl.titel;
        EXPECT_TRUE(speichern);
        return datei;
    });
    ImRahmen("Btn_CSVMaschine")->click();
    EXPECT_EQ(meldungen, QStringList{"Die Berechnung lieferte keine Lösung."});
    EXPECT_TRUE(titel.isEmpty());

    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ImRahmen("Btn_CSVMaschine")->click();
    EXPECT_EQ(titel, "Maschinen-Steuerungsdatei speichern");
    QFile csv(datei);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readLine(), "Regal-Rundstahl;UNBOUND\r\n");
}

// The machine CSV stays hidden after "Berechnung" unless the program's settings ask for it.
TEST_F(Rechenlauf, MachineCsvButtonFollowsTheProgramSetting) {
    RegalBerechnen();
    EXPECT_TRUE(ImRahmen("Btn_CSVMaschine")->isHidden());
    SchreibeTextdatei(Ordner().ProgrammIni, {"[Optionen]", "MaschinenexportImFenster=1"});
    Aktion("a_auftragsdaten")->trigger();
    Auftragsdaten().ACHanged = true;
    Berechnung();
    EXPECT_FALSE(ImRahmen("Btn_CSVMaschine")->isHidden());
}

// The cells are painted in their colours: "Max LL" yellow, a bar's counts green, the stock
// lengths it does not use teal, a fulfilled sum green.
TEST_F(Rechenlauf, PaintsTheCellColours) {
    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    G_V()->clearSelection();
    int x = 0;
    for (int i = 1; i <= n() && x == 0; ++i)
        if (Zelle(G_V(), 0, i) == "X")
            x = i;
    ASSERT_NE(x, 0);
    const int eigene = Job()->bdisplay->Staebe[Zahl(G_V(), 0, 0) - 1]->hl_idx;
    EXPECT_EQ(Gemalt(G_V(), 0, n() + 1), QColor(255, 230, 0));
    EXPECT_EQ(Gemalt(G_V(), 0, eigene), QColor(0, 255, 191));
    EXPECT_EQ(Gemalt(G_V(), 0, x), QColor(0, 160, 160));
    for (int j = 1; j <= m(); ++j) {
        const int spalte = n() + 1 + j;
        const QColor erwartet =
            Zahl(G_S(), 1, spalte) <= 0 ? QColor(0, 255, 191) : QColor(0, 160, 160);
        EXPECT_EQ(Gemalt(G_S(), 1, spalte), erwartet) << "finished " << j;
    }
}

// An expert's edit that puts more pieces on a bar than it holds: its remnant is painted red,
// the info box names the bar and by how much it is overfull, the plan is not called optimal,
// and Excel, print, labels, the machine file and booking all refuse it with that reason.
TEST_F(Rechenlauf, AnOverfullBarIsMarkedAndRefusedByEveryOutput) {
    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ImRahmen<QCheckBox>("cb_experte")->click();
    ASSERT_GE(G_V()->model()->rowCount(), 2);
    const int fixl = ErsteFixlaenge(0);
    ASSERT_NE(fixl, 0);
    ASSERT_NE(TippeInG_V(0, fixl, "99"), nullptr);

    const int rest = n() + m() + 2;
    const QString restText = Zelle(G_V(), 0, rest);
    ASSERT_TRUE(restText.startsWith('-')) << restText.toStdString();
    EXPECT_EQ(Gemalt(G_V(), 0, rest), QColor(255, 0, 0));
    EXPECT_NE(Gemalt(G_V(), 1, rest), QColor(255, 0, 0));
    const QString grund = "Stab Nr. " + Zelle(G_V(), 0, 0) + " ist um " + restText.mid(1) +
                          " mm überfüllt.";
    EXPECT_EQ(ImRahmen<QLabel>("L_AuftragNichtErfuellt")->text(), "Auftrag nicht erfüllt!");
    EXPECT_TRUE(ImRahmen<QLabel>("L_AuftragNichtErfuellt")->isVisible());
    EXPECT_EQ(ImRahmen<QLabel>("L_Grund")->text(), grund);
    EXPECT_NE(ImRahmen<QLabel>("L_Abstand")->text(), "optimal");

    const QStringList meldung{"Auftrag nicht erfüllt!\n" + grund};
    meldungen.clear();
    ImRahmen("Btn_Druck")->click();
    EXPECT_EQ(meldungen, meldung);
    for (const char* knopf : {"Btn_Drucken", "Btn_Etiketten"}) {
        meldungen.clear();
        EXPECT_EQ(SeitenDerVorschau([&] { ImRahmen(knopf)->click(); }), -1) << knopf;
        EXPECT_EQ(meldungen, meldung) << knopf;
    }
    EXPECT_EQ(f->Auftragsberechnung.CheckCanSaveCSVMaschine(), meldung[0]);
    EXPECT_FALSE(ImRahmen("Btn_Buchen")->isEnabled());
}

// A miter order: a header row of two lines, each finished length named by its order entry.
TEST_F(Rechenlauf, MiterOrderHasTwoLineHeaders) {
    LadeBeispiel("Gestell-Vierkantrohr.kza");
    Berechnung();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
    ASSERT_TRUE(Job()->ber_usegehrung);
    EXPECT_EQ(G_V()->horizontalHeader()->height(), 2 * 15 + 2);
    QStringList ersteZeilen;
    for (int j = 1; j <= m(); ++j) {
        const Tfixlaenge* eintrag = Auftragseintrag(*Job(), j);
        ASSERT_NE(eintrag, nullptr);
        const QStringList kopf = G_V()->Kopfzeilen(n() + 1 + j);
        EXPECT_EQ(kopf, (QStringList{QString::fromStdString(eintrag->bez1),
                                     QString::fromStdString(eintrag->bez2)}));
        ersteZeilen << kopf.value(0);
    }
    EXPECT_TRUE(ersteZeilen.contains("1200")) << ersteZeilen.join(" ").toStdString();
    EXPECT_TRUE(ersteZeilen.contains("73 900")) << ersteZeilen.join(" ").toStdString();
    EXPECT_TRUE(G_V()->Kopfzeilen(n() + 1).isEmpty());
    // The stored header names the group, as there are three.
    EXPECT_TRUE(G_V()->model()->headerData(n() + 2, Qt::Horizontal).toString().endsWith(" Rahmen"));
}

// "Übergabe an Excel" refuses without a job and during a run; afterwards the desktop opens a
// temporary workbook of the displayed plan with both sheets of the standard layout.
TEST_F(Rechenlauf, ExcelOpensTheSawPlanWorkbook) {
    QStringList geoeffnet;
    Rahmen()->Oeffner = [&](const QUrl& url) {
        geoeffnet << url.toLocalFile();
        return true;
    };
    EXPECT_EQ(ImRahmen("Btn_Druck")->text(), "Übergabe an Excel");
    EXPECT_EQ(ImRahmen("Btn_Druck")->toolTip(), "Übergabe nach Excel");
    ImRahmen("Btn_Druck")->click();
    EXPECT_EQ(meldungen, QStringList{"Die Berechnung lieferte keine Lösung."});

    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(f->Auftragsberechnung.Laeuft());
    meldungen.clear();
    ImRahmen("Btn_Druck")->click();
    EXPECT_EQ(meldungen, QStringList{"Die Berechnung läuft noch."});
    ASSERT_TRUE(WarteAufEnde());
    EXPECT_TRUE(geoeffnet.isEmpty());

    meldungen.clear();
    ImRahmen("Btn_Druck")->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
    ASSERT_EQ(geoeffnet.size(), 1);
    const XlsxLeser mappe(geoeffnet[0]);
    QFile::remove(geoeffnet[0]);
    EXPECT_EQ(mappe.Namen(), (QStringList{"Optimierung", "Sägeplan"}));
    EXPECT_EQ(mappe.Blatt("Optimierung").Text(1, 1), "Bandsäge");
    EXPECT_EQ(mappe.Blatt("Optimierung").Text(4 + 1, 1), Zelle(G_V(), 0, 0));
}

// "Etiketten drucken" refuses without a job; afterwards it shows the displayed plan's labels,
// one per piece, 24 to a sheet, in a print preview.
TEST_F(Rechenlauf, LabelsShowInAPrintPreview) {
    EXPECT_EQ(ImRahmen("Btn_Etiketten")->text(), "Etiketten drucken");
    ImRahmen("Btn_Etiketten")->click();
    EXPECT_EQ(meldungen, QStringList{"Die Berechnung lieferte keine Lösung."});

    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    int stuecke = 0;
    for (const auto& stab : Job()->bdisplay->Staebe)
        for (int j = 1; j <= m(); ++j)
            stuecke += stab->hl_maxanz * stab->fl_anz[j];
    ASSERT_GT(stuecke, 24);
    meldungen.clear();
    const int seiten = SeitenDerVorschau([&] { ImRahmen("Btn_Etiketten")->click(); });
    EXPECT_NE(seiten, -1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
    EXPECT_EQ(seiten, (stuecke + 23) / 24);
}

// A path as the report prints it: whole, or shortened in its middle.
bool GedrucktAls(const QString& gedruckt, const QString& pfad) {
    const QStringList teile = gedruckt.split(QStringLiteral("…"));
    return gedruckt == pfad || (teile.size() == 2 && pfad.startsWith(teile[0]) &&
                                pfad.endsWith(teile[1]) && !teile[1].isEmpty());
}

// "Drucken" heads the saw plan with the order's file: the one it was loaded from, and after
// "Auftrag speichern" the one it was saved to.
TEST_F(Rechenlauf, TheSawPlanNamesTheOrdersFile) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "tool missing: pdftotext";
    const QString pdf = tmp.filePath(QStringLiteral("saegeplan.pdf"));
    Rahmen()->Druckvorschau = [&](QPrintPreviewDialog& vorschau) {
        QPrinter* drucker = vorschau.printer();
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(pdf);
        emit vorschau.paintRequested(drucker);
    };
    const auto gedruckteDatei = [&] {
        QFile::remove(pdf);
        ImRahmen("Btn_Drucken")->click();
        QProcess leser;
        leser.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(leser.waitForFinished(60000));
        // Beside it in the figures' column: the finished length.
        const auto zeile = QRegularExpression(QStringLiteral(R"(Datei(.*)Summe verplanter FL)"))
                               .match(QString::fromUtf8(leser.readAllStandardOutput()));
        EXPECT_TRUE(zeile.hasMatch());
        return zeile.captured(1).trimmed();
    };

    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    const QString geladen = QStringLiteral(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza");
    QString gedruckt = gedruckteDatei();
    EXPECT_TRUE(GedrucktAls(gedruckt, QFileInfo(geladen).absoluteFilePath()))
        << gedruckt.toStdString();

    const QString gespeichert = tmp.filePath(QStringLiteral("Regal 2.kza"));
    SetzeDateiantwort([&](const TDateiauswahl&, bool) { return gespeichert; });
    Auftragspanel()->Btn_ASave->click();
    Berechnung();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    gedruckt = gedruckteDatei();
    EXPECT_TRUE(GedrucktAls(gedruckt, gespeichert)) << gedruckt.toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
}

// With too few trays the workbook ends with the invalid-plan message, which is also shown.
TEST_F(Rechenlauf, ExcelShowsTheInvalidSawPlan) {
    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    // The first bar shown, cut more than once with two lengths, keeps its single tray for the
    // first length until the pattern is done.
    const TStab& stab = *Job()->bdisplay->Staebe[Zahl(G_V(), 0, 0) - 1];
    ASSERT_GE(std::count_if(stab.fl_anz.begin() + 1, stab.fl_anz.begin() + 1 + m(),
                            [](auto k) { return k > 0; }),
              2);
    ASSERT_GT(stab.hl_maxanz, 1);
    ImRahmen<QComboBox>("cb_ablageplaetze")->setCurrentIndex(0);
    emit ImRahmen<QComboBox>("cb_ablageplaetze")->activated(0);
    QString geoeffnet;
    Rahmen()->Oeffner = [&](const QUrl& url) {
        geoeffnet = url.toLocalFile();
        return true;
    };
    meldungen.clear();
    ImRahmen("Btn_Druck")->click();
    const QString ungueltig = "Der Sägeplan ist ungültig - die Ablagen reichen nicht aus!";
    EXPECT_EQ(meldungen, QStringList{ungueltig});
    ASSERT_FALSE(geoeffnet.isEmpty());
    const XlsxLeser mappe(geoeffnet);
    QFile::remove(geoeffnet);
    const XlsxBlatt& plan = mappe.Blatt("Sägeplan");
    EXPECT_EQ(plan.Text(plan.LetzteZeile(), 1), ungueltig);
}

// Nothing of the order fits the stock: the info box says so and why, and there is no saw plan
// to hand over.
TEST_F(Rechenlauf, AnOrderWithNothingPlannedSaysWhyAndHasNoSawPlan) {
    QStringList regal =
        LeseTextdatei(QStringLiteral(KAVOZR_SOURCE_DIR "/data/Regal-Rundstahl.kza"));
    for (const int zeile : {19, 20, 21, 23, 24})
        regal[zeile] = "2\t7000\tTeil " + QString::number(zeile);
    const QString datei = tmp.filePath("Zu lang.kza");
    SchreibeTextdatei(datei, regal);
    SetzeDateiantwort([&](const TDateiauswahl&, bool) { return datei; });
    Auftragspanel()->Btn_ALoad->click();
    Berechnung();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    ASSERT_EQ(Job()->bdisplay->tot_hl, 0);
    EXPECT_TRUE(ImRahmen<QLabel>("L_AuftragNichtErfuellt")->isVisible());
    EXPECT_EQ(ImRahmen<QLabel>("L_AuftragNichtErfuellt")->text(), "Auftrag nicht erfüllt!");
    const QString grund = "Die Fixlänge 7000 mm ist länger als jede verwendbare Lagerlänge.";
    const QLabel* grundLabel = ImRahmen<QLabel>("L_Grund");
    EXPECT_TRUE(grundLabel->isVisible());
    EXPECT_EQ(grundLabel->text(), grund);
    // At the window's default size the reason is shown whole, not squeezed by the figures.
    QCoreApplication::processEvents();
    EXPECT_GE(grundLabel->height(), grundLabel->heightForWidth(grundLabel->width()));

    bool geoeffnet = false;
    Rahmen()->Oeffner = [&](const QUrl&) { return geoeffnet = true; };
    meldungen.clear();
    ImRahmen("Btn_Druck")->click();
    EXPECT_EQ(meldungen, QStringList{"Auftrag nicht erfüllt!\n" + grund});
    EXPECT_FALSE(geoeffnet);
}

// No program opens the workbook: the user is asked and may save it elsewhere; either way the
// temporary file goes.
TEST_F(Rechenlauf, ExcelOffersToSaveWhenNoProgramOpensIt) {
    RegalBerechnen();
    ImRahmen("Btn_Komb")->click();
    ASSERT_TRUE(WarteAufEnde());
    QString temporaer;
    Rahmen()->Oeffner = [&](const QUrl& url) {
        temporaer = url.toLocalFile();
        return false;
    };
    const QString frage = "Der Sägeplan kann nicht geöffnet werden, da kein Programm für "
                          "Excel-Dateien eingerichtet ist. Soll er als Datei gespeichert werden?";
    for (const bool speichern : {true, false}) {
        SCOPED_TRACE(speichern ? "save" : "no");
        const QString ziel = tmp.filePath(speichern ? "plan.xlsx" : "nein.xlsx");
        QStringList titel;
        SetzeDateiantwort([&](const TDateiauswahl& auswahl, bool) {
            titel << auswahl.titel;
            return ziel;
        });
        meldungen.clear();
        antworten = {speichern ? QMessageBox::Yes : QMessageBox::No};
        ImRahmen("Btn_Druck")->click();
        EXPECT_EQ(meldungen, QStringList{frage});
        EXPECT_FALSE(temporaer.isEmpty());
        EXPECT_FALSE(QFile::exists(temporaer));
        EXPECT_EQ(titel, speichern ? QStringList{"Sägeplan speichern"} : QStringList{});
        EXPECT_EQ(QFile::exists(ziel), speichern);
        if (speichern) {
            EXPECT_EQ(XlsxLeser(ziel).Namen(), (QStringList{"Optimierung", "Sägeplan"}));
        }
    }
}

} // namespace
} // namespace kavozr::test
