/*
 * Drives the computation from a window page: it builds the controls, starts and stops the worker
 * thread and shows the results. State lives in lauf and anzeige, and ZeigeZustand copies it into
 * the widgets, so handlers change the state first and refresh afterwards. A background run begins
 * in StartThread, reports through the Sync_ methods and ends in Sync_StoppedA or BeendeThread; an
 * unhidden Btn_Stop marks that span. The expert search and the recalculation of the rest run
 * directly on the window thread instead.
 */
#include "results/ui/Berechnung_Frame.h"

#include "widgets/Dateiauswahl.h"
#include "widgets/Knopffarben.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"
#include "engine/Bearbeitung.h"
#include "results/Berechnungsthread.h"
#include "results/ExcelExport.h"
#include "results/ExcelMappe.h"
#include "results/MaschinenCSV.h"
#include "results/ui/Ergebnisansicht.h"
#include "results/ui/Rasteransicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QSignalBlocker>
#include <QTimer>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>

namespace kavozr {

namespace {

// The marker bounces between these x positions in steps of 3 pixels per tick.
constexpr int MarkeLinks = 10;
constexpr int MarkeRechts = 520;
constexpr int MarkeBreite = 65;

// Entries are replaced only when they differ, so an ordinary refresh just sets the index. The
// count is compared first, which keeps the index into liste.Items in range. Signals are blocked so
// that the refill does not look like a change of choice.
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

TBerechnung_Frame::TBerechnung_Frame(QWidget* parent)
    : QWidget(parent), Oeffner([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      FEmpfaenger(new QObject(this)) {
    setObjectName(QStringLiteral("Fr_Ber"));
    Ergebnis = new TErgebnisansicht(anzeige, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(Ergebnis, 1);
    layout->addWidget(Laufsteuerung());

    t_prg = new QTimer(this);
    t_prg->setInterval(1000);
    connect(t_prg, &QTimer::timeout, this, &TBerechnung_Frame::t_prgTimer);
    // Commands that change the displayed state go through Aktion, which refreshes the widgets
    // afterwards. Btn_Stop is connected directly because its handler only sets a flag.
    connect(Btn_Komb, &QToolButton::clicked, this, [this] { Aktion([this] { Btn_KombClick(); }); });
    connect(OptBtn, &QToolButton::clicked, this, [this] { Aktion([this] { OptBtnClick(); }); });
    connect(Btn_Rest, &QToolButton::clicked, this, [this] { Aktion([this] { Btn_RestClick(); }); });
    connect(Btn_Stop, &QToolButton::clicked, this, &TBerechnung_Frame::Btn_StopClick);
    connect(Btn_CSVMaschine, &QToolButton::clicked, this,
            [this] { Aktion([this] { Btn_CSVMaschineClick(); }); });
    connect(Btn_Druck, &QToolButton::clicked, this,
            [this] { Aktion([this] { Btn_DruckClick(); }); });
    // Qt emits activated only for a choice made by the user, so an index set by ZeigeZustand does
    // not come back here as a change.
    connect(CB_KBIS, &QComboBox::activated, this, [this](int i) { lauf.CB_KBISChange(i); });
    connect(cb_ablageplaetze, &QComboBox::activated, this,
            [this](int i) { lauf.cb_ablageplaetzeChange(i); });
    connect(cb_rechentiefe, &QComboBox::activated, this,
            [this](int i) { lauf.cb_rechentiefe.ItemIndex = i; });
    connect(cb_experte, &QCheckBox::clicked, this, &TBerechnung_Frame::cb_experteClick);

    // Expert mode is off until the main window restores it.
    anzeige.init_grid_texts();
    anzeige.Summieren();
    ZeigeZustand();
}

TBerechnung_Frame::~TBerechnung_Frame() {
    // The thread's callbacks refer to this frame, so the thread has to end before the members are
    // destroyed.
    BeendeThread();
}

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
    // Laeuft reads this explicit hidden flag, so hiding the button here makes the frame start out
    // idle.
    Btn_Stop->hide();

    const auto box = [panel](const char* name) {
        auto* b = new QComboBox(panel);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    CB_KBIS = box("CB_KBIS");
    CB_KBIS->setMinimumWidth(170);
    cb_ablageplaetze = box("cb_ablageplaetze");
    cb_rechentiefe = box("cb_rechentiefe");
    cb_rechentiefe->addItems(lauf.cb_rechentiefe.Items);
    l_ablageplaetze = new QLabel(Uebersetzt("Ablagefächer"), panel);
    l_ablageplaetze->setObjectName(QStringLiteral("l_ablageplaetze"));
    l_ablageplaetze->hide();
    cb_ablageplaetze->hide();
    cb_experte = new QCheckBox(Uebersetzt("Expertenmodus"), panel);
    cb_experte->setObjectName(QStringLiteral("cb_experte"));

    auto* marke = new QWidget(panel);
    // The 10 pixels beyond MarkeRechts leave room for the marker, which turns only after its right
    // edge has passed the limit.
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

    auto* knoepfe = new QHBoxLayout;
    for (QToolButton* k : {Btn_Komb, OptBtn, Btn_Rest, Btn_Stop})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(Btn_Druck);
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
    boxen->addStretch();
    auto* fortschritt = new QHBoxLayout;
    fortschritt->addWidget(marke);
    fortschritt->addWidget(L_Laufzeit);
    fortschritt->addStretch();
    auto* spalte = new QVBoxLayout(panel);
    spalte->setContentsMargins(0, 4, 0, 0);
    spalte->addLayout(knoepfe);
    spalte->addLayout(boxen);
    spalte->addLayout(fortschritt);
    return panel;
}

void TBerechnung_Frame::Aktion(const std::function<void()>& aktion) {
    FuehreAktionAus(this, aktion);
    ZeigeZustand();
}

// Btn_Stop doubles as the running flag: StartThread shows it before the thread starts, and
// Sync_StoppedA or BeendeThread hides it. Hiding or showing it anywhere else would change which
// commands are accepted.
bool TBerechnung_Frame::Laeuft() const {
    // Hidden explicitly, not merely invisible because the page is not shown.
    return !Btn_Stop->isHidden();
}

void TBerechnung_Frame::ZeigeZustand() {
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
    Btn_Komb->setText(lauf.Btn_KombCaption);
    OptBtn->setVisible(lauf.OptBtnVisible);
    Btn_Rest->setVisible(lauf.Btn_RestVisible);
    Btn_CSVMaschine->setVisible(lauf.Btn_CSVMaschineVisible);
    Ergebnis->ZeigeWerte();
}

// setChecked does not emit clicked, so the handler is called by hand to bring lauf and the grid
// texts in line with the box.
void TBerechnung_Frame::SetzeExpertenmodus(bool an) {
    {
        const QSignalBlocker sperre(cb_experte);
        cb_experte->setChecked(an);
    }
    cb_experteClick();
}

// The index goes into lauf first; ZeigeZustand would otherwise put the old one back into the box.
void TBerechnung_Frame::SetzeRechentiefe(int index) {
    lauf.cb_rechentiefe.ItemIndex = index;
    ZeigeZustand();
}

void TBerechnung_Frame::cb_experteClick() {
    lauf.cb_experte = cb_experte->isChecked();
    anzeige.init_grid_texts();
    ZeigeZustand();
}

void TBerechnung_Frame::InitData(TAuftrag* newa, bool NeuStart) {
    lauf.InitData(newa, NeuStart);
    ZeigeZustand();
}

void TBerechnung_Frame::FillKBisBox(bool olditemIndex) {
    lauf.FillKBisBox(olditemIndex);
    ZeigeZustand();
}

void TBerechnung_Frame::init_grid_texts() {
    anzeige.init_grid_texts();
    ZeigeZustand();
}

// Unlike its neighbours this leaves out ZeigeZustand, so the run controls are not refreshed.
void TBerechnung_Frame::Summieren() {
    anzeige.Summieren();
}

void TBerechnung_Frame::UpdateDisplayBewertung(TAuftrag* a) {
    anzeige.UpdateDisplayBewertung(a);
    ZeigeZustand();
}

void TBerechnung_Frame::CheckRestBtn() {
    anzeige.CheckRestBtn();
    Ergebnis->ZeigeWerte();
}

void TBerechnung_Frame::SetButtonColor(const TKnopffarben& farben) {
    SetzeKnopffarben(this, farben);
}

// The thread keeps working on job after this returns, so job must stay alive until the run has
// stopped or BeendeThread has ended it.
void TBerechnung_Frame::StartThread(TAuftrag& job, bool neustart) {
    job.b_istneustart = neustart;
    auto* thread = new TBerechnungsthread(job, GetRechentiefe());
    job.BThread = thread;
    // The callbacks are connected before start, otherwise an early notification could be missed.
    thread->Verbinde(
        FEmpfaenger, [this] { Sync_StartedA(); }, [this] { Sync_DisplayBewertungA(); },
        [this] { Sync_DisplayFehler(); }, [this] { Sync_StoppedA(); });
    // A run that has ended is released on the window thread.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The thread is deleted after it finishes, without any action by the frame; BeendeThread
    // therefore tests this pointer before using it.
    FThread = thread;
    // The running state begins here, so that no second start gets in before Started.
    Btn_Stop->show();
    thread->start();
}

void TBerechnung_Frame::Btn_KombClick() {
    TAuftrag* job = GetAuftrag();
    if (Laeuft() || !job)
        return;
    CheckRestBtn();
    job->b_Terminated = false;
    InitData(job, true);
    FillKBisBox(true);
    job->ber_ablageplaetze = lauf.cb_ablageplaetze.ItemIndex;
    // OptBtn is visible only in the mode that lauf sets, and isHidden reads that setting even
    // while the page itself is not shown. This branch never starts a thread, so the window waits
    // until the search is done.
    if (!OptBtn->isHidden()) {
        // Expert mode: the candidates of one search, for the user to choose from.
        TBearbeitung bakt(job);
        bakt.FillSummen();
        bakt.berechnekombi(GetRechentiefe());
        bakt.KuerzeKombi();
        bakt.Bewertekombi();
        bakt.KuerzeBeste(15);
        anzeige.ShowPlan(bakt);
        return;
    }
    // The thread needs this object after the method has returned, so the job owns it, unlike the
    // local one of the branch above.
    job->bakt = std::make_unique<TBearbeitung>(job);
    StartThread(*job, true);
}

void TBerechnung_Frame::OptBtnClick() {
    StarteBerechnung();
}

void TBerechnung_Frame::StarteBerechnung() {
    TAuftrag* job = GetAuftrag();
    if (Laeuft() || !job)
        return;
    // A cell being edited hands its text over when it loses the focus.
    QWidget* fokus = QApplication::focusWidget();
    if (fokus && (fokus == Ergebnis->G_V || Ergebnis->G_V->isAncestorOf(fokus))) {
        // Moving the focus makes the cell editor commit, and processEvents delivers what is still
        // queued. Both must happen before LadeBewertung, or the run would start without the last
        // edit.
        CB_KBIS->setFocus();
        QCoreApplication::processEvents();
    }
    // The box is refilled before its index is read, so that the index stored in the job belongs to
    // the current entries.
    FillKBisBox(true);
    job->ber_ablageplaetze = lauf.cb_ablageplaetze.ItemIndex;
    job->ber_kbisitemindex = lauf.CB_KBIS.ItemIndex;
    job->bakt = std::make_unique<TBearbeitung>(job);
    anzeige.LadeBewertung(*job->bakt);
    job->bakt->FillSummen();
    // Sync_DisplayBewertungA shows bopt whenever there is one; dropping the old one keeps the last
    // run's plan from appearing as a result of this run.
    job->bopt.reset();
    job->b_Terminated = false;
    StartThread(*job, false);
}

void TBerechnung_Frame::Btn_RestClick() {
    TAuftrag* job = GetAuftrag();
    if (Laeuft() || !job)
        return;
    // The stop of the last run must not end this search before it starts.
    job->b_Terminated = false;
    // The work happens in a local object on the window thread, and ShowPlan gets the result before
    // the object goes out of scope.
    TBearbeitung b(job);
    anzeige.LadeBewertung(b);
    b.FillSummen();
    // tot_hl is valid only after FillSummen. At 0 there is no planned stock to continue from, so
    // the click acts like Btn_Komb, which repeats its own checks.
    if (b.tot_hl == 0) {
        Btn_KombClick();
        return;
    }
    b.berechnekombi(GetRechentiefe());
    b.KuerzeKombi();
    b.Bewertekombi();
    b.KuerzeBeste(20);
    anzeige.ShowPlan(b);
}

// This only requests the stop. Btn_Stop stays visible and new starts are refused until
// Sync_StoppedA arrives.
void TBerechnung_Frame::Btn_StopClick() {
    if (TAuftrag* job = GetAuftrag())
        job->b_Terminated = true;
}

void TBerechnung_Frame::Btn_CSVMaschineClick() {
    const QString pruefung = CheckCanSaveCSVMaschine(anzeige);
    if (!pruefung.isEmpty()) {
        Meldung(this, pruefung);
        return;
    }
    const QString datei =
        SpeicherDatei(this, {Uebersetzt("Maschinen-Steuerungsdatei speichern"), QString(),
                             Uebersetzt("CSV-Dateien (*.csv)"), QStringLiteral("csv")});
    // An empty name ends the command without writing a file.
    if (!datei.isEmpty())
        SaveCSVMaschine(anzeige, datei);
}

void TBerechnung_Frame::Btn_DruckClick() {
    const QString pruefung = CheckCanExcelExport(anzeige, Laeuft());
    if (!pruefung.isEmpty()) {
        Meldung(this, pruefung);
        return;
    }
    const QString datei = TExcelMappe::NeueTemporaereDatei();
    // OnExcelExport replaces the standard export when it is set. A returned text is shown as a
    // message but does not end the command; the workbook is opened afterwards.
    const QString ungueltig =
        OnExcelExport ? OnExcelExport(anzeige, datei) : DoExcelExportStandard(anzeige, datei);
    if (!ungueltig.isEmpty())
        Meldung(this, ungueltig);
    // Once another program has opened the file it must stay in place; only a failed opening leads
    // to SpeichereMappe, which removes it.
    if (!Oeffner(QUrl::fromLocalFile(datei)))
        SpeichereMappe(datei);
}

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
    // No program has opened the temporary file, so it is removed whether the user saved a copy,
    // cancelled or declined.
    QFile::remove(datei);
}

void TBerechnung_Frame::Sync_StartedA() {
    FLaufzeit.start();
    ZeigeLaufzeit();
    // Positive moves the marker to the right, 3 pixels per tick, beginning at the left edge.
    lauf.s_dir = 3;
    s_PG->move(MarkeLinks, s_PG->y());
    s_PG->show();
    s_rand->show();
    t_prg->start();
    // The job took over these choices when the run was started, so the boxes stay locked until it
    // ends.
    CB_KBIS->setEnabled(false);
    cb_ablageplaetze->setEnabled(false);
    Btn_Stop->show();
    CheckRestBtn();
}

// Without a job or a bopt there is no new plan to show, but the controls are still refreshed.
void TBerechnung_Frame::Sync_DisplayBewertungA() {
    if (TAuftrag* job = GetAuftrag(); job && job->bopt)
        anzeige.ShowPlan(*job->bopt);
    ZeigeZustand();
}

void TBerechnung_Frame::Sync_DisplayFehler() {
    // A connected receiver takes over the reporting, so the message box appears only when nobody
    // listens.
    if (isSignalConnected(QMetaMethod::fromSignal(&TBerechnung_Frame::NotifyError)))
        emit NotifyError(this);
    else
        Meldung(this, GetFehlerText());
}

void TBerechnung_Frame::Sync_StoppedA() {
    // Hidden first, so that Laeuft is already false for CheckRestBtn and for receivers of
    // NotifyFinished, which may then start another run.
    Btn_Stop->hide();
    CB_KBIS->setEnabled(true);
    cb_ablageplaetze->setEnabled(true);
    s_PG->hide();
    s_rand->hide();
    bool schliessen = false;
    if (TAuftrag* job = GetAuftrag()) {
        job->BThread = nullptr;
        // The wish to close is read before NotifyFinished goes out, since a receiver may change or
        // replace the job.
        schliessen = job->b_closepgm;
    }
    CheckRestBtn();
    emit NotifyFinished(this);
    // The user asked to quit while the computation ran.
    if (schliessen)
        window()->close();
}

void TBerechnung_Frame::t_prgTimer() {
    // Sync_StoppedA and BeendeThread only hide the marker; the timer notices that here and stops
    // itself on its next tick.
    if (s_PG->isHidden()) {
        t_prg->stop();
        return;
    }
    s_PG->move(s_PG->x() + lauf.s_dir, s_PG->y());
    // The right edge is tested: with a width of 65 the marker turns once x exceeds 455. Starting
    // at 10 in steps of 3 it reaches 454, then 457, and goes back. Using abs instead of flipping
    // the sign sets the direction by the side that was passed, so a marker still outside on the
    // next tick does not turn round again.
    if (s_PG->x() + s_PG->width() > MarkeRechts)
        lauf.s_dir = -std::abs(lauf.s_dir);
    if (s_PG->x() < MarkeLinks)
        lauf.s_dir = std::abs(lauf.s_dir);
    ZeigeLaufzeit();
}

void TBerechnung_Frame::ZeigeLaufzeit() {
    // Before the first run the timer is invalid and the time counts as 0. Minutes are not carried
    // into hours: 125 s gives "2:05" and 3725 s gives "62:05".
    const qint64 s = FLaufzeit.isValid() ? FLaufzeit.elapsed() / 1000 : 0;
    L_Laufzeit->setText(QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0')));
}

void TBerechnung_Frame::BeendeThread() {
    if (!FThread)
        return;
    // Before its stopped notification the thread still works on the job, which is alive;
    // after it the thread touches the job no more and only ends.
    if (Laeuft()) {
        // The flag comes first so that the thread can end, then the callbacks are cut off so that
        // none reaches the frame, and only then does the window thread block in wait. Waiting
        // without the flag would last for the whole computation.
        FThread->fAuftrag.b_Terminated = true;
        FThread->Trenne(FEmpfaenger);
        FThread->wait();
        FThread->fAuftrag.BThread = nullptr;
    }
    // Deleting the object also discards a deleteLater still queued for it, so it is not freed
    // twice.
    delete FThread.data();
    // The stopped notification will not come; the frame is idle again.
    Btn_Stop->hide();
    s_PG->hide();
    s_rand->hide();
    CB_KBIS->setEnabled(true);
    cb_ablageplaetze->setEnabled(true);
}

// A running thread is ended while the job is still known; only then is a_normal released. Without
// a job the call does nothing.
void TBerechnung_Frame::resetAll() {
    if (!GetAuftrag())
        return;
    if (GetAuftrag()->BThread)
        BeendeThread();
    lauf.a_normal = nullptr;
}

} // namespace kavozr
