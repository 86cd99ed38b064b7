/*
 * Runs the machine database class against real SQLite files in a temporary folder. Tests change
 * rows through the table model q_maschinen with NeueZeile, Setze and Speichere, then read the file
 * back with a separate reader, so that what the model shows and what is stored are checked apart.
 * One table of cases covers the checks made on saving, both the message and what stays in the
 * buffer after a refusal. The last tests turn collision numbers into names and back, which depends
 * on a module folder set up before the call.
 */
#include "masterdata/DM.h"

#include "base/Fehler.h"
#include "Datenbanklesen.h"
#include "../kollisionsmodul/Modulordner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

using test::LiesZeilen;
using test::TModulordner;

QString Spalten(const QString& datei) {
    QStringList spalten;
    for (const auto& z : LiesZeilen(datei, "PRAGMA table_info(MASCHINEN)"))
        spalten << z[1].toString() + " " + z[2].toString() + (z[5].toInt() ? " PK" : "");
    return spalten.join(", ");
}

class DM : public testing::Test {
protected:
    // Must stay declared before ordner, whose initializer calls tmp.path(); members are
    // initialized in the order of declaration.
    QTemporaryDir tmp;
    // Only tmp itself exists at this point. The two levels below it are missing, so a test that
    // needs a file there before the first TDM has to call mkpath itself.
    QString ordner = tmp.path() + "/KavoZR/DB";
};

TEST_F(DM, ErsterStartLegtOrdnerDateiUndLeereTabelleAn) {
    TDM dm(ordner);
    EXPECT_EQ(dm.Datenbankdatei(), ordner + "/kavozr.sdb");
    EXPECT_EQ(Spalten(dm.Datenbankdatei()),
              "NR INTEGER PK, BEZ VARCHAR(50), SCHNITTKBREITE REAL, RESTSPANNL REAL, "
              "GEHRUNG INTEGER, ANSCHNITTLVORG REAL, GEHVONWINKEL INTEGER, GEHBISWINKEL INTEGER, "
              "QUVETSNR VARCHAR(50), FIXWINKEL INTEGER, KOLLISIONSPROC INTEGER, "
              "MAXCLAMPPOSITION INTEGER");
    EXPECT_TRUE(LiesZeilen(dm.Datenbankdatei(), "select * from MASCHINEN").isEmpty());
    EXPECT_FALSE(dm.q_maschinen.isDirty());
    EXPECT_EQ(dm.q_maschinen.rowCount(), 0);
    // With no row in the table there is still a record to read, and its NR is 0.
    EXPECT_EQ(dm.AktuelleMaschine().NR, 0);
}

// The inner blocks end each TDM before the file is read, so the bytes compared are those left
// after closing. Comparing bytes as well as rows also catches a write that leaves the rows equal,
// such as a table created anew.
TEST_F(DM, ZweiterStartAendertNichts) {
    QString datei;
    {
        TDM dm(ordner);
        const int z = dm.q_maschinen.NeueZeile();
        dm.q_maschinen.Setze(z, "BEZ", "Säge 1");
        dm.q_maschinen.Setze(z, "SCHNITTKBREITE", 4.2);
        dm.q_maschinen.Speichere();
        datei = dm.Datenbankdatei();
    }
    const QByteArray vorher = test::DateiInhalt(datei);
    const auto zeilenVorher = LiesZeilen(datei, "select * from MASCHINEN");
    {
        TDM dm(ordner);
        EXPECT_EQ(dm.q_maschinen.rowCount(), 1);
    }
    EXPECT_EQ(LiesZeilen(datei, "select * from MASCHINEN"), zeilenVorher);
    EXPECT_EQ(test::DateiInhalt(datei), vorher);
}

// A table with only two of the columns must be neither extended nor replaced on start, and a
// column it lacks reads as an empty value in the record.
TEST_F(DM, VorhandeneAeltereTabelleBleibtWieSie) {
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString datei = ordner + "/kavozr.sdb";
    {
        // The connection object and its queries live only in this block, because Qt wants no user
        // of a connection left when removeDatabase is called for its name.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "alt");
        db.setDatabaseName(datei);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("CREATE TABLE MASCHINEN (NR INTEGER PRIMARY KEY, BEZ VARCHAR(50))");
        QSqlQuery(db).exec("INSERT INTO MASCHINEN (BEZ) VALUES ('Alt')");
    }
    QSqlDatabase::removeDatabase("alt");
    TDM dm(ordner);
    EXPECT_EQ(Spalten(datei), "NR INTEGER PK, BEZ VARCHAR(50)");
    EXPECT_EQ(dm.AktuelleMaschine().BEZ, "Alt");
    EXPECT_FALSE(dm.AktuelleMaschine().SCHNITTKBREITE);
}

TEST_F(DM, NeueZeileHatWinkelUndFixwinkelNullSonstNULL) {
    TDM dm(ordner);
    const int z = dm.q_maschinen.NeueZeile();
    dm.q_maschinen.Setze(z, "BEZ", "S");
    dm.q_maschinen.Speichere();
    const auto zeilen = LiesZeilen(dm.Datenbankdatei(), "select * from MASCHINEN");
    ASSERT_EQ(zeilen.size(), 1);
    QStringList gelesen;
    for (const QVariant& v : zeilen[0])
        gelesen << (v.isNull() ? "NULL" : v.toString());
    // In column order: NR 1 and BEZ S, then NULL for kerf, RESTSPANNL, GEHRUNG and ANSCHNITTLVORG,
    // 0 for both angles, NULL for QUVETSNR, 0 for FIXWINKEL, and NULL for the last two.
    EXPECT_EQ(gelesen.join(","), "1,S,NULL,NULL,NULL,NULL,0,0,NULL,0,NULL,NULL");
    EXPECT_EQ(dm.q_maschinen.NeuerSchluessel(), 1);
    EXPECT_EQ(dm.q_maschinen.Wert(0, "NR").toInt(), 1);
}

// Both objects are alive at once, so a connection shared between them would let the row saved
// through a turn up in the file of b.
TEST_F(DM, ZweiInstanzenMitEigenenDatenbanken) {
    TDM a(ordner + "/a");
    TDM b(ordner + "/b");
    a.q_maschinen.Setze(a.q_maschinen.NeueZeile(), "BEZ", "A");
    a.q_maschinen.Speichere();
    EXPECT_EQ(LiesZeilen(a.Datenbankdatei(), "select BEZ from MASCHINEN").size(), 1);
    EXPECT_TRUE(LiesZeilen(b.Datenbankdatei(), "select BEZ from MASCHINEN").isEmpty());
}

TEST_F(DM, KeineDatenbankdateiGibtDenFehlerWeiter) {
    ASSERT_TRUE(QDir().mkpath(ordner));
    QFile f(ordner + "/kavozr.sdb");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // SQLite looks at the file header when it first reads, not when it opens the file. A page full
    // of x therefore opens, and the error comes from the first statement; the constructor has to
    // pass it on.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_THROW(TDM dm(ordner), std::runtime_error);
}

// One row of input and the expected outcome. seriennummer stands last with an empty default, so
// cases that are not about it can leave it out.
struct PruefFall {
    const char* name;
    QVariant bez, rsl, skb, von, bis;
    const char* meldung; // nullptr: stored
    QVariant seriennummer = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PruefFall. Without it a failure would print the raw bytes of the struct.
void PrintTo(const PruefFall& fall, std::ostream* os) {
    *os << fall.name;
}

class DMPruefung : public DM, public testing::WithParamInterface<PruefFall> {};

TEST_P(DMPruefung, PruefungVorDemSpeichern) {
    const PruefFall& fall = GetParam();
    TDM dm(ordner);
    auto& q = dm.q_maschinen;
    const int z = q.NeueZeile();
    q.Setze(z, "BEZ", fall.bez);
    q.Setze(z, "RESTSPANNL", fall.rsl);
    q.Setze(z, "SCHNITTKBREITE", fall.skb);
    q.Setze(z, "GEHVONWINKEL", fall.von);
    q.Setze(z, "GEHBISWINKEL", fall.bis);
    q.Setze(z, "QUVETSNR", fall.seriennummer);
    // Counts rows in the file and not in the model, which also holds the unsaved row.
    const auto gespeichert = [&] {
        return LiesZeilen(dm.Datenbankdatei(), "select * from MASCHINEN").size();
    };
    if (!fall.meldung) {
        EXPECT_NO_THROW(q.Speichere());
        EXPECT_FALSE(q.isDirty());
        EXPECT_EQ(gespeichert(), 1);
        return;
    }
    try {
        q.Speichere();
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "stored";
    } catch (const EMeldung& e) {
        EXPECT_STREQ(e.what(), fall.meldung);
    }
    // A refused row stays marked as changed and keeps the values as entered, so they can be
    // corrected and saved again; the file has no row.
    EXPECT_TRUE(q.isDirty(q.index(z, 0)));
    EXPECT_EQ(q.Wert(z, "SCHNITTKBREITE"), fall.skb);
    EXPECT_EQ(q.Wert(z, "GEHVONWINKEL"), fall.von);
    EXPECT_EQ(gespeichert(), 0);
}

// These texts are compared character by character with the message thrown, so a change of wording
// has to be made in both places.
const char* const Name = "Sie müssen eine Bezeichnung für die Maschine angeben.";
const char* const Rsl = "Die Restspannlänge darf nur zwei Nachkommastellen umfassen.";
const char* const Skb = "Die Schnittkanalbreite darf nur zwei Nachkommastellen umfassen.";
const char* const Winkel = "Die Winkel \"Gehrungsschnitt von\" muss kleiner sein als der Winkel "
                           "\"Gehrungsschnitt bis\".";
const char* const NameText = "Die Bezeichnung darf höchstens 50 Zeichen lang sein und keine "
                             "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten.";
const char* const Seriennummer = "Die Seriennummer darf höchstens 50 Zeichen lang sein und keine "
                                 "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten.";
const char* const RslBereich = "Die Restspannlänge muss zwischen 0 und 10000 mm liegen.";
const char* const SkbBereich = "Die Schnittkanalbreite muss zwischen 0 und 10000 mm liegen.";
const char* const Von = "Der Winkel \"Gehrungsschnitt von\" muss größer als -90° und kleiner "
                        "als 90° sein.";
const char* const Bis = "Der Winkel \"Gehrungsschnitt bis\" muss größer als -90° und kleiner "
                        "als 90° sein.";
const QVariant NULLWert;
// 50 characters in 99 bytes.
const QString Zeichen50 = QString(49, u'Ä') + u'€';

// Cases with several faults fix the order of the checks: an empty name is reported before three
// decimals in RESTSPANNL, and those before the same fault in the kerf. Angles of 45 to 45 are
// stored, 10 to 5 are refused, and a NULL start counts as 0, so NULL to -5 is refused too. Values
// just past a limit, such as 10000.01 or -0.01, have two decimals at most, so only the range check
// can catch them. The name of a case becomes part of the test name, so it must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DMPruefung,
    testing::Values(PruefFall{"LeererNameZuerst", "", 1.255, 1.255, 10, 5, Name},
                    PruefFall{"NameNULL", NULLWert, 1, 1, 0, 0, Name},
                    PruefFall{"RestspannlaengeVorKerf", "S", 1.255, 1.255, 10, 5, Rsl},
                    PruefFall{"Kerf1255", "S", 0, 1.255, 0, 0, Skb},
                    PruefFall{"Kerf125", "S", 0, 1.25, 0, 0, nullptr},
                    PruefFall{"RestspannlaengeNULL", "S", NULLWert, 4.2, 0, 0, nullptr},
                    PruefFall{"Restspannlaenge0", "S", 0.0, NULLWert, 0, 0, nullptr},
                    PruefFall{"Winkel45Bis45", "S", 1, 1, 45, 45, nullptr},
                    PruefFall{"Winkel10Bis5", "S", 1, 1, 10, 5, Winkel},
                    PruefFall{"WinkelVonNULLBisMinus5", "S", 1, 1, NULLWert, -5, Winkel},
                    PruefFall{"NameMitTab", "Säge\t1", 1, 1, 0, 0, NameText},
                    PruefFall{"NameMitLF", "Säge\n1", 1, 1, 0, 0, NameText},
                    PruefFall{"NameMitCR", "Säge\r", 1, 1, 0, 0, NameText},
                    PruefFall{"NameMitESC", "\x1b[2JSäge", 1, 1, 0, 0, NameText},
                    PruefFall{"NameMitC1", QString("Säge") + QChar(0x9b), 1, 1, 0, 0, NameText},
                    PruefFall{"Name50Zeichen", Zeichen50, 1, 1, 0, 0, nullptr},
                    PruefFall{"Name51Zeichen", Zeichen50 + u'x', 1, 1, 0, 0, NameText},
                    PruefFall{"SeriennummerMitTab", "S", 1, 1, 0, 0, Seriennummer, "12\t34"},
                    PruefFall{"Seriennummer51Zeichen", "S", 1, 1, 0, 0, Seriennummer,
                              Zeichen50 + u'x'},
                    PruefFall{"Seriennummer50Zeichen", "S", 1, 1, 0, 0, nullptr, Zeichen50},
                    PruefFall{"RestspannlaengeMinus500", "S", -500, 1, 0, 0, RslBereich},
                    PruefFall{"RestspannlaengeZuGross", "S", 10000.01, 1, 0, 0, RslBereich},
                    PruefFall{"Restspannlaenge10000", "S", 10000, 1, 0, 0, nullptr},
                    PruefFall{"KerfMinus3", "S", 0, -3, 0, 0, SkbBereich},
                    PruefFall{"KerfMinusEinHundertstel", "S", 0, -0.01, 0, 0, SkbBereich},
                    PruefFall{"KerfUnendlich", "S", 0, qInf(), 0, 0, SkbBereich},
                    PruefFall{"WinkelVonMinus90", "S", 1, 1, -90, 0, Von},
                    PruefFall{"WinkelBis90", "S", 1, 1, 0, 90, Bis},
                    PruefFall{"WinkelVon100Bis100", "S", 1, 1, 100, 100, Von},
                    PruefFall{"WinkelMinus89Bis89", "S", 1, 1, -89, 89, nullptr}),
    [](const auto& info) { return info.param.name; });

TEST_F(DM, AbgelehnteAenderungBleibtImPufferUndNichtInDerDatei) {
    TDM dm(ordner);
    auto& q = dm.q_maschinen;
    const int z = q.NeueZeile();
    q.Setze(z, "BEZ", "S");
    q.Setze(z, "SCHNITTKBREITE", 3.5);
    q.Speichere();
    const QByteArray vorher = test::DateiInhalt(dm.Datenbankdatei());
    // Three decimals are refused. The buffer then holds 3.555 while the file keeps 3.5, until
    // revertAll drops the change and the model shows 3.5 again.
    q.Setze(0, "SCHNITTKBREITE", 3.555);
    EXPECT_TRUE(q.isDirty());
    EXPECT_THROW(q.Speichere(), EMeldung);
    EXPECT_TRUE(q.isDirty());
    EXPECT_EQ(q.Wert(0, "SCHNITTKBREITE").toDouble(), 3.555);
    EXPECT_EQ(LiesZeilen(dm.Datenbankdatei(), "select SCHNITTKBREITE from MASCHINEN")[0][0], 3.5);
    EXPECT_EQ(test::DateiInhalt(dm.Datenbankdatei()), vorher);
    q.revertAll();
    EXPECT_EQ(q.Wert(0, "SCHNITTKBREITE").toDouble(), 3.5);
}

TEST_F(DM, AktuelleMaschineAlsWert) {
    TDM dm(ordner);
    auto& q = dm.q_maschinen;
    for (const char* bez : {"Erste", "Zweite"}) {
        const int z = q.NeueZeile();
        q.Setze(z, "BEZ", bez);
        // 4.25 is exact in binary, so the comparison with the long double 4.25L below holds; 4.2
        // would differ between the two types.
        q.Setze(z, "SCHNITTKBREITE", 4.25);
        q.Setze(z, "GEHBISWINKEL", 60);
        q.Setze(z, "FIXWINKEL", 1);
        q.Setze(z, "KOLLISIONSPROC", 12);
        q.Speichere();
    }
    // Takes the row, counted from 0, and not the NR: row 0 is the machine with NR 1.
    dm.WaehleMaschine(0);
    const TMaschinendatensatz m = dm.AktuelleMaschine();
    EXPECT_EQ(m.NR, 1);
    EXPECT_EQ(m.BEZ, "Erste");
    EXPECT_EQ(m.SCHNITTKBREITE, 4.25L);
    EXPECT_FALSE(m.RESTSPANNL);
    EXPECT_EQ(m.GEHVONWINKEL, 0);
    EXPECT_EQ(m.GEHBISWINKEL, 60);
    EXPECT_EQ(m.FIXWINKEL, 1);
    EXPECT_EQ(m.KOLLISIONSPROC, 12);
    EXPECT_FALSE(m.MAXCLAMPPOSITION);
    dm.WaehleMaschine(1);
    EXPECT_EQ(dm.AktuelleMaschine().NR, 2);
}

// A name stored before names were checked reaches the order without its control characters.
TEST_F(DM, AktuelleMaschineZeigtSteuerzeichenAlsLeerzeichen) {
    {
        // Lives just long enough to create the file and its table, which the direct insert below
        // needs.
        TDM dm(ordner);
    }
    test::SchreibeAmProgrammVorbei(ordner + "/kavozr.sdb",
                                   "INSERT INTO MASCHINEN (BEZ) VALUES (?)",
                                   {QString("Säge\t1\x1b[2J\r\n") + QChar(0x85) + "B"});
    TDM dm(ordner);
    // Each control character becomes one space, with no merging: tab and ESC give one each, and
    // CR, LF and 0x85 give the three before B.
    EXPECT_EQ(dm.AktuelleMaschine().BEZ, "Säge 1 [2J   B");
}

// Supplies a module folder whose list names number 3 SawA. As a member it is in place before the
// test body runs.
class DMKollisionstext : public DM {
protected:
    TModulordner modul{TModulordner::Modul::echt, "3=SawA\n"};
};

TEST_F(DMKollisionstext, NummerAlsMaschinenname) {
    EXPECT_EQ(TDM::Kollisionstext(3), "SawA");
    // A number without a name in the list is shown with a hash sign, a form that Kollisionsnummer
    // reads back as the number.
    EXPECT_EQ(TDM::Kollisionstext(7), "#7");
    EXPECT_EQ(TDM::Kollisionstext(QVariant()), "");
}

TEST_F(DMKollisionstext, TextAlsNummer) {
    struct Fall {
        const char* text;
        QVariant gespeichert;
    };
    TDM dm(ordner);
    auto& q = dm.q_maschinen;
    const int z = q.NeueZeile();
    for (const Fall& fall : {Fall{"SawA", 3}, Fall{"#12", 12}, Fall{"SawB", QVariant()},
                             Fall{"#7", 7}, Fall{"", QVariant()}}) {
        // Puts in a value no case expects, so a result left over from the case before cannot pass,
        // above all where NULL is expected.
        q.Setze(z, "KOLLISIONSPROC", 99);
        q.Setze(z, "KOLLISIONSPROC", TDM::Kollisionsnummer(fall.text));
        EXPECT_EQ(q.Wert(z, "KOLLISIONSPROC"), fall.gespeichert) << fall.text;
    }
    try {
        // The exception leaves Kollisionsnummer before Setze is called, so the column keeps the
        // NULL of the last case in the loop. The message quotes the text without its hash sign.
        q.Setze(z, "KOLLISIONSPROC", TDM::Kollisionsnummer("#x"));
        FAIL() << "#x taken";
    } catch (const EMeldung& e) {
        EXPECT_STREQ(e.what(), "'x' ist kein gültiger Integerwert");
    }
    EXPECT_TRUE(q.Wert(z, "KOLLISIONSPROC").isNull());
    q.Setze(z, "KOLLISIONSPROC", TDM::Kollisionsnummer("SawA"));
    // The model's display data gives the name, while Wert returns the stored number.
    EXPECT_EQ(q.index(z, q.Spalte("KOLLISIONSPROC")).data(), "SawA");
    EXPECT_TRUE(modul.meldungen.empty());
}

// The list does name number 3, but without the module the text falls back to the number, and no
// message is raised.
TEST_F(DM, OhneKollisionsmodulNummerMitRaute) {
    TModulordner ohne(TModulordner::Modul::keins, "3=SawA\n");
    EXPECT_EQ(TDM::Kollisionstext(3), "#3");
    EXPECT_TRUE(ohne.meldungen.empty());
}

} // namespace
} // namespace kavozr
