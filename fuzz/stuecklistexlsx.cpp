// The piece-list reader on a workbook built from any bytes. Bytes that start as a zip archive
// are the workbook as they are, so the archive's own structure is fuzzed; any other bytes are
// the parts of a workbook separated by NUL bytes (package relations, workbook, its relations,
// first sheet, shared strings), packed into an archive here, so that the XML reaches the
// reader past the archive's checksums.

#include "Eingabedatei.h"

#include "base/Fehler.h"
#include "order/Stuecklistendatei.h"
#include "order/XlsxTabelle.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>

#include <zip.h>

#include <cstdlib>
#include <iterator>

namespace {

const char* const Teile[] = {"_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                             "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"};

void Packe(const QByteArray& bytes, const QString& pfad) {
    // An archive without parts is not written at all: no file of an earlier input may stay.
    QFile::remove(pfad);
    int fehler = 0;
    zip_t* archiv =
        zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!archiv)
        std::abort();
    const QByteArrayList inhalte = bytes.split('\0');
    for (qsizetype i = 0; i < inhalte.size() && i < qsizetype(std::size(Teile)); ++i) {
        zip_source_t* quelle = zip_source_buffer(archiv, inhalte[i].constData(),
                                                 static_cast<zip_uint64_t>(inhalte[i].size()), 0);
        const zip_int64_t nr =
            quelle ? zip_file_add(archiv, Teile[i], quelle, ZIP_FL_ENC_UTF_8) : -1;
        if (nr < 0 ||
            zip_set_file_compression(archiv, static_cast<zip_uint64_t>(nr), ZIP_CM_STORE, 0) != 0)
            std::abort();
    }
    if (zip_close(archiv) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(daten),
                                                     static_cast<qsizetype>(groesse));
    QString pfad;
    if (kavozr::IstZipArchiv(bytes)) {
        pfad = kavozr::fuzz::Eingabedatei(daten, groesse, "stueckliste.xlsx");
    } else {
        pfad = kavozr::fuzz::Dateipfad("stueckliste.xlsx");
        Packe(bytes, pfad);
    }
    kavozr::TStuecklistenoptionen optionen;
    optionen.Winkel = groesse % 2 == 0;
    try {
        kavozr::LeseStuecklistendatei(pfad, optionen);
    } catch (const kavozr::EMeldung&) {
    }
    return 0;
}
