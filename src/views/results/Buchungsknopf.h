#pragma once

// "Plan buchen" of the result frame: the plan in the result grid booked into the store, after
// a question that lists what it takes and puts back.

#include "masterdata/Lagerdatensatz.h"
#include "results/Ergebnisplan.h"

#include <QToolButton>

#include <functional>
#include <optional>

namespace kavozr {

class TAuftragsberechnung;

class TBuchungsknopf : public QToolButton {
    Q_OBJECT

public:
    TBuchungsknopf(TAuftragsberechnung& ablauf, QWidget* parent = nullptr);

    // Books into the store (EMeldung when the store refuses); the button is hidden until it is
    // supplied.
    std::function<void(const TLagerbuchung&)> Buche;

    // Enabled while no computation runs and the displayed plan fulfils the order and has not
    // been booked yet. Follows the display by itself.
    void ZeigeZustand();
    void Btn_BuchenClick();

private:
    TAuftragsberechnung& ablauf;
    // The plan booked last while that plan is still displayed: an expert edit
    // makes another plan of it, and undoing the edit the booked one again. A plan shown anew
    // is never the booked one, even when it looks the same.
    std::optional<TErgebnisplan> FGebucht;
};

} // namespace kavozr
