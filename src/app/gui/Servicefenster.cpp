#include "app/gui/Servicefenster.h"

#include "app/gui/Mainform.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"
#include "base/Fehler.h"
#include "order/ui/Auftragspanel.h"
#include "results/ui/Berechnung_Frame.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

namespace kavozr {

TServicefenster::TServicefenster(TMainform& fenster)
    : Servicemodus(fenster, fenster.ini_filename), fenster(fenster) {
    Oeffnen = pm.addAction(Uebersetzt("&Öffnen"));
    Beenden = pm.addAction(Uebersetzt("&Beenden"));
    connect(Oeffnen, &QAction::triggered, this, [this] {
        this->fenster.show();
        this->fenster.raise();
        this->fenster.activateWindow();
    });
    connect(Beenden, &QAction::triggered, this, &TServicefenster::Beende);
}

TServicefenster::~TServicefenster() = default;

std::unique_ptr<TServicefenster> TServicefenster::Starte(TMainform& fenster, bool infobereich) {
    std::unique_ptr<TServicefenster> service(new TServicefenster(fenster));
    try {
        service->Servicemodus.LeseOrdner();
    } catch (const EMeldung& e) {
        fenster.FMaxTime = service->Servicemodus.FMaxTime;
        fenster.FMaxIter = service->Servicemodus.FMaxIter;
        Meldung(&fenster, QString::fromUtf8(e.what()));
        return nullptr;
    }
    // Ready before the cycle begins: a message about the input folder waits in its own event
    // loop, in which the first order may already be taken up.
    service->Ruste(infobereich);
    service->Servicemodus.Beginne();
    return service;
}

void TServicefenster::Ruste(bool infobereich) {
    TBerechnung_Frame* frame = fenster.Fr_Ber;
    // Queued: the frame fires both while its thread still waits in its notification, and
    // the cycle may only take the end of a run once the frame no longer counts it as running.
    connect(frame, &TBerechnung_Frame::NotifyError, &Servicemodus, &TServicemodus::ServiceError,
            Qt::QueuedConnection);
    connect(
        frame, &TBerechnung_Frame::NotifyFinished, &Servicemodus,
        [this] {
            if (!fenster.BerechnungLaeuft())
                Servicemodus.ServiceFinished();
        },
        Qt::QueuedConnection);
    // Queued, as Beendet may come from inside the window's own close; a window closed
    // already (its database let go) is not closed twice.
    connect(
        &Servicemodus, &TServicemodus::Beendet, &fenster,
        [this] {
            if (fenster.DM)
                fenster.close();
        },
        Qt::QueuedConnection);

    frame->SperreExpertenmodus();
    fenster.a_auftragsdaten->setVisible(false);
    fenster.a_berechnung->setVisible(false);
    fenster.a_beenden->setVisible(false);
    fenster.Auftrag->hide();
    fenster.p_Auftragdaten_warte->show();

    if (!infobereich)
        return;
    QIcon symbol = QApplication::windowIcon();
    if (symbol.isNull())
        symbol = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    Symbol = std::make_unique<QSystemTrayIcon>(symbol);
    Symbol->setToolTip(Uebersetzt("Kavo ZR Service"));
    Symbol->setContextMenu(&pm);
    Symbol->show();
}

void TServicefenster::Beende() {
    if (Servicemodus.Endet())
        return;
    fenster.ForceTaskBarClose = true;
    // Declining to stop the running computation leaves the service as it was.
    if (!fenster.close() && !Servicemodus.Endet())
        fenster.ForceTaskBarClose = false;
}

} // namespace kavozr
