#pragma once

// The unattended service without a window, as `kavozr-cli service` and a `kavozr -SERVICE`
// without a display run it.

#include <QString>

#include <iosfwd>

namespace kavozr {

// Answers the order files of the service folders named in the settings file ini with the
// machine current in the database db and the depth the window stored, until SIGINT or
// SIGTERM; a computation running then is stopped and its order stays in the work folder for
// the next start. Messages go to the stream behind a time stamp. Needs a QCoreApplication;
// returns the exit code: 0 after a signal, 1 when the service cannot start.
int FuehreServiceAus(const QString& ini, const QString& db, std::ostream& meldungen);

} // namespace kavozr
