// The piece-list reader on any bytes as a CSV file: text decoding, the separator and decimal
// mark found or given, the header and every row's checks. The input's size picks the options,
// so that the bytes stay a file as a user would choose it.

#include "Eingabedatei.h"

#include "base/Fehler.h"
#include "order/Stuecklistendatei.h"

#include <QChar>

#include <array>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    static const std::array<std::optional<QChar>, 4> feldtrenner = {std::nullopt, u';', u',',
                                                                    u'\t'};
    static const std::array<std::optional<QChar>, 3> dezimaltrenner = {std::nullopt, u',', u'.'};
    kavozr::TStuecklistenoptionen optionen;
    optionen.Feldtrenner = feldtrenner[groesse % 4];
    optionen.Dezimaltrenner = dezimaltrenner[groesse / 4 % 3];
    optionen.Winkel = groesse / 12 % 2 == 0;
    try {
        kavozr::LeseStuecklistendatei(kavozr::fuzz::Eingabedatei(daten, groesse, "stueckliste.csv"),
                                      optionen);
    } catch (const kavozr::EMeldung&) {
    }
    return 0;
}
