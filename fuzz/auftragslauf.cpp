// An order file from end to end as the service takes it: read, assembled against a saw,
// prepared, computed shortly (at most one second and one improved plan, the classic search or
// the combined one by the input's size) and written as the machine CSV.

#include "Eingabedatei.h"
#include "../tests/service/Saege.h"

#include "base/Fehler.h"
#include "results/Auftragsberechnung.h"
#include "results/Optimierungsart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    kavozr::TAuftragsberechnung rechner;
    rechner.Optimierung =
        groesse % 2 ? kavozr::Optimierungsart::Kombiniert : kavozr::Optimierungsart::Klassisch;
    try {
        rechner.LadeDatei(kavozr::fuzz::Eingabedatei(daten, groesse, "auftrag.kza"));
        rechner.Berechnung(kavozr::test::Saege(), 1, 1);
        rechner.StarteBerechnung(0);
        if (rechner.CheckCanSaveCSVMaschine().isEmpty())
            rechner.SaveCSVMaschine(kavozr::fuzz::Dateipfad("auftrag.csv"));
    } catch (const kavozr::EMeldung&) {
    }
    return 0;
}
