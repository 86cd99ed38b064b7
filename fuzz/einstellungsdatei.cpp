// The settings-file reader on any bytes, with the typed keys read from what it found.

#include "Eingabedatei.h"

#include "base/qt/Einstellungsdatei.h"
#include "results/Einstellungen.h"

#include <QStringLiteral>

// The same file is looked at in two ways, through one section with a plain key and as a whole
// through typed keys, and the values are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QString pfad = kavozr::fuzz::Eingabedatei(daten, groesse, "kavozr.ini");
    const kavozr::TEinstellungsabschnitt service(pfad, QStringLiteral("Service"));
    static_cast<void>(service.Wert(QStringLiteral("InputDir")));
    // No exception is caught here, so one leaving a reader stops the fuzzer as a finding.
    const kavozr::TEinstellungsdatei datei(pfad);
    namespace e = kavozr::einstellung;
    static_cast<void>(e::MaxTime.Lies(datei) + e::MaxIterations.Lies(datei));
    static_cast<void>(e::OutputDir.Lies(datei).size() + e::Optimierung.Lies(datei).size() +
                      e::MaschinenexportImFenster.Lies(datei));
    return 0;
}
