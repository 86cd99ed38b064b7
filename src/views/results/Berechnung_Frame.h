#pragma once

// The computation page: the result display above, the run control below, both views of the
// order's TAuftragsberechnung. The buttons hand their actions to it; its notifications show
// the moving marker while a computation runs and pass the end of a run and errors on to a
// host.

#include "results/Laufstatus.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPrintPreviewDialog;
class QTimer;
class QToolButton;
class QUrl;

namespace kavozr {

class EMeldung;
class TAuftragsberechnung;
class TErgebnisanzeige;
class TErgebnisansicht;
class TBuchungsknopf;
struct TKnopffarben;

class TBerechnung_Frame : public QWidget {
    Q_OBJECT

public:
    explicit TBerechnung_Frame(TAuftragsberechnung& ablauf, QWidget* parent = nullptr);

    // The boxes, captions, buttons and labels follow the order's run control and display.
    void ZeigeZustand();
    // A new job: the tray box, hidden until the first job, shows; the run time goes.
    void ZeigeNeuenAuftrag();
    void SetButtonColor(const TKnopffarben& farben);
    // Expert mode as the main window restores it.
    void SetzeExpertenmodus(bool an);
    // Expert mode off for good: its box is hidden.
    void SperreExpertenmodus();
    void SetzeRechentiefe(int index);

    // Opens a file with the desktop's program; false when none takes it. Replaceable, so that
    // a test needs no desktop.
    std::function<bool(const QUrl&)> Oeffner;
    // Writes the workbook behind "Übergabe an Excel" and returns the message to show; the
    // main window installs the writer that follows the settings. Unset: the standard layout.
    std::function<QString(const TErgebnisanzeige&, const QString&)> OnExcelExport;
    // "Plan buchen", shown once its booking into the store is supplied.
    TBuchungsknopf* Btn_Buchen;

    // Shows the print preview; replaceable, so that a test can look at it without a modal loop.
    std::function<void(QPrintPreviewDialog&)> Druckvorschau;

signals:
    // A computation has stopped; fired on the window thread while the thread still waits
    // for its last notification, so a handler must not wait for the thread.
    void NotifyFinished(kavozr::TBerechnung_Frame* sender);
    // A computation error; the order's GetFehlerText holds its text. Without a handler the
    // error is shown in a message box.
    void NotifyError(kavozr::TBerechnung_Frame* sender);

private:
    // "Optimieren": a cell still being edited counts.
    void OptBtnClick();
    void Btn_CSVMaschineClick();
    // "Übergabe an Excel": the saw plan as a temporary workbook, opened by the desktop.
    void Btn_DruckClick();
    // "Etiketten drucken": one label per piece in a print preview, printed from there.
    void Btn_EtikettenClick();
    // No printing while a computation runs: the message is shown.
    bool DarfDrucken();
    // "Drucken": the saw plan with the drawings in the print preview, printed from there.
    void Btn_DruckenClick();
    // No program opened the workbook: offers to save it elsewhere; the temporary file goes.
    void SpeichereMappe(const QString& datei);
    void cb_experteClick();
    void Sync_StartedA();
    void Sync_DisplayFehler(const EMeldung& fehler);
    void Sync_StoppedA();
    void t_prgTimer();
    void ZeigeLaufzeit();
    // Stop button, boxes and marker as they are while no computation runs.
    void ZeigeRuhe();
    void Aktion(const std::function<void()>& aktion);
    QWidget* Laufsteuerung();

    TAuftragsberechnung& ablauf;
    TErgebnisansicht* Ergebnis;
    QToolButton* Btn_Komb;
    QToolButton* OptBtn;
    QToolButton* Btn_Rest;
    QToolButton* Btn_Stop;
    QToolButton* Btn_CSVMaschine;
    QToolButton* Btn_Druck;
    QToolButton* Btn_Etiketten;
    QToolButton* Btn_Drucken;
    QComboBox* CB_KBIS;
    QLabel* l_ablageplaetze;
    QComboBox* cb_ablageplaetze;
    QComboBox* cb_rechentiefe;
    QCheckBox* cb_experte;
    QFrame* s_rand;
    QFrame* s_PG;
    int s_dir = 1; // the running mark's step per tick, its sign the direction
    QLabel* L_Laufzeit;
    QLabel* L_ExperteGemerkt;
    QTimer* t_prg;
    TLaufstatus FLaufstatus;
};

} // namespace kavozr
