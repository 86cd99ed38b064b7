// The collision module's data-file reader on any bytes.

#include "Eingabedatei.h"

#include "geometry/KollisionsDatendatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QString pfad = kavozr::fuzz::Eingabedatei(daten, groesse, "Dll_CollisionFcns.dat");
    static_cast<void>(kavozr::LeseKollisionsDatendatei(pfad.toStdString()));
    return 0;
}
