#pragma once

// The computation thread: one run of the engine over a job on a thread of its own, named
// "Berechnung". Its four notifications are delivered to a receiver on the receiver's thread
// while the computation waits for them to return, so the receiver may read the job's best
// plan without a lock.

#include "engine/Auftrag.h"
#include "engine/Planstufe.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace kavozr {

class TBerechnungsthread : public QThread {
    Q_OBJECT

public:
    using TAufruf = std::function<void()>;

    // maxtiefe: the computation depth, read once when the run is set up; vorstufe: the stage
    // the run starts with, null for the classic search alone.
    TBerechnungsthread(TAuftrag& auftrag, int maxtiefe,
                       std::unique_ptr<TPlanstufe> vorstufe = nullptr);
    ~TBerechnungsthread() override;

    // The notifications run on the empfaenger's thread, which must not be this one; they stop
    // arriving once empfaenger is gone or Trenne was called.
    void Verbinde(QObject* empfaenger, TAufruf Started, TAufruf DisplayBewertung,
                  TAufruf DisplayFehler, TAufruf Stopped);
    // Drops the notifications for empfaenger, also one already waiting to be delivered, so
    // that the receiver's thread can wait for the run to end.
    void Trenne(QObject* empfaenger);

    TAuftrag& fAuftrag;

signals:
    void Sync_Started();
    void Sync_DisplayBewertung();
    void Sync_DisplayFehler();
    void Sync_Stopped();

protected:
    void run() override;

private:
    const int maxtiefe;
    const std::unique_ptr<TPlanstufe> fVorstufe;
};

} // namespace kavozr
