#pragma once

// The one way files are written whole: order files, the service's answers, the machine CSV,
// the command line's plans and workbooks.

#include <QByteArray>
#include <QString>

#include <optional>

namespace kavozr {

// Replaces the file with `inhalt` in one step, so that a crash never leaves half of it. A
// write that fails, also the last buffered one that QSaveFile's commit alone does not check
// (a full disk), leaves the old file as it was. Returns the system's reason of a failure,
// nothing on success.
std::optional<QString> SpeichereDatei(const QString& pfad, const QByteArray& inhalt);

} // namespace kavozr
