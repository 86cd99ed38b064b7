/*
 * Drives the button that books the displayed plan into the store. The display's signals lead to
 * ZeigeZustand, which works out visibility and enabling afresh from the order's state. A click
 * builds the booking from the display, asks, hands it to Buche and keeps the booked plan in
 * FGebucht, which disables the button for that plan.
 */
#include "views/results/Buchungsknopf.h"

#include "results/Auftragsberechnung.h"
#include "results/Nichterfuellung.h"
#include "results/Planbuchung.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"

#include <QDate>

namespace kavozr {

TBuchungsknopf::TBuchungsknopf(TAuftragsberechnung& ablauf, QWidget* parent)
    : QToolButton(parent), ablauf(ablauf) {
    setObjectName(QStringLiteral("Btn_Buchen"));
    setText(Uebersetzt("Plan buchen"));
    setToolTip(Uebersetzt("Verbrauchte Stäbe aus dem Lager nehmen, Reste einlagern"));
    connect(this, &QToolButton::clicked, this, &TBuchungsknopf::Btn_BuchenClick);
    const TErgebnisanzeige& anzeige = ablauf.anzeige;
    connect(&anzeige, &TErgebnisanzeige::Neuberechnet, this, &TBuchungsknopf::ZeigeZustand);
    connect(&anzeige, &TErgebnisanzeige::PlanGezeigt, this, [this] {
        FGebucht.reset();
        ZeigeZustand();
    });
}

// Assigning Buche changes nothing on screen by itself; the button appears at the next call here.
void TBuchungsknopf::ZeigeZustand() {
    setVisible(static_cast<bool>(Buche));
    const TAuftrag* job = ablauf.Auftrag();
    const TErgebnisanzeige& anzeige = ablauf.anzeige;
    // The tests run left to right, so job and bdisplay are known to be set before they are
    // dereferenced. An empty FGebucht differs from every plan.
    setEnabled(job && job->bdisplay && FGebucht != anzeige.Plan() && !ablauf.Laeuft() &&
               job->bdisplay->tot_hl > 0 && !AuftragNichtErfuellt(*job) &&
               !StabPasstNicht(*job, anzeige.Plan(), anzeige.Zahlen()));
}

void TBuchungsknopf::Btn_BuchenClick() {
    if (!Buche)
        return;
    FuehreAktionAus(this, [this] {
        const TErgebnisanzeige& anzeige = ablauf.anzeige;
        const TLagerbuchung buchung =
            PlanbuchungDerAnzeige(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(),
                                  ablauf.Laeuft(), QDate::currentDate().toString(Qt::ISODate));
        const QString text = Buchungstext(buchung, ablauf.anzeige.Zahlen());
        if (Frage(this, Uebersetzt("Diesen Plan im Lager buchen?") + "\n\n" + text,
                  {{QMessageBox::Yes, Uebersetzt("Buchen")},
                   {QMessageBox::No, Uebersetzt("Abbrechen")}},
                  QMessageBox::No) != QMessageBox::Yes)
            return;
        // Buche comes before FGebucht is set: if it throws, the plan does not count as booked.
        Buche(buchung);
        FGebucht = ablauf.anzeige.Plan();
        ZeigeZustand();
        Meldung(this, Uebersetzt("Im Lager gebucht:") + "\n\n" + text);
    });
}

} // namespace kavozr
