#pragma once

// What the service needs of the window it runs in: the order with its computation, the
// machine database, the pages it switches and the limits of the next run. The main window
// implements it, so that the service's view never reaches up to the window that arms it.

#include <QMainWindow>

#include <cstdint>

namespace kavozr {

class TAuftragsberechnung;
class TBerechnung_Frame;
class TDM;

class TDienstfenster : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    // The order, its job and its computation.
    virtual TAuftragsberechnung& Ablauf() = 0;
    // The machine database; null once the window has let it go on closing.
    virtual TDM* Datenbank() const = 0;
    virtual TBerechnung_Frame& Berechnungsrahmen() const = 0;
    // The limits of the service's computations (seconds, improvement rounds; 0: none).
    virtual void SetzeGrenzen(int32_t maxTime, int32_t maxIter) = 0;
    // The window's "Berechnung" action.
    virtual void a_berechnungExecute() = 0;

    // The service's look: no order entry, no expert mode, only "Hilfe" in the toolbar.
    virtual void ZeigeDienstansicht() = 0;
    // A note of the service, with the time, in the list below "Warte auf Auftragsdaten".
    virtual void ProtokolliereDienst(const QString& text) = 0;
    // The order page follows order data changed from outside it (a file the service loaded).
    virtual void ZeigeAuftragsdaten() = 0;
    // After the order was reset: both pages show it, the order page in front.
    virtual void ZeigeZurueckgesetzt() = 0;
};

} // namespace kavozr
