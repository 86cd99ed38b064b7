#include "views/service/Servicefenster.h"

#include "views/service/Dienstfenster.h"
#include "masterdata/DM.h"
#include "results/Auftragsberechnung.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"
#include "base/Fehler.h"
#include "order/Auftragsdatei.h"
#include "service/ServiceRechner.h"
#include "views/results/Berechnung_Frame.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

#include <iostream>

namespace kavozr {

TServicefenster::TServicefenster(TDienstfenster& fenster, const QString& einstellungen)
    : Servicemodus(*this, einstellungen), fenster(fenster) {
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

std::unique_ptr<TServicefenster> TServicefenster::Starte(TDienstfenster& fenster,
                                                         const QString& einstellungen,
                                                         bool infobereich) {
    std::unique_ptr<TServicefenster> service(new TServicefenster(fenster, einstellungen));
    try {
        service->Servicemodus.LeseOrdner();
    } catch (const EMeldung& e) {
        fenster.SetzeGrenzen(service->Servicemodus.FMaxTime, service->Servicemodus.FMaxIter);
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
    TBerechnung_Frame* frame = &fenster.Berechnungsrahmen();
    // Queued: the frame fires both while its thread still waits in its notification, and
    // the cycle may only take the end of a run once the frame no longer counts it as running.
    connect(frame, &TBerechnung_Frame::NotifyError, &Servicemodus, &TServicemodus::ServiceError,
            Qt::QueuedConnection);
    connect(
        frame, &TBerechnung_Frame::NotifyFinished, &Servicemodus,
        [this] {
            if (!BerechnungLaeuft())
                Servicemodus.ServiceFinished();
        },
        Qt::QueuedConnection);
    // Queued, as Beendet may come from inside the window's own close; a window closed
    // already (its database let go) is not closed twice.
    connect(
        &Servicemodus, &TServicemodus::Beendet, &fenster,
        [this] {
            if (fenster.Datenbank())
                fenster.close();
        },
        Qt::QueuedConnection);

    fenster.ZeigeDienstansicht();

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

bool TServicefenster::VersteckeStattSchliessen() {
    if (!Servicemodus.TaskBarMode || FEndgueltig)
        return false;
    // Without a tray icon nothing could bring a hidden window back: closing is final.
    if (!Symbol)
        FEndgueltig = true;
    return !FEndgueltig;
}

void TServicefenster::Beende() {
    if (Servicemodus.Endet())
        return;
    FEndgueltig = true;
    // Declining to stop the running computation leaves the service as it was.
    if (!fenster.close() && !Servicemodus.Endet())
        FEndgueltig = false;
}

TAuftragsberechnung& TServicefenster::ablauf() const {
    return fenster.Ablauf();
}

void TServicefenster::LadeAuftrag(const QString& datei) {
    AuftragLaden(ablauf().daten, datei);
    fenster.ZeigeAuftragsdaten();
}

void TServicefenster::Berechnung(int32_t maxTime, int32_t maxIter) {
    fenster.SetzeGrenzen(maxTime, maxIter);
    fenster.a_berechnungExecute();
}

void TServicefenster::StarteBerechnung() {
    ablauf().Optimiere();
}

bool TServicefenster::BerechnungLaeuft() const {
    return ablauf().Laeuft();
}

void TServicefenster::StoppeBerechnung() {
    ablauf().StoppeBerechnung();
}

QString TServicefenster::CheckCanSaveCSVMaschine() const {
    return ablauf().CheckCanSaveCSVMaschine();
}

void TServicefenster::SaveCSVMaschine(const QString& fn) {
    ablauf().SaveCSVMaschine(fn);
}

bool TServicefenster::BuchePlan(const QString& vorgang) {
    const bool gebucht = ablauf().BucheAlsVorgang(fenster.Datenbank()->Lager(), vorgang);
    fenster.Datenbank()->LadeLagerNeu();
    return gebucht;
}

void TServicefenster::VergissBuchung(const QString& vorgang) {
    fenster.Datenbank()->Lager().VergissVorgang(vorgang);
}

QString TServicefenster::GetFehlerText() const {
    return ablauf().GetFehlerText();
}

void TServicefenster::resetAll() {
    ablauf().resetAll();
    fenster.ZeigeZurueckgesetzt();
}

// Nobody may have to click for the service to go on: its messages go to the window's list and
// to stderr, never into a box.
void TServicefenster::ZeigeMeldung(const QString& text) {
    Protokolliere(text);
}

void TServicefenster::Protokolliere(const QString& text) {
    fenster.ProtokolliereDienst(text);
    SchreibeMeldung(std::cerr, text);
}

} // namespace kavozr
