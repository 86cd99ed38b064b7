#pragma once

// The unattended service's settings: section "Service" of the per-user settings file.

#include <QString>

namespace kavozr {

struct TServiceEinstellungen {
    QString InputDir;  // folder watched for order files
    QString OutputDir; // folder for result and error files
    int MaxTime = 0;   // seconds per computation, 0: none
    int MaxIterations = 0;
    QString Machine; // kept, but selects no machine
    bool Buchen = false; // a fulfilled plan is booked into the store

    // Read afresh from the file on every call, so edits apply to the next order. A missing
    // file or key gives the defaults; a number that is no whole number gives 0.
    static TServiceEinstellungen Lese(const QString& ini_filename);
};

} // namespace kavozr
