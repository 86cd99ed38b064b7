#pragma once

// The checks a machine row and a store row pass before they are stored, wherever they come
// from: the forms, the command line, a booking. Each refuses with the first failing check's
// message (EMeldung). A column an older table lacks reads as NULL.

#include <QSqlRecord>

namespace kavozr {

void PruefeMaschine(const QSqlRecord& zeile);
void PruefeLagerzeile(const QSqlRecord& zeile);

} // namespace kavozr
