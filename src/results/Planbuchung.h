#pragma once

// What a result books into the store: the bars its plan cuts, per stock length, and their
// remnants from the order's threshold "Reste zurück ins Lager ab" on.

#include "base/qt/Zahlenformat.h"
#include "engine/Auftrag.h"
#include "engine/Bearbeitung.h"
#include "masterdata/Lager.h"
#include "masterdata/Lagerdatensatz.h"
#include "results/Ergebnisplan.h"

#include <QString>

namespace kavozr {

// The booking of a plan of the job. A bar's remnant as the result display counts it back to
// stock: its pattern's remnant plus the clamping remnant; a remnant goes in when it is above 0
// and at least the threshold. datum: yyyy-MM-dd.
TLagerbuchung Planbuchung(const TAuftrag& a, const TBearbeitung& plan, const QString& datum);

// The booking of a job's result plan, expert edits included (job null: no job). Refused
// (EMeldung) while a computation runs, without a displayed plan, when a row does not fit its
// bar (StabPasstNicht), and when the plan does not fulfil the order or cuts no bar.
TLagerbuchung PlanbuchungDerAnzeige(const TAuftrag* job, const TErgebnisplan& plan,
                                    const TZahlenformat& zahlen, bool berechnungLaeuft,
                                    const QString& datum);

// What a booking takes and puts back, line by line, for the user.
QString Buchungstext(const TLagerbuchung& buchung, const TZahlenformat& zahlen);

} // namespace kavozr
