#include "masterdata/DM.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "geometry/CollisionFuncs.h"
#include "geometry/Profilcodes.h"
#include "masterdata/Feldtext.h"
#include "masterdata/Stammdatentext.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace kavozr {

namespace {

namespace spalte = maschinenspalte;

struct TSpaltendefinition {
    const char* name;
    const char* typ;
};

// The columns in the table's order.
constexpr TSpaltendefinition Maschinenspalten[] = {
    {spalte::NR, "INTEGER PRIMARY KEY"}, {spalte::BEZ, "VARCHAR(50)"},
    {spalte::SCHNITTKBREITE, "REAL"},    {spalte::RESTSPANNL, "REAL"},
    {spalte::GEHRUNG, "INTEGER"},        {spalte::ANSCHNITTLVORG, "REAL"},
    {spalte::GEHVONWINKEL, "INTEGER"},   {spalte::GEHBISWINKEL, "INTEGER"},
    {spalte::QUVETSNR, "VARCHAR(50)"},   {spalte::FIXWINKEL, "INTEGER"},
    {spalte::KOLLISIONSPROC, "INTEGER"}, {spalte::MAXCLAMPPOSITION, "INTEGER"},
};

QString MaschinentabelleAnlegen() {
    QStringList spalten;
    for (const auto& [name, typ] : Maschinenspalten)
        spalten << QLatin1String(name) + QLatin1Char(' ') + QLatin1String(typ);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(QLatin1String(Maschinentabelle), spalten.join(QStringLiteral(", ")));
}

QString NeueVerbindung() {
    static std::atomic<int> zaehler{0};
    return QStringLiteral("kavozr-dm-%1").arg(++zaehler);
}

// Milliseconds a statement waits for a lock another connection holds.
constexpr int Wartezeit = 30000;

[[noreturn]] void Datenbankfehler(const QSqlError& fehler) {
    throw std::runtime_error(fehler.text().toStdString());
}

} // namespace

TDM::TDM(QString DataBaseDir, QString dateiname)
    : DataBaseDir(std::move(DataBaseDir)), FDateiname(std::move(dateiname)),
      FVerbindung(NeueVerbindung()),
      q_maschinen(FVerbindung, QLatin1String(Maschinentabelle), QLatin1String(spalte::NR)),
      q_lager(FVerbindung, QLatin1String(Lagertabelle), QLatin1String(lagerspalte::NR)) {
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FVerbindung);
    q_maschinen.BeforePost = [this] { q_maschinenBeforePost(); };
    q_maschinen.OnNewRecord = [this] { q_maschinenNewRecord(); };
    q_maschinen.SetzeTextereignisse(
        spalte::KOLLISIONSPROC,
        [this](const QVariant& wert) { return q_maschinenKOLLISIONSPROCGetText(wert); },
        [this](const QString& text) { q_maschinenKOLLISIONSPROCSetText(text); });
    q_lager.BeforePost = [this] { q_lagerBeforePost(); };
    q_lager.OnNewRecord = [this] { q_lagerNewRecord(); };
}

TDM::~TDM() {
    q_lager.Close();
    q_maschinen.Close();
    QSqlDatabase::database(FVerbindung, false).close();
    QSqlDatabase::removeDatabase(FVerbindung);
}

QString TDM::Datenbankdatei() const {
    return DataBaseDir + QLatin1Char('/') + FDateiname;
}

void TDM::InitLagerDB() {
    QSqlDatabase FDB = QSqlDatabase::database(FVerbindung, false);
    if (!FDB.isOpen()) {
        std::error_code fehler;
        std::filesystem::create_directories(DataBaseDir.toStdString(), fehler);
        if (fehler)
            throw std::runtime_error(DataBaseDir.toStdString() + ": " + fehler.message());
        FDB.setDatabaseName(Datenbankdatei());
        // Another program booking into the store holds the file for a moment: wait for it.
        FDB.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Wartezeit));
        if (!FDB.open())
            Datenbankfehler(FDB.lastError());
        FDB.transaction();
        QSqlQuery q(FDB);
        for (const QString& anlegen : QStringList{MaschinentabelleAnlegen()} + TLager::TabellenAnlegen())
            if (!q.exec(anlegen)) {
                const QSqlError fehler = q.lastError();
                FDB.rollback();
                Datenbankfehler(fehler);
            }
        if (!FDB.commit())
            Datenbankfehler(FDB.lastError());
    }
    q_maschinen.Open();
    q_lager.Open();
}

void TDM::q_maschinenBeforePost() {
    // A column an older table lacks reads as NULL.
    const auto zahl = [this](const char* feld) {
        return static_cast<long double>(
            q_maschinen.FeldOderNULL(QString::fromLatin1(feld)).toDouble());
    };
    const auto name = [this](const char* feld) {
        return TextZulaessig(
            q_maschinen.FeldOderNULL(QString::fromLatin1(feld)).toString().toStdString(),
            MaxNamenZeichen);
    };
    const std::vector<std::string> abzugGrenze = {TZahlenformat().Kurz(MaxAbzug).toStdString()};
    if (q_maschinen.Feld(spalte::BEZ).toString().isEmpty())
        throw EMeldung(N_("Sie müssen eine Bezeichnung für die Maschine angeben."));
    if (!name(spalte::BEZ))
        throw EMeldung(N_("Die Bezeichnung darf höchstens %d Zeichen lang sein und keine "
                          "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten."),
                       {std::to_string(MaxNamenZeichen)});
    if (!name(spalte::QUVETSNR))
        throw EMeldung(N_("Die Seriennummer darf höchstens %d Zeichen lang sein und keine "
                          "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten."),
                       {std::to_string(MaxNamenZeichen)});
    // A negative deduction would lengthen the bar.
    if (!AbzugZulaessig(zahl(spalte::RESTSPANNL)))
        throw EMeldung(N_("Die Restspannlänge muss zwischen 0 und %s mm liegen."), abzugGrenze);
    if (!HatHoechstensZweiNachkommastellen(zahl(spalte::RESTSPANNL)))
        throw EMeldung(N_("Die Restspannlänge darf nur zwei Nachkommastellen umfassen."));
    if (!AbzugZulaessig(zahl(spalte::SCHNITTKBREITE)))
        throw EMeldung(N_("Die Schnittkanalbreite muss zwischen 0 und %s mm liegen."), abzugGrenze);
    if (!HatHoechstensZweiNachkommastellen(zahl(spalte::SCHNITTKBREITE)))
        throw EMeldung(N_("Die Schnittkanalbreite darf nur zwei Nachkommastellen umfassen."));
    if (!WinkelZulaessig(zahl(spalte::GEHVONWINKEL)))
        throw EMeldung(N_("Der Winkel \"Gehrungsschnitt von\" muss größer als -90° und kleiner "
                          "als 90° sein."));
    if (!WinkelZulaessig(zahl(spalte::GEHBISWINKEL)))
        throw EMeldung(N_("Der Winkel \"Gehrungsschnitt bis\" muss größer als -90° und kleiner "
                          "als 90° sein."));
    if (zahl(spalte::GEHVONWINKEL) > zahl(spalte::GEHBISWINKEL))
        throw EMeldung(N_("Die Winkel \"Gehrungsschnitt von\" muss kleiner sein als der Winkel "
                          "\"Gehrungsschnitt bis\"."));
}

void TDM::q_maschinenNewRecord() {
    q_maschinen.SetzeFeld(spalte::GEHVONWINKEL, 0);
    q_maschinen.SetzeFeld(spalte::GEHBISWINKEL, 0);
    q_maschinen.SetzeFeld(spalte::FIXWINKEL, 0);
}

QString TDM::q_maschinenKOLLISIONSPROCGetText(const QVariant& wert) const {
    if (wert.isNull())
        return {};
    const int nummer = wert.toInt();
    if (const TColMaschineData* maschine = GetCollisionFuncs().GetMaschineFromNumber(nummer))
        return QString::fromStdString(maschine->MaschineName);
    return QLatin1Char('#') + QString::number(nummer);
}

void TDM::q_maschinenKOLLISIONSPROCSetText(const QString& text) {
    QVariant wert;
    if (text.startsWith(QLatin1Char('#')))
        wert = GanzzahlAusFeldtext(text.mid(1));
    else if (const TColMaschineData* maschine =
                 text.isEmpty() ? nullptr
                                : GetCollisionFuncs().GetMaschineFromName(text.toStdString()))
        wert = maschine->CFuncNumber;
    q_maschinen.SetzeFeld(spalte::KOLLISIONSPROC, wert);
}

void TDM::q_lagerBeforePost() {
    const auto zahl = [this](const char* feld) {
        return static_cast<long double>(q_lager.Feld(QString::fromLatin1(feld)).toDouble());
    };
    const TZahlenformat format;
    const int profil = q_lager.Feld(lagerspalte::PROFIL).toInt();
    if (profil < 1 || profil > AnzahlProfile)
        throw EMeldung(N_("Sie müssen ein Profil angeben."));
    for (std::size_t i = 0; i < Abmessungsspalten.size(); ++i) {
        const long double abm = zahl(Abmessungsspalten[i]);
        if (abm < 0 || !BetragHoechstens(abm, MaxLaenge))
            throw EMeldung(N_("Die Abmessung %d muss zwischen 0 und %s mm liegen."),
                           {std::to_string(i + 1), format.Kurz(MaxLaenge).toStdString()});
        if (!HatHoechstensZweiNachkommastellen(abm))
            throw EMeldung(N_("Die Abmessung %d darf nur zwei Nachkommastellen umfassen."),
                           {std::to_string(i + 1)});
    }
    const long double laenge = zahl(lagerspalte::LAENGE);
    if (laenge <= 0 || !BetragHoechstens(laenge, MaxLaenge))
        throw EMeldung(N_("Die Länge muss größer als 0 und höchstens %s mm sein."),
                       {format.Kurz(MaxLaenge).toStdString()});
    if (!HatHoechstensZweiNachkommastellen(laenge))
        throw EMeldung(N_("Die Länge darf nur zwei Nachkommastellen umfassen."));
    const long double anzahl = zahl(lagerspalte::ANZAHL);
    if (!AnzahlImBereich(anzahl) || anzahl != std::trunc(anzahl))
        throw EMeldung(N_("Die Anzahl muss eine ganze Zahl von 0 bis %d sein."),
                       {std::to_string(MaxAnzahl)});
    if (!TextZulaessig(q_lager.Feld(lagerspalte::AUFTRAG).toString().toStdString(),
                       MaxNamenZeichen))
        throw EMeldung(N_("Der Auftrag darf höchstens %d Zeichen lang sein und keine "
                          "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten."),
                       {std::to_string(MaxNamenZeichen)});
    // The date written back as it was read: the reader alone takes trailing characters.
    const QString datum = q_lager.Feld(lagerspalte::DATUM).toString();
    if (!datum.isEmpty() && QDate::fromString(datum, Qt::ISODate).toString(Qt::ISODate) != datum)
        throw EMeldung(N_("Das Datum muss leer sein oder die Form JJJJ-MM-TT haben."));
}

void TDM::LadeLagerNeu() {
    q_lager.Close();
    q_lager.Open();
}

void TDM::q_lagerNewRecord() {
    for (const char* abm : Abmessungsspalten)
        q_lager.SetzeFeld(abm, 0.0);
    q_lager.SetzeFeld(lagerspalte::ANZAHL, 0);
    q_lager.SetzeFeld(lagerspalte::REST, 0);
}

TMaschinendatensatz TDM::AktuelleMaschine() const {
    TMaschinendatensatz m;
    if (q_maschinen.RecNo() < 0)
        return m;
    const auto wert = [this](const char* feld) {
        return q_maschinen.FeldOderNULL(QString::fromLatin1(feld));
    };
    const auto zahl = [&](const char* feld) -> std::optional<long double> {
        const QVariant v = wert(feld);
        return v.isNull() ? std::nullopt : std::optional<long double>(v.toDouble());
    };
    const auto ganzzahl = [&](const char* feld) -> std::optional<int32_t> {
        const QVariant v = wert(feld);
        return v.isNull() ? std::nullopt : std::optional<int32_t>(v.toInt());
    };
    m.NR = wert(spalte::NR).toInt();
    m.BEZ = SteuerzeichenAlsLeerzeichen(wert(spalte::BEZ).toString()).toStdString();
    m.SCHNITTKBREITE = zahl(spalte::SCHNITTKBREITE);
    m.RESTSPANNL = zahl(spalte::RESTSPANNL);
    m.GEHRUNG = ganzzahl(spalte::GEHRUNG);
    m.ANSCHNITTLVORG = zahl(spalte::ANSCHNITTLVORG);
    m.GEHVONWINKEL = ganzzahl(spalte::GEHVONWINKEL);
    m.GEHBISWINKEL = ganzzahl(spalte::GEHBISWINKEL);
    m.QUVETSNR = wert(spalte::QUVETSNR).toString().toStdString();
    m.FIXWINKEL = ganzzahl(spalte::FIXWINKEL);
    m.KOLLISIONSPROC = ganzzahl(spalte::KOLLISIONSPROC);
    m.MAXCLAMPPOSITION = ganzzahl(spalte::MAXCLAMPPOSITION);
    return m;
}

} // namespace kavozr
