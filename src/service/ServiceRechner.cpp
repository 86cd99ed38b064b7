/*
 * Carries out the service cycle's calls on one computation object per order, which LadeAuftrag
 * creates and resetAll destroys. Starting, saving and booking dereference it unchecked and so need
 * a loaded order; the running, stop and error-text calls also work without one. Store calls open
 * the database anew each time.
 */
#include "service/ServiceRechner.h"

#include "order/Auftragsdatei.h"
#include "masterdata/DM.h"
#include "results/Auftragsberechnung.h"

#include <QDateTime>

#include <functional>
#include <ostream>
#include <utility>

namespace kavozr {

TServiceRechner::TServiceRechner(TMaschinendatensatz maschine, std::ostream& meldungen,
                                 QObject* owner)
    : QObject(owner), maschine(std::move(maschine)), meldungen(meldungen) {}

// Defined here because deleting through the unique_ptr needs the complete TAuftragsberechnung,
// which the header only forward-declares.
TServiceRechner::~TServiceRechner() = default;

void TServiceRechner::LadeAuftrag(const QString& datei) {
    // Replaces any earlier computation; if AuftragLaden throws, the new object stays until
    // resetAll.
    rechner = std::make_unique<TAuftragsberechnung>();
    // Queued: the run still waits in its stopped notification, and the cycle may drop the
    // order at once.
    connect(rechner.get(), &TAuftragsberechnung::Beendet, this, &TServiceRechner::laufBeendet,
            Qt::QueuedConnection);
    AuftragLaden(rechner->daten, datei);
}

void TServiceRechner::Berechnung(int32_t maxTime, int32_t maxIter) {
    rechner->Berechnung(maschine, maxTime, maxIter);
}

void TServiceRechner::StarteBerechnung() {
    rechner->SetzeRechentiefe(Rechentiefe);
    rechner->Optimiere();
}

bool TServiceRechner::BerechnungLaeuft() const {
    return rechner && rechner->Laeuft();
}

// NotifyError must go first: ServiceFinished decides by the flag that ServiceError sets, and it
// may reset this computation or load the next order.
void TServiceRechner::laufBeendet() {
    if (!GetFehlerText().isEmpty())
        emit NotifyError();
    emit NotifyFinished();
}

void TServiceRechner::StoppeBerechnung() {
    if (rechner)
        rechner->StoppeBerechnung();
}

QString TServiceRechner::CheckCanSaveCSVMaschine() const {
    return rechner->CheckCanSaveCSVMaschine();
}

void TServiceRechner::SaveCSVMaschine(const QString& fn) {
    rechner->SaveCSVMaschine(fn);
}

namespace {

// The store of the database file, opened for one call.
void MitLager(const QString& datenbank, const std::function<void(TLager)>& tue) {
    // The temporary from OeffneDatenbank lives until this statement ends, so tue must not keep the
    // store for later use.
    tue(OeffneDatenbank(datenbank)->Lager());
}

} // namespace

bool TServiceRechner::BuchePlan(const QString& vorgang) {
    bool gebucht = false;
    MitLager(Datenbank, [&](TLager lager) { gebucht = rechner->BucheAlsVorgang(lager, vorgang); });
    return gebucht;
}

void TServiceRechner::VergissBuchung(const QString& vorgang) {
    MitLager(Datenbank, [&](TLager lager) { lager.VergissVorgang(vorgang); });
}

QString TServiceRechner::GetFehlerText() const {
    return rechner ? rechner->GetFehlerText() : QString();
}

void TServiceRechner::resetAll() {
    rechner.reset();
}

void TServiceRechner::ZeigeMeldung(const QString& text) {
    Protokolliere(text);
}

void TServiceRechner::Protokolliere(const QString& text) {
    SchreibeMeldung(meldungen, text);
}

void SchreibeMeldung(std::ostream& strom, const QString& text) {
    QString zeile =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + text;
    // Remaining line feeds are kept, so "a\r\nb" gives a stamped line "a" and then "b" without a
    // stamp.
    zeile.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    strom << zeile.toStdString() << std::endl;
}

} // namespace kavozr
