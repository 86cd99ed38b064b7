#pragma once

// What the displayed result books into the store: the bars its grid rows cut, per stock
// length, and their remnants from the order's threshold "Reste zurück ins Lager ab" on.

#include "engine/Auftrag.h"
#include "engine/Bearbeitung.h"
#include "masterdata/Lager.h"
#include "masterdata/Lagerdatensatz.h"
#include "results/Ergebnisanzeige.h"

#include <QString>

namespace kavozr {

// The booking of a plan of the job. A bar's remnant as the result display counts it back to
// stock: its pattern's remnant plus the clamping remnant; a remnant goes in when it is above 0
// and at least the threshold. datum: yyyy-MM-dd.
TLagerbuchung Planbuchung(const TAuftrag& a, const TBearbeitung& plan, const QString& datum);

// The booking of the plan in the result grid. Refused (EMeldung) while a computation runs,
// without a plan, when a bar row does not fit its bar (StabPasstNicht), and when the plan does
// not fulfil the order or cuts no bar.
TLagerbuchung PlanbuchungDerAnzeige(const TErgebnisanzeige& anzeige, bool berechnungLaeuft,
                                    const QString& datum);

// Books the plan in the result grid into the store, dated today, and returns the booking;
// refusals as PlanbuchungDerAnzeige and TLager::Buche.
TLagerbuchung BucheAnzeige(TLager lager, const TErgebnisanzeige& anzeige, bool berechnungLaeuft);

// As BucheAnzeige, as the computation vorgang of an order file (TLager::Buche): false when an
// earlier booking of it stays.
bool BucheAnzeigeAlsVorgang(TLager lager, const TErgebnisanzeige& anzeige, bool berechnungLaeuft,
                            const QString& vorgang);

// What a booking takes and puts back, line by line, for the user.
QString Buchungstext(const TLagerbuchung& buchung, const TZahlenformat& zahlen);

} // namespace kavozr
