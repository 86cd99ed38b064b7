#pragma once

// The order as the user edited it, compared and put back: for undo, and for the question
// whether changes would be lost.

#include "order/Auftragsdaten.h"

#include <QStringList>

namespace kavozr {

// The order file's text after the tidying that leaving the grids and "Berechnung" do, so
// that an order differs from its file only by what the user changed.
QStringList Auftragstext(const TAuftragsdaten& daten);

// Whether two orders show the same: fields, profile block, grids and groups.
bool GleicherAuftrag(const TAuftragsdaten& a, const TAuftragsdaten& b);

// Puts an earlier state of the order back; it counts as an edit of the order.
void SetzeAuftrag(TAuftragsdaten& daten, const TAuftragsdaten& stand);

} // namespace kavozr
