#include "results/Berechnungsthread.h"

#include "engine/Berechnungslauf.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace kavozr {

TBerechnungsthread::TBerechnungsthread(TAuftrag& auftrag, int maxtiefe,
                                       std::unique_ptr<TPlanstufe> vorstufe)
    : fAuftrag(auftrag), maxtiefe(maxtiefe), fVorstufe(std::move(vorstufe)) {
    // Qt names the system thread after the object, which debuggers show.
    setObjectName(QStringLiteral("Berechnung"));
}

TBerechnungsthread::~TBerechnungsthread() {
    wait();
}

void TBerechnungsthread::Verbinde(QObject* empfaenger, TAufruf Started, TAufruf DisplayBewertung,
                                  TAufruf DisplayFehler, TAufruf Stopped) {
    // Blocking: the run waits until the receiver has handled each notification.
    constexpr auto art = Qt::BlockingQueuedConnection;
    connect(this, &TBerechnungsthread::Sync_Started, empfaenger, std::move(Started), art);
    connect(this, &TBerechnungsthread::Sync_DisplayBewertung, empfaenger,
            std::move(DisplayBewertung), art);
    connect(this, &TBerechnungsthread::Sync_DisplayFehler, empfaenger, std::move(DisplayFehler),
            art);
    connect(this, &TBerechnungsthread::Sync_Stopped, empfaenger, std::move(Stopped), art);
}

void TBerechnungsthread::Trenne(QObject* empfaenger) {
    disconnect(this, nullptr, empfaenger, nullptr);
    // A notification posted before the disconnect is dropped; dropping it releases the
    // waiting run.
    QCoreApplication::removePostedEvents(empfaenger, QEvent::MetaCall);
}

void TBerechnungsthread::run() {
    TBerechnungslauf lauf(fAuftrag, maxtiefe,
                          {[this] { emit Sync_Started(); },
                           [this] { emit Sync_DisplayBewertung(); },
                           [this] { emit Sync_DisplayFehler(); },
                           [this] { emit Sync_Stopped(); }},
                          fVorstufe.get());
    lauf.Execute();
}

} // namespace kavozr
