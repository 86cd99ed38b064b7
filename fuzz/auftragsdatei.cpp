// The order-file reader on any bytes: a refusal is fine, undefined behaviour, a crash, a hang
// or a huge allocation is not.

#include "Eingabedatei.h"

#include "base/Fehler.h"
#include "order/Auftragsdatei.h"
#include "order/Auftragsdaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    kavozr::TAuftragsdaten auftrag;
    try {
        kavozr::AuftragLaden(auftrag, kavozr::fuzz::Eingabedatei(daten, groesse, "auftrag.kza"));
    } catch (const kavozr::EMeldung&) {
    }
    return 0;
}
