// The solve-job reader on any bytes, and a short run on each job it accepts: at most one
// second and one improved plan, the classic search or the combined one by the input's size.

#include "app/cli/SolveJson.h"
#include "base/Fehler.h"
#include "engine/Auftrag.h"
#include "engine/Bearbeitung.h"
#include "engine/Berechnungslauf.h"
#include "results/Optimierungsart.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QJsonDocument dokument = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten),
                                static_cast<qsizetype>(groesse)));
    if (!dokument.isObject())
        return 0;
    kavozr::TAuftrag job;
    try {
        const kavozr::TLaufoptionen optionen = kavozr::cli::LeseSolveAuftrag(dokument.object(), job);
        job.ber_maxopttime = 1;
        job.ber_maxoptiter = 1;
        job.bakt = std::make_unique<kavozr::TBearbeitung>(&job);
        job.b_istneustart = true;
        const auto vorstufe = kavozr::Vorstufe(groesse % 2 ? kavozr::Optimierungsart::Kombiniert
                                                           : kavozr::Optimierungsart::Klassisch);
        kavozr::TBerechnungslauf lauf(job, kavozr::Kombinationstiefe(optionen.Tiefe), {},
                                      vorstufe.get());
        lauf.Execute();
    } catch (const kavozr::EMeldung&) {
    }
    return 0;
}
