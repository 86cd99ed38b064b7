#pragma once

// The service's host without a window. Each order gets a TAuftragsberechnung of its own, so
// nothing of one order outlives it. The optimisation runs on the computation thread: the
// owner's event loop goes on meanwhile (folder events, timer ticks that the cycle turns away,
// a stop request, the run's notifications), and the run's end comes back as NotifyError and
// NotifyFinished on the owner's thread. Messages that the window would show in a box, and the
// service's notes, go to a stream, each line behind a time stamp.

#include "masterdata/Maschinendatensatz.h"
#include "masterdata/Programmordner.h"
#include "service/ServiceHost.h"

#include <QObject>

#include <iosfwd>
#include <memory>

namespace kavozr {

class TAuftragsberechnung;

// One line for whoever looks after the service: time stamp, blank, text (CR LF made LF).
void SchreibeMeldung(std::ostream& strom, const QString& text);

class TServiceRechner : public QObject, public TServiceHost {
    Q_OBJECT

public:
    TServiceRechner(TMaschinendatensatz maschine, std::ostream& meldungen,
                    QObject* owner = nullptr);
    // Stops a running computation and waits for it.
    ~TServiceRechner() override;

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

    // The machine of every order: the current row when the service started.
    const TMaschinendatensatz maschine;
    // Item of the depth box for every run (0 "S", 1 "M", 2 "L").
    int Rechentiefe = 1;
    // The database whose store BuchePlan books into.
    QString Datenbank = TProgrammordner::DesFensters().Datenbankdatei();

    // The order taken up last; null before the first and after resetAll.
    TAuftragsberechnung* Rechner() const { return rechner.get(); }

signals:
    void NotifyError();
    void NotifyFinished();

private:
    void laufBeendet();

    std::ostream& meldungen;
    std::unique_ptr<TAuftragsberechnung> rechner;
};

} // namespace kavozr
