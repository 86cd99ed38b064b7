#pragma once

// The computation page: the result display above, the run control below. The run control
// starts the computation thread, shows a moving marker while it runs, takes the thread's
// notifications on the window thread and passes the end of a run and errors on to a host.

#include "results/Ergebnisanzeige.h"
#include "results/Laufsteuerung.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;
class QToolButton;
class QUrl;

namespace kavozr {

class TBerechnungsthread;
class TErgebnisansicht;
struct TKnopffarben;

class TBerechnung_Frame : public QWidget {
    Q_OBJECT

public:
    explicit TBerechnung_Frame(QWidget* parent = nullptr);
    // Stops a computation still running and waits for its end.
    ~TBerechnung_Frame() override;

    TAuftrag* GetAuftrag() const { return lauf.GetAuftrag(); }
    int GetRechentiefe() const { return lauf.GetRechentiefe(); }
    QString GetFehlerText() const { return lauf.GetFehlerText(); }
    // A computation runs while the stop button is shown.
    bool Laeuft() const;

    // Takes the job onto the frame and prepares it (EMeldung when it refuses an entry).
    void InitData(TAuftrag* newa, bool NeuStart);
    void FillKBisBox(bool olditemIndex);
    void init_grid_texts();
    void Summieren();
    void UpdateDisplayBewertung(TAuftrag* a);
    void CheckRestBtn();

    void StartThread(TAuftrag& job, bool neustart);
    // Optimises the plan shown in the grid.
    void StarteBerechnung();
    // Forgets the job; a computation still running is stopped and waited for.
    void resetAll();
    void SetButtonColor(const TKnopffarben& farben);
    // Expert mode as the main window restores it.
    void SetzeExpertenmodus(bool an);
    void SetzeRechentiefe(int index);

    void Btn_KombClick();
    void OptBtnClick();
    void Btn_RestClick();
    void Btn_StopClick();
    void Btn_CSVMaschineClick();
    // "Übergabe an Excel": the saw plan as a temporary workbook, opened by the desktop.
    void Btn_DruckClick();

    TLaufsteuerung lauf;
    TErgebnisanzeige anzeige{lauf};

    TErgebnisansicht* Ergebnis;
    QToolButton* Btn_Komb;
    QToolButton* OptBtn;
    QToolButton* Btn_Rest;
    QToolButton* Btn_Stop;
    QToolButton* Btn_CSVMaschine;
    QToolButton* Btn_Druck;
    QComboBox* CB_KBIS;
    QLabel* l_ablageplaetze;
    QComboBox* cb_ablageplaetze;
    QComboBox* cb_rechentiefe;
    QCheckBox* cb_experte;
    QFrame* s_rand;
    QFrame* s_PG;
    QLabel* L_Laufzeit;
    QTimer* t_prg;
    // Opens a file with the desktop's program; false when none takes it. Replaceable, so that
    // a test needs no desktop.
    std::function<bool(const QUrl&)> Oeffner;
    // Writes the workbook behind "Übergabe an Excel" and returns the message to show; the
    // main window installs the writer that follows the settings. Unset: the standard layout.
    std::function<QString(const TErgebnisanzeige&, const QString&)> OnExcelExport;

signals:
    // A computation has stopped; fired on the window thread while the thread still waits
    // for its last notification, so a handler must not wait for the thread.
    void NotifyFinished(kavozr::TBerechnung_Frame* sender);
    // A computation error; GetFehlerText holds its text. Without a handler the error is
    // shown in a message box.
    void NotifyError(kavozr::TBerechnung_Frame* sender);

private:
    void Sync_StartedA();
    void Sync_StoppedA();
    void Sync_DisplayBewertungA();
    void Sync_DisplayFehler();
    void t_prgTimer();
    void cb_experteClick();
    // The run control's boxes, captions and visibility follow the run control.
    void ZeigeZustand();
    void ZeigeLaufzeit();
    // Stops a running computation without its notifications and waits for its end.
    void BeendeThread();
    void Aktion(const std::function<void()>& aktion);
    QWidget* Laufsteuerung();
    // No program opened the workbook: offers to save it elsewhere; the temporary file goes.
    void SpeichereMappe(const QString& datei);

    QObject* FEmpfaenger; // receives the thread's notifications
    QPointer<TBerechnungsthread> FThread;
    QElapsedTimer FLaufzeit;
};

} // namespace kavozr
