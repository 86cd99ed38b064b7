#pragma once

// The window's side of the unattended service: the cycle with the window's order page, its
// "Berechnung" and its result frame as host, the tray icon with its menu and the window's look
// while it serves.

#include "service/ServiceHost.h"
#include "service/Servicemodus.h"

#include <QMenu>
#include <QObject>

#include <memory>

class QAction;
class QSystemTrayIcon;

namespace kavozr {

class TAuftragsberechnung;
class TDienstfenster;

class TServicefenster : public QObject, public TServiceHost {
    Q_OBJECT

public:
    // Arms the service from the window's settings file einstellungen. When a folder is missing there, its
    // message is shown and nullptr returned: the window starts as usual, keeping the limits
    // read. With a tray the window waits hidden behind the tray icon; without one it is the
    // only handle of the service, and closing it ends the service. An input folder that does
    // not exist leaves the tray icon and the timer, but closing the window ends the service.
    static std::unique_ptr<TServicefenster> Starte(TDienstfenster& fenster,
                                                  const QString& einstellungen, bool infobereich);
    ~TServicefenster() override;

    // "&Beenden": closes the window for good, which asks first while a computation runs.
    // Closing it ends the service; a stopped computation's order stays in the work folder.
    void Beende();
    // Whether closing the window only hides it: in taskbar mode, while the tray icon can bring
    // it back and nothing has asked to close it for good.
    bool VersteckeStattSchliessen();
    bool SchliesstEndgueltig() const { return FEndgueltig; }

    void LadeAuftrag(const QString& datei) override;
    void Berechnung(int32_t maxTime, int32_t maxIter) override;
    void StarteBerechnung() override;
    bool BerechnungLaeuft() const override;
    void StoppeBerechnung() override;
    QString CheckCanSaveCSVMaschine() const override;
    void SaveCSVMaschine(const QString& fn) override;
    QString GetFehlerText() const override;
    bool BuchePlan(const QString& vorgang) override;
    void VergissBuchung(const QString& vorgang) override;
    void resetAll() override;
    void ZeigeMeldung(const QString& text) override;
    void Protokolliere(const QString& text) override;

    TServicemodus Servicemodus;
    QMenu pm;
    QAction* Oeffnen;
    QAction* Beenden;
    std::unique_ptr<QSystemTrayIcon> Symbol; // only where the desktop has a tray

private:
    TServicefenster(TDienstfenster& fenster, const QString& einstellungen);
    void Ruste(bool infobereich);
    TAuftragsberechnung& ablauf() const;

    TDienstfenster& fenster;
    bool FEndgueltig = false;
};

} // namespace kavozr
