#pragma once

// One order computed from end to end without a window: the order file read into the order
// panel's model, "Berechnung" (validation, job, preparation, display), the optimisation of
// the loaded plan on the caller's thread, and the machine CSV of the displayed result. The
// command line and the unattended service use it; the window runs the same models itself.

#include "engine/Auftrag.h"
#include "engine/Berechnungslauf.h"
#include "masterdata/Maschinendatensatz.h"
#include "order/Auftragsdaten.h"
#include "results/Ergebnisanzeige.h"
#include "results/Laufsteuerung.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

namespace kavozr {

class TAuftragsberechnung {
public:
    explicit TAuftragsberechnung(const QLocale& locale = QLocale::system());

    // Reads the order file into the model and drops stock rows without count. Returns the
    // error text of a file whose unit is not "mm" (model untouched), empty otherwise. Throws
    // EMeldung for a file that is no order and std::runtime_error for an unreadable file, one
    // that ends early or holds a count that is no whole number.
    QString LadeDatei(const QString& pfad);

    // "Berechnung": validates the order against the machine (EMeldung with the one message),
    // builds the job, prepares its engine arrays and shows its empty plan.
    void Berechnung(const TMaschinendatensatz& maschine, int32_t maxTime, int32_t maxIter);

    // "Optimieren" on the caller's thread: the plan shown in the grid is improved in the quick
    // and the full pass; every new best plan is shown at once. depthIndex: item of the depth
    // box (0 "S", 1 "M", 2 "L"). neuerBesterPlan, when set, is called after each one is shown.
    void StarteBerechnung(int depthIndex, const std::function<void()>& neuerBesterPlan = {});
    // The two halves of StarteBerechnung, for a run on another thread: the preparation on the
    // owner's thread (so a stop requested after it is not undone), then the run itself, during
    // which nothing but the job's b_Terminated may be touched from elsewhere.
    void BereiteBerechnungVor(int depthIndex);
    void Rechne(const std::function<void()>& neuerBesterPlan = {});

    // Empty when the CSV may be written, else the refusal.
    QString CheckCanSaveCSVMaschine() const;
    void SaveCSVMaschine(const QString& pfad);
    // Error text of the last computation, empty when it succeeded.
    QString GetFehlerText() const;

    // Whole run and from its start to the last new best plan, in seconds.
    double Sekunden = 0;
    double SekundenZumBesten = 0;

    TAuftragsdaten daten;
    std::unique_ptr<TAuftrag> a;
    TLaufsteuerung lauf;
    TErgebnisanzeige anzeige;
};

} // namespace kavozr
