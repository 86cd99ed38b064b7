#pragma once

// What the service cycle needs of the program that hosts it: the order panel, the
// "Berechnung" action and the run with its result. Both hosts drive a TAuftragsberechnung:
// the window with its pages and message boxes, TServiceRechner without any window.
//
// The host reports the end of a run by calling the cycle's ServiceError (a computation error,
// before the end) and ServiceFinished (the run has stopped and the host no longer counts it as
// running), both on the cycle's thread.

#include <QString>

#include <cstdint>

namespace kavozr {

class TServiceHost {
public:
    virtual ~TServiceHost() = default;

    // Reads the order file into the order panel (AuftragLaden, with its exceptions).
    virtual void LadeAuftrag(const QString& datei) = 0;
    // The "Berechnung" action with the current machine and these limits; EMeldung when the
    // order is refused.
    virtual void Berechnung(int32_t maxTime, int32_t maxIter) = 0;
    // Starts the optimisation of the loaded plan and returns; the end is reported later.
    virtual void StarteBerechnung() = 0;
    // A computation runs (TAuftragsberechnung::Laeuft).
    virtual bool BerechnungLaeuft() const = 0;
    // Asks the running computation to stop; its end is reported as usual.
    virtual void StoppeBerechnung() = 0;

    virtual QString CheckCanSaveCSVMaschine() const = 0;
    // Throws EFehlschlag with the system's reason when the file cannot be written.
    virtual void SaveCSVMaschine(const QString& fn) = 0;
    virtual QString GetFehlerText() const = 0;
    // Books the displayed plan into the store as the computation vorgang of an order file
    // (TLager::Buche): false when an earlier booking of it stays. EMeldung when it is refused
    // (the store lacks bars), other exceptions when the database fails.
    virtual bool BuchePlan(const QString& vorgang) = 0;
    // The order of vorgang is answered: the store forgets its booking's name.
    virtual void VergissBuchung(const QString& vorgang) = 0;

    // resetAll, the job destroyed, back to the order panel.
    virtual void resetAll() = 0;

    // A message that the window shows in a message box.
    virtual void ZeigeMeldung(const QString& text) = 0;
    // A note for whoever looks after the service, never a message box: trouble with the
    // service's folders, which the next tick retries.
    virtual void Protokolliere(const QString& text) = 0;
};

} // namespace kavozr
