// The machine database on any bytes: the file opened by the program's loader, the machine and
// store lists of the command line printed, a few store rows' stock looked up, and the first
// machine rows each taken as the saw of a sample order with miter cuts, which is assembled and
// prepared as for a computation (not computed).

#include "Eingabedatei.h"

#include "app/cli/Befehl.h"
#include "base/Fehler.h"
#include "masterdata/DM.h"
#include "results/Auftragsberechnung.h"

#include <QFile>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

// Rows of each table taken further than the lists, so that a large table cannot make one
// input run long.
constexpr int MaxZeilen = 8;

void NimmMaschinen(kavozr::TDM& dm) {
    kavozr::TAuftragsberechnung rechner;
    rechner.LadeDatei(QStringLiteral(KAVOZR_SOURCE_DIR "/data/Gelaender-Winkel.kza"));
    for (int zeile = 0; zeile < std::min(dm.q_maschinen.rowCount(), MaxZeilen); ++zeile) {
        dm.WaehleMaschine(zeile);
        try {
            rechner.Berechnung(dm.AktuelleMaschine(), 1, 1);
        } catch (const kavozr::EMeldung&) {
        }
    }
}

void NimmLager(kavozr::TDM& dm) {
    namespace spalte = kavozr::lagerspalte;
    const kavozr::TStammtabelle& q = dm.q_lager;
    for (int zeile = 0; zeile < std::min(q.rowCount(), MaxZeilen); ++zeile) {
        kavozr::TLagerprofil profil{q.Wert(zeile, spalte::PROFIL).toInt(), {}};
        for (std::size_t i = 0; i < profil.Abm.size(); ++i)
            profil.Abm[i] = q.Wert(zeile, kavozr::Abmessungsspalten[i]).toDouble();
        static_cast<void>(dm.Lager().Bestand(profil));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QString pfad = kavozr::fuzz::Dateipfad("kavozr.sdb");
    // A journal left by the input before would be rolled into this one.
    for (const char* rest : {"-journal", "-wal", "-shm"})
        QFile::remove(pfad + QLatin1String(rest));
    kavozr::fuzz::Eingabedatei(daten, groesse, "kavozr.sdb");
    std::ostringstream ausgabe;
    for (const char* tabelle : {"machine", "stock"})
        kavozr::cli::fuehreAus({tabelle, "list", "--db", pfad.toStdString()}, ausgabe, ausgabe);
    try {
        const std::unique_ptr<kavozr::TDM> dm = kavozr::OeffneDatenbank(pfad);
        NimmLager(*dm);
        NimmMaschinen(*dm);
    } catch (const std::exception&) {
    }
    return 0;
}
