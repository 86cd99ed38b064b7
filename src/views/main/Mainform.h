#pragma once

// The main window: a toolbar, the order page (machines and order entry) and the computation
// page (the result frame), one of them shown at a time. It owns the order's computation and
// the machine database and wires the pages' actions; the pages bring their own logic.

#include "views/order/Auftrag_fixlaenge_detForm.h"
#include "masterdata/DM.h"
#include "masterdata/Programmordner.h"
#include "views/masterdata/Lagerfenster.h"
#include "views/masterdata/Maschine_DetForm.h"
#include "views/order/Fixlgruppenansicht.h"
#include "results/Auftragsberechnung.h"
#include "views/service/Dienstfenster.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QListWidget;

namespace kavozr {

class TAuftragspanel;
class TBerechnung_Frame;
class TKopfleiste;
class TMaschinenpanel;
class TServicefenster;
enum class ESeite;

// Exactly one argument, "-SERVICE" in any case.
bool IstServiceSchalter(const QStringList& argumente);

// What the window is started with; tests give their own folders.
struct TStartumgebung {
    TProgrammordner Ordner = TProgrammordner::Standard();
    QStringList Argumente; // without the program's name
    // Whether the desktop has a tray for the service's icon; unset: as the desktop says.
    std::optional<bool> Infobereich;
    // The machine dialog and the finished-length dialog; a test may replace them, and without
    // them the buttons that open them do nothing.
    std::function<void(TStammtabelle& q_maschinen, int zeile)> Maschinendialog =
        &TMaschine_DetForm::Maschinendialog;
    TFixlgruppenansicht::TFixlDialog FixlDialog = &TAuftrag_fixlaenge_detForm::FixlDialog;
    // The store dialog; a test may replace it.
    std::function<void(TDM& dm)> Lagerdialog = &TLagerfenster::Lagerdialog;
    // Opens a file in the desktop's program for it; false when none does.
    std::function<bool(const QUrl&)> Oeffner = &QDesktopServices::openUrl;
};

class TMainform : public TDienstfenster {
    Q_OBJECT

public:
    // Sets up the folders, opens the machine database (std::runtime_error when it cannot be
    // opened), restores the stored preferences, prepares a new order and, on the "-SERVICE"
    // switch, arms the service mode. Does not show the window.
    explicit TMainform(TStartumgebung umgebung = {});
    ~TMainform() override;

    // Shows the window unless the service keeps it behind its tray icon.
    void ZeigeBeimStart();

    // Validates the order and writes it into the job (EMeldung with the one message).
    void Initberechnung();
    void a_auftragsdatenExecute();
    // Throws what Initberechnung and the job preparation throw.
    void a_berechnungExecute() override;
    void a_HilfeExecute();

    // What the service needs of the window (TDienstfenster).
    TAuftragsberechnung& Ablauf() override { return Auftragsberechnung; }
    TDM* Datenbank() const override { return DM.get(); }
    TBerechnung_Frame& Berechnungsrahmen() const override { return *Fr_Ber; }
    void SetzeGrenzen(int32_t maxTime, int32_t maxIter) override;
    void ZeigeDienstansicht() override;
    void ProtokolliereDienst(const QString& text) override;
    void ZeigeAuftragsdaten() override;
    void ZeigeZurueckgesetzt() override;

    TProgrammordner Ordner;
    QString ini_filename;
    std::unique_ptr<TDM> DM;
    TAuftragsberechnung Auftragsberechnung; // the order, its job and its computation
    // The limits of the service's computations (seconds, improvement rounds; 0: none).
    int32_t FMaxTime = 0;
    int32_t FMaxIter = 0;
    std::unique_ptr<TServicefenster> Service; // while the service mode is armed

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* Auftragsseite();
    QWidget* Warteseite();
    QWidget* Berechnungsseite();
    void ZeigeSeite(ESeite seite);
    void FormClose();

    TKopfleiste* Kopf;
    QWidget* AP_Auftragsdaten;
    QWidget* AP_Bearbeitung;
    QWidget* p_Auftragdaten_warte;
    QListWidget* Dienstprotokoll;
    TMaschinenpanel* Maschinen;
    TAuftragspanel* Auftrag;
    TBerechnung_Frame* Fr_Ber;

    std::function<bool(const QUrl&)> Oeffner;
    bool FGezeigt = false;
    // The user asked to quit while the computation ran: the window closes at its end.
    bool FSchliessenNachLauf = false;
};

} // namespace kavozr
