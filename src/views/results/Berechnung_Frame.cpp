/*
 * Shows the result of an order's calculation and lets the user start, stop, export and print it.
 * Clicks on the action buttons run through Aktion into the calculation object ablauf or into the
 * export and print methods here. In the other direction the signals of ablauf drive the display:
 * start, better plan, error and end. ZeigeZustand brings the controls in line with the state in
 * ablauf.lauf, which is the one that counts; the widgets only mirror it. While a run is on, a
 * timer moves a marker and renews the status line.
 */
#include "views/results/Berechnung_Frame.h"

#include "widgets/Dateiauswahl.h"
#include "widgets/Knopffarben.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"
#include "results/Auftragsberechnung.h"
#include "results/ExcelExport.h"
#include "results/ExcelMappe.h"
#include "masterdata/Programmordner.h"
#include "views/results/Buchungsknopf.h"
#include "views/results/Ergebnisansicht.h"
#include "views/results/Etikettenvorschau.h"
#include "zeichnung/Saegeplanbericht.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTimer>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdlib>

namespace kavozr {

namespace {

// The marker bounces between these x positions in steps of 3 pixels per tick.
constexpr int MarkeLinks = 10;
// This bound applies to the marker's right edge, not to its x: with a width of 65 it turns once x
// passes 455.
constexpr int MarkeRechts = 520;
constexpr int MarkeBreite = 65;

// Brings a box in line with its list without reporting a choice. The entries are replaced only
// when their number or a text differs; the index is set in either case, since it may have changed
// alone.
void FuelleBox(QComboBox* box, const TAuswahlliste& liste) {
    const QSignalBlocker sperre(box);
    if (box->count() != liste.Items.size() || [&] {
            for (int i = 0; i < box->count(); ++i)
                if (box->itemText(i) != liste.Items[i])
                    return true;
            return false;
        }()) {
        box->clear();
        box->addItems(liste.Items);
    }
    box->setCurrentIndex(liste.ItemIndex);
}

} // namespace

// The frame keeps a reference to ablauf, which must outlive it. Oeffner starts out as the
// desktop's way of opening a file and can be replaced. Laufsteuerung has to run before the
// connections, because it creates the buttons and boxes they refer to.
TBerechnung_Frame::TBerechnung_Frame(TAuftragsberechnung& ablauf, QWidget* parent)
    : QWidget(parent), Oeffner([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      ablauf(ablauf) {
    setObjectName(QStringLiteral("Fr_Ber"));
    Ergebnis = new TErgebnisansicht(ablauf.anzeige, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(Ergebnis, 1);
    layout->addWidget(Laufsteuerung());

    t_prg = new QTimer(this);
    // One tick a second, which suits the status line; the marker therefore moves only 3 pixels a
    // second.
    t_prg->setInterval(1000);
    connect(t_prg, &QTimer::timeout, this, &TBerechnung_Frame::t_prgTimer);
    const auto knopf = [this](QToolButton* k, std::function<void()> aktion) {
        connect(k, &QToolButton::clicked, this, [this, aktion] { Aktion(aktion); });
    };
    knopf(Btn_Komb, [&ablauf] { ablauf.Neustart(); });
    knopf(OptBtn, [this] { OptBtnClick(); });
    knopf(Btn_Rest, [&ablauf] { ablauf.RestNeuRechnen(); });
    knopf(Btn_CSVMaschine, [this] { Btn_CSVMaschineClick(); });
    knopf(Btn_Druck, [this] { Btn_DruckClick(); });
    knopf(Btn_Etiketten, [this] { Btn_EtikettenClick(); });
    knopf(Btn_Drucken, [this] { Btn_DruckenClick(); });
    // Stopping bypasses Aktion and goes directly to ablauf. The controls return to rest later,
    // when Beendet arrives.
    connect(Btn_Stop, &QToolButton::clicked, &ablauf, &TAuftragsberechnung::StoppeBerechnung);
    // activated comes from the user alone, so the indexes that ZeigeZustand sets do not travel
    // back into the calculation.
    connect(CB_KBIS, &QComboBox::activated, this,
            [&ablauf](int i) { ablauf.lauf.CB_KBISChange(i); });
    connect(cb_ablageplaetze, &QComboBox::activated, this,
            [&ablauf](int i) { ablauf.lauf.cb_ablageplaetzeChange(i); });
    connect(cb_rechentiefe, &QComboBox::activated, &ablauf, &TAuftragsberechnung::SetzeRechentiefe);
    connect(cb_experte, &QCheckBox::clicked, this, &TBerechnung_Frame::cb_experteClick);

    connect(&ablauf, &TAuftragsberechnung::Startet, Btn_Stop, &QWidget::show);
    connect(&ablauf, &TAuftragsberechnung::Gestartet, this, &TBerechnung_Frame::Sync_StartedA);
    connect(&ablauf, &TAuftragsberechnung::NeuerBesterPlan, this, [this] {
        FLaufstatus.Verbessert();
        ZeigeZustand();
        ZeigeLaufzeit(); // the new plan's bars and gap at once, not at the next tick
    });
    connect(&ablauf, &TAuftragsberechnung::Fehler, this, &TBerechnung_Frame::Sync_DisplayFehler);
    connect(&ablauf, &TAuftragsberechnung::Beendet, this, &TBerechnung_Frame::Sync_StoppedA);
    ZeigeZustand();
}

// Creates the controls and returns their panel; it sets members that the rest of the class uses
// unchecked, so it is called exactly once, from the constructor.
QWidget* TBerechnung_Frame::Laufsteuerung() {
    auto* panel = new QWidget(this);
    const auto knopf = [panel](const char* text, const char* name) {
        auto* k = new QToolButton(panel);
        k->setText(Uebersetzt(text));
        k->setObjectName(QLatin1String(name));
        return k;
    };
    Btn_Komb = knopf("Kombi. berechnen", "Btn_Komb");
    OptBtn = knopf("Optimieren", "OptBtn");
    Btn_Rest = knopf("Rest neu rechnen", "Btn_Rest");
    Btn_Stop = knopf("Optimierung stoppen", "Btn_Stop");
    Btn_CSVMaschine = knopf("CSV für Maschine", "Btn_CSVMaschine");
    Btn_CSVMaschine->setToolTip(Uebersetzt("Übergabe an Maschine"));
    Btn_Druck = knopf("Übergabe an Excel", "Btn_Druck");
    Btn_Druck->setToolTip(Uebersetzt("Übergabe nach Excel"));
    Btn_Etiketten = knopf("Etiketten drucken", "Btn_Etiketten");
    Btn_Etiketten->setToolTip(Uebersetzt("Ein Etikett mit Barcode je Fertigteil"));
    Btn_Drucken = knopf("Drucken", "Btn_Drucken");
    Btn_Drucken->setToolTip(Uebersetzt("Sägeplan mit Zeichnungen drucken"));
    Btn_Stop->hide();
    Btn_Buchen = new TBuchungsknopf(ablauf, panel);

    const auto box = [panel](const char* name) {
        auto* b = new QComboBox(panel);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    CB_KBIS = box("CB_KBIS");
    CB_KBIS->setMinimumWidth(170);
    cb_ablageplaetze = box("cb_ablageplaetze");
    cb_rechentiefe = box("cb_rechentiefe");
    // These entries are filled in once, which is why ZeigeZustand only sets the index here but
    // compares the whole list for the other two boxes.
    cb_rechentiefe->addItems(ablauf.lauf.cb_rechentiefe.Items);
    l_ablageplaetze = new QLabel(Uebersetzt("Ablagefächer"), panel);
    l_ablageplaetze->setObjectName(QStringLiteral("l_ablageplaetze"));
    // Label and box for the trays stay hidden until ZeigeNeuenAuftrag shows them.
    l_ablageplaetze->hide();
    cb_ablageplaetze->hide();
    cb_experte = new QCheckBox(Uebersetzt("Expertenmodus"), panel);
    cb_experte->setObjectName(QStringLiteral("cb_experte"));
    // Expert mode is kept for the next start: say so while it is on.
    L_ExperteGemerkt = new QLabel(Uebersetzt("bleibt beim nächsten Start eingeschaltet"), panel);
    L_ExperteGemerkt->setObjectName(QStringLiteral("L_ExperteGemerkt"));
    L_ExperteGemerkt->setStyleSheet(
        QStringLiteral("background-color: yellow; border: 1px solid #a08000; padding: 0 3px;"));

    // A fixed area without a layout, since a layout would put the marker back whenever it is moved
    // by hand. The track is created before the marker so that the marker lies on top.
    auto* marke = new QWidget(panel);
    marke->setFixedSize(MarkeRechts + 10, 20);
    s_rand = new QFrame(marke);
    s_rand->setObjectName(QStringLiteral("s_rand"));
    s_rand->setGeometry(MarkeLinks, 2, MarkeRechts - MarkeLinks, 16);
    s_rand->setStyleSheet(QStringLiteral("background-color: #e8e8e8; border: 1px solid grey;"));
    s_PG = new QFrame(marke);
    s_PG->setObjectName(QStringLiteral("s_PG"));
    s_PG->setGeometry(MarkeLinks, 4, MarkeBreite, 12);
    s_PG->setStyleSheet(QStringLiteral("background-color: yellow; border: 1px solid #a08000;"));
    s_rand->hide();
    s_PG->hide();
    L_Laufzeit = new QLabel(panel);
    L_Laufzeit->setObjectName(QStringLiteral("L_Laufzeit"));
    // The running line names step, gap and reasons: it wraps rather than widen the window.
    L_Laufzeit->setWordWrap(true);

    auto* knoepfe = new QHBoxLayout;
    for (QToolButton* k : {Btn_Komb, OptBtn, Btn_Rest, Btn_Stop})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(Btn_Buchen);
    knoepfe->addWidget(Btn_Drucken);
    knoepfe->addWidget(Btn_Druck);
    knoepfe->addWidget(Btn_Etiketten);
    knoepfe->addWidget(Btn_CSVMaschine);
    auto* boxen = new QHBoxLayout;
    boxen->addWidget(new QLabel(Uebersetzt("Kürzen bis"), panel));
    boxen->addWidget(CB_KBIS);
    boxen->addSpacing(12);
    boxen->addWidget(l_ablageplaetze);
    boxen->addWidget(cb_ablageplaetze);
    boxen->addSpacing(12);
    boxen->addWidget(new QLabel(Uebersetzt("Rechentiefe"), panel));
    boxen->addWidget(cb_rechentiefe);
    boxen->addSpacing(12);
    boxen->addWidget(cb_experte);
    boxen->addWidget(L_ExperteGemerkt);
    boxen->addStretch();
    auto* fortschritt = new QHBoxLayout;
    fortschritt->addWidget(marke);
    fortschritt->addWidget(L_Laufzeit, 1);
    auto* spalte = new QVBoxLayout(panel);
    spalte->setContentsMargins(0, 4, 0, 0);
    spalte->addLayout(knoepfe);
    spalte->addLayout(boxen);
    spalte->addLayout(fortschritt);
    return panel;
}

// An action can change lists, mode or run state, so the controls are refreshed as a whole after it
// instead of button by button.
void TBerechnung_Frame::Aktion(const std::function<void()>& aktion) {
    FuehreAktionAus(this, aktion);
    ZeigeZustand();
}

void TBerechnung_Frame::ZeigeZustand() {
    const TLaufsteuerung& lauf = ablauf.lauf;
    FuelleBox(CB_KBIS, lauf.CB_KBIS);
    FuelleBox(cb_ablageplaetze, lauf.cb_ablageplaetze);
    {
        const QSignalBlocker sperre(cb_rechentiefe);
        cb_rechentiefe->setCurrentIndex(lauf.cb_rechentiefe.ItemIndex);
    }
    {
        const QSignalBlocker sperre(cb_experte);
        cb_experte->setChecked(lauf.cb_experte);
    }
    // isHidden asks whether the box itself was hidden. isVisible would also be false as long as
    // the window is not yet on screen, as during construction, and the note would be missing.
    L_ExperteGemerkt->setVisible(lauf.cb_experte && !cb_experte->isHidden());
    // In expert mode the start button starts the search anew and the expert actions show.
    Btn_Komb->setText(lauf.cb_experte ? Uebersetzt("Neustart") : Uebersetzt("Optimierung starten"));
    OptBtn->setVisible(lauf.cb_experte);
    Btn_Rest->setVisible(lauf.cb_experte);
    const TAuftrag* job = lauf.GetAuftrag();
    // Without an order the button is shown; with one, the order's masch_exportzul decides.
    Btn_CSVMaschine->setVisible(!job || job->masch_exportzul);
    Btn_Buchen->ZeigeZustand();
    // During a run only the stop button is touched, so the marker and the locked boxes stay as
    // Sync_StartedA left them.
    if (ablauf.Laeuft())
        Btn_Stop->show();
    else
        ZeigeRuhe();
    Ergebnis->ZeigeWerte();
}

// The timer is not stopped here: t_prgTimer finds the marker hidden at its next tick and stops
// itself.
void TBerechnung_Frame::ZeigeRuhe() {
    Btn_Stop->hide();
    Btn_Buchen->ZeigeZustand();
    CB_KBIS->setEnabled(true);
    cb_ablageplaetze->setEnabled(true);
    s_PG->hide();
    s_rand->hide();
}

void TBerechnung_Frame::ZeigeNeuenAuftrag() {
    l_ablageplaetze->show();
    cb_ablageplaetze->show();
    // The last order's run is no run of this one.
    FLaufstatus.Vergiss();
    ZeigeLaufzeit();
}

// Setting the check mark from code emits no clicked, so the slot is called by hand and the change
// takes the same path as one by the user.
void TBerechnung_Frame::SetzeExpertenmodus(bool an) {
    {
        const QSignalBlocker sperre(cb_experte);
        cb_experte->setChecked(an);
    }
    cb_experteClick();
}

// Hiding the box alone would leave a mode switched on earlier in force, so it is switched off as
// well.
void TBerechnung_Frame::SperreExpertenmodus() {
    cb_experte->hide();
    SetzeExpertenmodus(false);
}

void TBerechnung_Frame::SetzeRechentiefe(int index) {
    ablauf.SetzeRechentiefe(index);
    ZeigeZustand();
}

// Takes the mode from the box, which must therefore be set before this is called.
void TBerechnung_Frame::cb_experteClick() {
    ablauf.SetzeExpertenmodus(cb_experte->isChecked());
    ZeigeZustand();
}

void TBerechnung_Frame::SetButtonColor(const TKnopffarben& farben) {
    SetzeKnopffarben(this, farben);
}

// Text still in an open editor of the results has to be taken over first, or the search would
// start from the old values.
void TBerechnung_Frame::OptBtnClick() {
    Ergebnis->UebernimmEditor();
    ablauf.Optimiere();
}

// An empty check result means the export may go ahead; an empty file name means the user cancelled
// the dialog.
void TBerechnung_Frame::Btn_CSVMaschineClick() {
    const QString pruefung = ablauf.CheckCanSaveCSVMaschine();
    if (!pruefung.isEmpty()) {
        Meldung(this, pruefung);
        return;
    }
    const QString datei =
        SpeicherDatei(this, {Uebersetzt("Maschinen-Steuerungsdatei speichern"), QString(),
                             Uebersetzt("CSV-Dateien (*.csv)"), QStringLiteral("csv")});
    if (!datei.isEmpty())
        ablauf.SaveCSVMaschine(datei);
}

// The workbook is written to a temporary file by OnExcelExport if that is set, otherwise by the
// standard export, and then opened. Once opened, the file is left in place because the other
// program works on it. If it cannot be opened, SpeichereMappe takes over and also removes it.
void TBerechnung_Frame::Btn_DruckClick() {
    const TErgebnisanzeige& anzeige = ablauf.anzeige;
    const QString pruefung = CheckCanExcelExport(anzeige.GetAuftrag(), anzeige.Plan(),
                                                 anzeige.Zahlen(), ablauf.Laeuft());
    if (!pruefung.isEmpty()) {
        Meldung(this, pruefung);
        return;
    }
    const QString datei = TExcelMappe::NeueTemporaereDatei();
    const QString ungueltig =
        OnExcelExport
            ? OnExcelExport(anzeige, datei)
            : DoExcelExportStandard(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), datei);
    if (!ungueltig.isEmpty())
        Meldung(this, ungueltig);
    if (!Oeffner(QUrl::fromLocalFile(datei)))
        SpeichereMappe(datei);
}

// Shared gate for labels and cutting plan, with the same conditions as the Excel export. It shows
// the reason itself, so callers just return on false. They use the order without a further test,
// so true has to imply that there is one.
bool TBerechnung_Frame::DarfDrucken() {
    const TErgebnisanzeige& anzeige = ablauf.anzeige;
    const QString pruefung = CheckCanExcelExport(anzeige.GetAuftrag(), anzeige.Plan(),
                                                 anzeige.Zahlen(), ablauf.Laeuft());
    if (!pruefung.isEmpty())
        Meldung(this, pruefung);
    return pruefung.isEmpty();
}

void TBerechnung_Frame::Btn_EtikettenClick() {
    if (!DarfDrucken())
        return;
    // The settings are read anew for each preview, so a changed label sheet counts without a
    // restart.
    const TEinstellungsdatei einstellungen(TProgrammordner::Standard().ProgrammIni);
    const TErgebnisanzeige& anzeige = ablauf.anzeige;
    ZeigeEtikettenvorschau(this, Etiketten(*anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen()),
                           LiesEtikettenbogen(einstellungen));
}

void TBerechnung_Frame::Btn_DruckenClick() {
    if (!DarfDrucken())
        return;
    const TErgebnisanzeige& anzeige = ablauf.anzeige;
    // Declared before the preview, which paints on it, and so destroyed after it.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QString::fromStdString(anzeige.GetAuftrag()->ber_abez));
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.setObjectName(QStringLiteral("Druckvorschau"));
    vorschau.setWindowTitle(Uebersetzt("Sägeplan"));
    // Large enough to read a page, like the labels' preview.
    vorschau.resize(900, 700);
    // Depth and date are fixed once, so that all renderings of this preview carry the same
    // heading.
    const TBerichtkopf kopf{cb_rechentiefe->currentText(),
                            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)};
    // The preview asks for painting again whenever page or layout settings change, and for
    // printing too. Capturing locals by reference works because the dialog ends with this method.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* p) {
        DruckeSaegeplan(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), kopf, *p);
    });
    // When set, Druckvorschau receives the finished dialog in place of the modal exec.
    if (Druckvorschau)
        Druckvorschau(vorschau);
    else
        vorschau.exec();
}

// Fallback for a workbook that could not be opened: offers to keep it under a name of the user's
// choice, with the documents folder suggested.
void TBerechnung_Frame::SpeichereMappe(const QString& datei) {
    const QString frage = Uebersetzt("Der Sägeplan kann nicht geöffnet werden, da kein Programm "
                                     "für Excel-Dateien eingerichtet ist. Soll er als Datei "
                                     "gespeichert werden?");
    if (Meldung(this, frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) ==
        QMessageBox::Yes) {
        const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString ziel = SpeicherDatei(
            this, {Uebersetzt("Sägeplan speichern"),
                   QDir(ordner).filePath(Uebersetzt("Sägeplan") + QStringLiteral(".xlsx")),
                   Uebersetzt("Excel-Dateien (*.xlsx)"), QStringLiteral("xlsx")});
        if (!ziel.isEmpty())
            TExcelMappe::Kopiere(datei, ziel);
    }
    // The temporary file goes whether the user saved, declined or cancelled, and only after the
    // copy has been made from it.
    QFile::remove(datei);
}

// Puts marker and direction back to the left start, so that a new run does not continue where the
// last one ended. The two boxes are locked until ZeigeRuhe releases them.
void TBerechnung_Frame::Sync_StartedA() {
    FLaufstatus.Beginne();
    ZeigeLaufzeit();
    s_dir = 3;
    s_PG->move(MarkeLinks, s_PG->y());
    s_PG->show();
    s_rand->show();
    t_prg->start();
    CB_KBIS->setEnabled(false);
    cb_ablageplaetze->setEnabled(false);
    Btn_Stop->show();
    Ergebnis->ZeigeWerte();
}

// A listener to NotifyError replaces the message box. It receives only the frame, not the text of
// the error.
void TBerechnung_Frame::Sync_DisplayFehler(const EMeldung& fehler) {
    if (isSignalConnected(QMetaMethod::fromSignal(&TBerechnung_Frame::NotifyError)))
        emit NotifyError(this);
    else
        Meldung(this, QString::fromUtf8(fehler.what()));
}

// The status is closed before the line is written, so that the line shows the ended run.
// NotifyFinished comes last, when the frame is already at rest and a listener may start something
// new.
void TBerechnung_Frame::Sync_StoppedA() {
    FLaufstatus.Beende();
    ZeigeLaufzeit();
    ZeigeRuhe();
    Ergebnis->ZeigeWerte();
    emit NotifyFinished(this);
}

void TBerechnung_Frame::t_prgTimer() {
    if (s_PG->isHidden()) {
        t_prg->stop();
        return;
    }
    // The bounds are tested after the step, so the marker can overshoot a little: from 10 it
    // reaches 457 after 149 ticks, where 457 + 65 exceeds 520, and turns back.
    s_PG->move(s_PG->x() + s_dir, s_PG->y());
    if (s_PG->x() + s_PG->width() > MarkeRechts)
        s_dir = -std::abs(s_dir);
    // The sign is set, not flipped, so a marker that is still outside on the next tick keeps
    // heading inwards.
    if (s_PG->x() < MarkeLinks)
        s_dir = std::abs(s_dir);
    ZeigeLaufzeit();
}

// Writes the status line from FLaufstatus and the current figures. Without a run, stand keeps its
// initial values.
void TBerechnung_Frame::ZeigeLaufzeit() {
    const TAuftrag* job = ablauf.Auftrag();
    TLaufstand stand;
    if (job && ablauf.Laeuft()) {
        // The step and the stage's absence are written by the run as it goes; the gap is the
        // result display's, from the last plan shown.
        stand.schritt = job->laufschritt.load(std::memory_order_relaxed);
        // Relaxed loads are enough, since the values are only displayed and no other data is read
        // on the strength of them.
        stand.verzicht = job->stufenverzicht.load(std::memory_order_relaxed);
        stand.abstand = ablauf.anzeige.Abstand;
    }
    // The -1 stands for an order that is absent or has no plan on display yet.
    L_Laufzeit->setText(FLaufstatus.Text(job && job->bdisplay ? job->bdisplay->tot_hl : -1, stand));
}

} // namespace kavozr
