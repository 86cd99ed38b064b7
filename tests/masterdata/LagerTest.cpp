/*
 * Tests the store of bars: entering rows, booking bars out and remnants in, taking the last
 * booking back, and what a killed or a competing process leaves behind. Most tests fill the file
 * through one TDM, close it, and book through another; Stand and Anzahlen then read the file over
 * a separate connection, so they see what was committed. Bookings give lengths in hundredths of a
 * millimetre, the table in millimetres: 600000 is a row of 6000. The parameterised suite at the
 * end covers the checks made before a row is saved.
 */
#include "masterdata/DM.h"
#include "masterdata/Lager.h"

#include "base/Fehler.h"
#include "Datenbanklesen.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace kavozr {
namespace {

using test::LiesZeilen;

// Both profiles get bars of 6000 in FuelleLager, so a booking for Rohr that overlooked the profile
// would show in row 5, which belongs to Rund.
const TLagerprofil Rohr{4, {40, 30, 2.5L, 0}};
const TLagerprofil Rund{1, {20, 0, 0, 0}};

class Lager : public testing::Test {
protected:
    // The three members build on each other and must stay in this order. The folder DB does not
    // exist yet when a test starts; opening a TDM on it creates it.
    QTemporaryDir tmp;
    QString ordner = tmp.path() + "/DB";
    QString datei = ordner + "/kavozr.sdb";

    // A row straight into the store, as the dialog would post it.
    static void Zeile(TDM& dm, const TLagerprofil& p, double laenge, int anzahl, bool rest = false,
                      const QString& auftrag = {}) {
        auto& q = dm.q_lager;
        // The values stay in the model as unsaved changes until Speichere checks them and writes
        // the row.
        const int z = q.NeueZeile();
        q.Setze(z, lagerspalte::PROFIL, p.Profil);
        for (std::size_t i = 0; i < 4; ++i)
            q.Setze(z, Abmessungsspalten[i], static_cast<double>(p.Abm[i]));
        q.Setze(z, lagerspalte::LAENGE, laenge);
        q.Setze(z, lagerspalte::ANZAHL, anzahl);
        q.Setze(z, lagerspalte::REST, rest ? 1 : 0);
        if (!auftrag.isEmpty())
            q.Setze(z, lagerspalte::AUFTRAG, auftrag);
        q.Speichere();
    }

    // Rohr: 10 × 6000 stock, 3 × 6000 stock (a second row), 2 × 6000 remnant, 4 × 2500 remnant;
    // Rund: 5 × 6000 stock.
    void FuelleLager() {
        // The rows get the numbers 1 to 5 in this order, and the tests name them by these. The TDM
        // closes on return, so the tests that fork do not carry an open SQLite connection into the
        // child.
        TDM dm(ordner);
        Zeile(dm, Rohr, 6000, 10);
        Zeile(dm, Rohr, 6000, 3);
        Zeile(dm, Rohr, 6000, 2, true, "Alt");
        Zeile(dm, Rohr, 2500, 4, true, "Alt");
        Zeile(dm, Rund, 6000, 5);
    }

    // Holds the row number along with the contents, so two equal results mean that no row was
    // changed, added, removed or renumbered.
    QList<QVariantList> Stand() const {
        return LiesZeilen(datei, "select NR, PROFIL, ABM1, ABM2, ABM3, ABM4, LAENGE, ANZAHL, "
                                 "REST, AUFTRAG, DATUM from LAGER order by NR");
    }

    // NR and ANZAHL of every row.
    QList<QVariantList> Anzahlen() const {
        return LiesZeilen(datei, "select NR, ANZAHL from LAGER order by NR");
    }

    // Books for Rohr with a fixed date. A withdrawal is length, number of bars and whether it has
    // priority; an added remnant is length and number.
    static TLagerbuchung Buchung(std::vector<TLagerentnahme> entnahmen,
                                 std::vector<TLagerzugang> reste, const QString& auftrag = "A1") {
        return {Rohr, auftrag, "2026-12-16", std::move(entnahmen), std::move(reste)};
    }
};

// Expected value in the shape Anzahlen returns. The driver may deliver integers in a wider type
// than int; QVariant compares numbers by value, so the lists still match.
QList<QVariantList> Zeilen(std::initializer_list<std::pair<int, int>> nrUndAnzahl) {
    QList<QVariantList> z;
    for (const auto& [nr, anzahl] : nrUndAnzahl)
        z << QVariantList{nr, anzahl};
    return z;
}

TEST_F(Lager, VorhandeneDatenbankOhneLagerBekommtTabellenMaschinenBleiben) {
    ASSERT_TRUE(QDir().mkpath(ordner));
    {
        // Builds a file that has a machine table but none of the store's tables. The block ends
        // the life of db before removeDatabase, since Qt wants no handle left on a connection that
        // is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "ohne-lager");
        db.setDatabaseName(datei);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("CREATE TABLE MASCHINEN (NR INTEGER PRIMARY KEY, BEZ VARCHAR(50), "
                           "SCHNITTKBREITE REAL)");
        QSqlQuery(db).exec("INSERT INTO MASCHINEN (BEZ, SCHNITTKBREITE) VALUES ('Alt', 4.2)");
    }
    QSqlDatabase::removeDatabase("ohne-lager");
    const auto maschinen = LiesZeilen(datei, "select * from MASCHINEN");
    {
        TDM dm(ordner);
        EXPECT_EQ(dm.q_lager.rowCount(), 0);
        Zeile(dm, Rohr, 6000, 1);
    }
    // Selecting all columns makes the comparison fail on an added column as well as on a changed
    // row.
    EXPECT_EQ(LiesZeilen(datei, "select * from MASCHINEN"), maschinen);
    QStringList tabellen;
    // The name filter leaves out the tables SQLite keeps for itself, such as sqlite_sequence.
    for (const auto& z : LiesZeilen(datei, "select name from sqlite_master where type = 'table' "
                                           "and name not like 'sqlite%' order by name"))
        tabellen << z[0].toString();
    EXPECT_EQ(tabellen.join(","),
              "LAGER,LAGERBUCHUNG,LAGERBUCHUNGSPOSTEN,LAGERVORGANG,MASCHINEN");
    EXPECT_EQ(Anzahlen(), Zeilen({{1, 1}}));
}

TEST_F(Lager, BestandSummiertJeLaengeUndArtNurDesProfils) {
    FuelleLager();
    TDM dm(ordner);
    // The stock rows of 10 and 3 are summed to 13, while the 2 remnants of the same length stay an
    // entry of their own. Remnants come first, the longer before the shorter.
    const std::vector<TLagerbestand> erwartet = {
        {600000, 2, true}, {250000, 4, true}, {600000, 13, false}};
    EXPECT_EQ(dm.Lager().Bestand(Rohr), erwartet);
    EXPECT_EQ(dm.Lager().Bestand(Rund), (std::vector<TLagerbestand>{{600000, 5, false}}));
    // Differs from Rohr in the third dimension alone, 3 instead of 2.5, and must find nothing.
    EXPECT_TRUE(dm.Lager().Bestand({4, {40, 30, 3, 0}}).empty());
}

TEST_F(Lager, BuchungIstNachDemWiederoeffnenDa) {
    FuelleLager();
    {
        TDM dm(ordner);
        // 11 stock bars: the first row is used up (and stays with 0), the second gives one;
        // 3 priority bars of 2500: the remnants, 3 of 4.
        dm.Lager().Buche(Buchung({{600000, 11, false}, {250000, 3, true}},
                                 {{85000, 2}, {123450, 1}}));
    }
    TDM dm(ordner);
    // Row 1 goes from 10 to 0, row 2 from 3 to 2 and row 4 from 4 to 1. Rows 3 and 5 are
    // untouched, and the two kinds of remnant become rows 6 and 7.
    EXPECT_EQ(Anzahlen(), Zeilen({{1, 0}, {2, 2}, {3, 2}, {4, 1}, {5, 5}, {6, 2}, {7, 1}}));
    const auto neu = LiesZeilen(datei, "select PROFIL, ABM1, ABM2, ABM3, ABM4, LAENGE, REST, "
                                       "AUFTRAG, DATUM from LAGER where NR = 7");
    ASSERT_EQ(neu.size(), 1);
    // 123450 hundredths arrive as 1234.5 mm, marked as a remnant, with the order and date of the
    // booking.
    EXPECT_EQ(neu[0], (QVariantList{4, 40.0, 30.0, 2.5, 0.0, 1234.5, 1, "A1", "2026-12-16"}));
    EXPECT_EQ(dm.Lager().LetzteBuchung()->Auftrag, "A1");
}

TEST_F(Lager, PrioNimmtZuerstResteSonstZuerstLagerlaengen) {
    struct Fall {
        bool prio;
        int anzahl;
        QList<QVariantList> danach; // rows 1 to 3
    };
    // Row 1 has 10 stock bars, row 2 has 3, row 3 has 2 remnants. With priority, 3 bars take both
    // remnants and one from row 1. Without it, 3 come from row 1, and 15 need all three rows. A
    // used-up stock row stays with 0, whereas a used-up remnant row is deleted and so is absent
    // from the expected list.
    for (const Fall& fall : {Fall{true, 3, Zeilen({{1, 9}, {2, 3}})},
                             Fall{false, 3, Zeilen({{1, 7}, {2, 3}, {3, 2}})},
                             Fall{false, 15, Zeilen({{1, 0}, {2, 0}})}}) {
        // Starts each case from a new file, so that the row numbers begin at 1 again.
        QDir(ordner).removeRecursively();
        FuelleLager();
        TDM dm(ordner);
        dm.Lager().Buche(Buchung({{600000, fall.anzahl, fall.prio}}, {}));
        EXPECT_EQ(LiesZeilen(datei, "select NR, ANZAHL from LAGER where NR <= 3 order by NR"),
                  fall.danach)
            << fall.prio << " " << fall.anzahl;
    }
}

TEST_F(Lager, ZuWenigImLagerWirdAbgelehntUndAendertNichts) {
    FuelleLager();
    TDM dm(ordner);
    const auto vorher = Stand();
    try {
        // 15 of 6000 are there, 16 are not; the first entry alone would fit.
        dm.Lager().Buche(Buchung({{250000, 1, true}, {600000, 16, false}}, {{50000, 1}}));
        FAIL() << "booked";
    } catch (const EMeldung& e) {
        EXPECT_EQ(std::string(e.what()), "Im Lager fehlen 1 Stäbe zu 6000 mm. Es wurde nichts "
                                         "gebucht.");
    }
    // The withdrawal of 2500, which could be served, must not remain either, nor the new remnant:
    // a booking is done whole or not at all. It is not recorded as the last booking.
    EXPECT_EQ(Stand(), vorher);
    EXPECT_FALSE(dm.Lager().LetzteBuchung());
}

TEST_F(Lager, ZuruecknehmenStelltGenauDenStandVorherHer) {
    FuelleLager();
    TDM dm(ordner);
    // Gives the second booking a predecessor, so that taking back more than one booking would be
    // noticed.
    dm.Lager().Buche(Buchung({{600000, 1, false}}, {{10000, 1}}, "Erste"));
    const auto vorher = Stand();
    // Uses up the remnants of 6000 (the rows leave the store) and adds new ones.
    dm.Lager().Buche(Buchung({{600000, 2, true}, {250000, 4, true}}, {{70000, 3}}, "Zweite"));
    EXPECT_NE(Stand(), vorher);
    dm.Lager().NimmLetzteBuchungZurueck();
    // The second booking deleted rows 3 and 4. As Stand includes NR, they must return under their
    // old numbers, and the new remnants must be gone.
    EXPECT_EQ(Stand(), vorher);
    // Only the last booking is kept.
    EXPECT_FALSE(dm.Lager().LetzteBuchung());
    EXPECT_THROW(dm.Lager().NimmLetzteBuchungZurueck(), EMeldung);
    EXPECT_EQ(Stand(), vorher);
}

TEST_F(Lager, EinVorgangWirdNurEinmalGebucht) {
    FuelleLager();
    // Row numbers aside: a booking taken back and made again gives its remnants new ones.
    const auto inhalt = [&] {
        return LiesZeilen(datei, "select PROFIL, ABM1, ABM2, ABM3, ABM4, LAENGE, ANZAHL, REST, "
                                 "AUFTRAG, DATUM from LAGER order by LAENGE, REST, ANZAHL");
    };
    const TLagerbuchung erste = Buchung({{600000, 3, false}}, {{85000, 3}});
    const TLagerbuchung zweite = Buchung({{600000, 2, false}, {250000, 1, true}}, {{40000, 2}});
    TDM dm(ordner);
    TLager lager = dm.Lager();
    // Records what the store holds with only zweite booked, then takes it back. The replacement
    // below is measured against this.
    ASSERT_TRUE(lager.Buche(zweite));
    const auto nurZweite = inhalt();
    lager.NimmLetzteBuchungZurueck();

    // Computed again after a crash, with another plan: it replaces the earlier booking.
    const QString vorgang = "a.kza|512|1765800000.000000001|ab12";
    // Both calls carry the same key. The second must undo the first and book in its place, so that
    // the bars are not taken twice.
    EXPECT_TRUE(lager.Buche(erste, vorgang));
    EXPECT_TRUE(lager.Buche(zweite, vorgang));
    EXPECT_EQ(inhalt(), nurZweite);
    // Another booking came since: the earlier booking stays and nothing changes.
    lager.Buche(Buchung({{600000, 1, false}}, {}, "B"));
    const auto danach = Stand();
    EXPECT_FALSE(lager.Buche(erste, vorgang));
    EXPECT_EQ(Stand(), danach);
    // Once its order is answered, the same file dropped again is booked again.
    lager.VergissVorgang(vorgang);
    EXPECT_TRUE(lager.Buche(erste, vorgang));
    EXPECT_NE(Stand(), danach);
    // A booking taken back is no longer booked.
    lager.NimmLetzteBuchungZurueck();
    EXPECT_EQ(Stand(), danach);
    EXPECT_TRUE(lager.Buche(erste, vorgang));
    EXPECT_NE(Stand(), danach);
}

TEST_F(Lager, ZuruecknehmenNachAenderungDesLagersWirdAbgelehnt) {
    struct Fall {
        const char* name;
        const char* aenderung;
    };
    // Each change hits a row the booking touched: row 1, which it lowered from 10 to 8, or the new
    // remnant of 850 mm. The older remnants carry the order "Alt", so the delete spares them.
    for (const Fall& fall :
         {Fall{"Zahl einer entnommenen Zeile", "update LAGER set ANZAHL = 1 where NR = 1"},
          Fall{"neuer Rest gelöscht", "delete from LAGER where REST = 1 and AUFTRAG = 'A1'"},
          Fall{"Länge eines neuen Rests", "update LAGER set LAENGE = 800 where LAENGE = 850"}}) {
        QDir(ordner).removeRecursively();
        FuelleLager();
        TDM dm(ordner);
        dm.Lager().Buche(Buchung({{600000, 2, false}}, {{85000, 2}}));
        test::SchreibeAmProgrammVorbei(datei, fall.aenderung, {});
        const auto geaendert = Stand();
        EXPECT_THROW(dm.Lager().NimmLetzteBuchungZurueck(), EMeldung) << fall.name;
        // The refusal must leave the foreign change in place, and the booking stays recorded as
        // the last one.
        EXPECT_EQ(Stand(), geaendert) << fall.name;
        EXPECT_TRUE(dm.Lager().LetzteBuchung()) << fall.name;
    }
}

// A child process books into the file; it runs `imInnern` inside the transaction.
pid_t BucheImKind(const QString& ordner, const TLagerbuchung& buchung,
                  const std::function<void()>& imInnern) {
    // The parent returns at once with the child's process id. The child must not return into the
    // test: _exit ends it without running the fixture's destructors, which would delete the folder
    // the parent still uses. Exit code 1 stands for an exception.
    const pid_t kind = fork();
    if (kind != 0)
        return kind;
    int ende = 0;
    try {
        TDM dm(ordner);
        TLager lager = dm.Lager();
        lager.VorCommit = imInnern;
        lager.Buche(buchung);
    } catch (...) {
        ende = 1;
    }
    _exit(ende);
}

// Blocks until a byte comes through the pipe. A failed ASSERT leaves just this function, not the
// calling test.
void Warte(int fd) {
    char c = 0;
    ASSERT_EQ(read(fd, &c, 1), 1);
}

// Exit code 2 tells a failed pipe from a failed booking, which ends with 1.
void Melde(int fd) {
    const char c = 'x';
    if (write(fd, &c, 1) != 1)
        _exit(2);
}

TEST_F(Lager, AbgebrocheneBuchungLaesstDasLagerWieVorher) {
    FuelleLager();
    const auto vorher = Stand();
    int drinnen[2];
    ASSERT_EQ(pipe(drinnen), 0);
    const pid_t kind =
        BucheImKind(ordner, Buchung({{600000, 12, false}, {250000, 4, true}}, {{85000, 5}}), [&] {
            // Reports from inside the open transaction and then sleeps, so the kill is certain to
            // hit before the commit, without relying on timing.
            Melde(drinnen[1]);
            pause();
        });
    Warte(drinnen[0]);
    ASSERT_EQ(kill(kind, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    // Makes sure the child died by the signal and did not end by itself, which would make the next
    // comparison worthless.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Stand(), vorher);
    TDM dm(ordner);
    EXPECT_FALSE(dm.Lager().LetzteBuchung());
    // The file is usable: a booking goes through.
    dm.Lager().Buche(Buchung({{600000, 1, false}}, {}));
    EXPECT_EQ(Anzahlen().front(), (QVariantList{1, 9}));
}

TEST_F(Lager, ZweiProzesseBuchenGleichzeitigOhneVerlust) {
    FuelleLager();
    // Three signals fix the sequence: the first child is inside its transaction, the second is
    // about to book, the first may go on and commit.
    int drinnen[2], weiter[2], zweiterBereit[2];
    ASSERT_EQ(pipe(drinnen), 0);
    ASSERT_EQ(pipe(weiter), 0);
    ASSERT_EQ(pipe(zweiterBereit), 0);
    // The first holds the write lock until the second is about to book; the second waits for
    // the lock within the busy timeout and books after the first.
    const pid_t erster = BucheImKind(ordner, Buchung({{600000, 4, false}}, {{85000, 1}}, "Eins"),
                                     [&] {
                                         Melde(drinnen[1]);
                                         char c;
                                         if (read(weiter[0], &c, 1) != 1)
                                             _exit(2);
                                     });
    Warte(drinnen[0]);
    // Started after the first child has reported, so the second cannot get the write lock ahead of
    // it.
    const pid_t zweiter = fork();
    if (zweiter == 0) {
        Melde(zweiterBereit[1]);
        int ende = 0;
        try {
            TDM dm(ordner);
            dm.Lager().Buche(Buchung({{600000, 7, false}, {250000, 1, true}}, {{42000, 2}}, "Zwei"));
        } catch (...) {
            ende = 1;
        }
        _exit(ende);
    }
    Warte(zweiterBereit[0]);
    // The second reports before it opens the file, so it may not be waiting yet. The result is the
    // same either way, as the first already holds the lock.
    Melde(weiter[1]);
    for (const pid_t kind : {erster, zweiter}) {
        int status = 0;
        ASSERT_EQ(waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // 11 stock bars of 6000 from the first row, one remnant of 2500, the remnants of both.
    EXPECT_EQ(Anzahlen(), Zeilen({{1, 0}, {2, 2}, {3, 2}, {4, 3}, {5, 5}, {6, 1}, {7, 2}}));
    // Row 6 belonging to "Eins" and row 7 to "Zwei" shows that the bookings were made one after
    // the other, in that order.
    EXPECT_EQ(LiesZeilen(datei, "select AUFTRAG from LAGER where NR >= 6 order by NR"),
              (QList<QVariantList>{{"Eins"}, {"Zwei"}}));
}

// A booking's order name is the order's, checked nowhere for the store: its control
// characters become blanks and it is cut to the column, so the booking is neither refused
// nor stores what would break the lists.
TEST_F(Lager, BuchungSpeichertDenAuftragsnamenPassendZurSpalte) {
    FuelleLager();
    TDM dm(ordner);
    // The part before the umlauts has 12 characters, four of them control characters. Cut to 50,
    // the name keeps 38 of the 60 umlauts.
    const QString name = "Regal\t\x1b[2J\r\n" + QString(60, u'Ä');
    dm.Lager().Buche(Buchung({{600000, 1, false}}, {{100000, 1}}, name));
    const QString erwartet = "Regal  [2J  " + QString(38, u'Ä');
    EXPECT_EQ(LiesZeilen(datei, "select AUFTRAG from LAGER where NR = 6"),
              (QList<QVariantList>{{erwartet}}));
    EXPECT_EQ(LiesZeilen(datei, "select AUFTRAG from LAGERBUCHUNG"),
              (QList<QVariantList>{{erwartet}}));
}

// One row to save and the message expected for it. Fields left as an empty QVariant reach the
// table as missing values.
struct ZeilenFall {
    const char* name;
    QVariant profil, abm1, laenge, anzahl, datum;
    const char* meldung; // nullptr: stored
    QVariant auftrag = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const ZeilenFall& fall, std::ostream* os) {
    *os << fall.name;
}

class LagerPruefung : public Lager, public testing::WithParamInterface<ZeilenFall> {};

TEST_P(LagerPruefung, PruefungVorDemSpeichern) {
    const ZeilenFall& fall = GetParam();
    TDM dm(ordner);
    auto& q = dm.q_lager;
    const int z = q.NeueZeile();
    q.Setze(z, lagerspalte::PROFIL, fall.profil);
    q.Setze(z, lagerspalte::ABM1, fall.abm1);
    q.Setze(z, lagerspalte::LAENGE, fall.laenge);
    q.Setze(z, lagerspalte::ANZAHL, fall.anzahl);
    q.Setze(z, lagerspalte::DATUM, fall.datum);
    q.Setze(z, lagerspalte::AUFTRAG, fall.auftrag);
    if (!fall.meldung) {
        q.Speichere();
        EXPECT_EQ(LiesZeilen(datei, "select count(*) from LAGER")[0][0].toInt(), 1);
        return;
    }
    try {
        q.Speichere();
        FAIL() << "stored";
    } catch (const EMeldung& e) {
        // Compares the text before its placeholders are filled, so the cases need not repeat the
        // limits.
        EXPECT_EQ(e.Id(), fall.meldung);
    }
    // A refused row stays in the model as unsaved, so the entry can be corrected, while nothing
    // has reached the file.
    EXPECT_TRUE(q.isDirty(q.index(z, 0)));
    EXPECT_EQ(LiesZeilen(datei, "select count(*) from LAGER")[0][0].toInt(), 0);
}

const char* const Laengenmeldung = "Die Länge muss größer als 0 und höchstens %s mm sein.";
const char* const Datumsmeldung = "Das Datum muss leer sein oder die Form JJJJ-MM-TT haben.";
const char* const Auftragsmeldung = "Der Auftrag darf höchstens %d Zeichen lang sein und keine "
                                    "Steuerzeichen wie Tabulator oder Zeilenumbruch enthalten.";
// 50 characters in 99 bytes.
const QString Zeichen50 = QString(49, u'Ä') + u'€';

// Several cases sit right at a limit: profile 9 passes and 10 fails, length 0.01 passes and 0
// fails, a count of 0 passes and -1 fails. The order name passes with 50 characters and fails with
// 51; its umlauts take more than one byte in UTF-8, so a limit counted in bytes would refuse the
// good case.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LagerPruefung,
    testing::Values(
        ZeilenFall{"gut", 4, 40.0, 6000.0, 3, "2026-12-16", nullptr},
        ZeilenFall{"ohneDatum", 9, 0.0, 0.01, 0, QVariant(), nullptr},
        ZeilenFall{"ohneProfil", QVariant(), 40.0, 6000.0, 3, QVariant(),
                   "Sie müssen ein Profil angeben."},
        ZeilenFall{"profilZehn", 10, 40.0, 6000.0, 3, QVariant(), "Sie müssen ein Profil angeben."},
        ZeilenFall{"abmNegativ", 4, -1.0, 6000.0, 3, QVariant(),
                   "Die Abmessung %d muss zwischen 0 und %s mm liegen."},
        ZeilenFall{"abmDreiStellen", 4, 40.005, 6000.0, 3, QVariant(),
                   "Die Abmessung %d darf nur zwei Nachkommastellen umfassen."},
        ZeilenFall{"laengeNull", 4, 40.0, 0.0, 3, QVariant(), Laengenmeldung},
        ZeilenFall{"laengeFehlt", 4, 40.0, QVariant(), 3, QVariant(), Laengenmeldung},
        ZeilenFall{"laengeZuGross", 4, 40.0, 100000.01, 3, QVariant(), Laengenmeldung},
        ZeilenFall{"laengeDreiStellen", 4, 40.0, 6000.001, 3, QVariant(),
                   "Die Länge darf nur zwei Nachkommastellen umfassen."},
        ZeilenFall{"anzahlNegativ", 4, 40.0, 6000.0, -1, QVariant(),
                   "Die Anzahl muss eine ganze Zahl von 0 bis %d sein."},
        ZeilenFall{"anzahlZuGross", 4, 40.0, 6000.0, 1000001, QVariant(),
                   "Die Anzahl muss eine ganze Zahl von 0 bis %d sein."},
        ZeilenFall{"datumFalsch", 4, 40.0, 6000.0, 3, "16.12.2026", Datumsmeldung},
        ZeilenFall{"datumMitTab", 4, 40.0, 6000.0, 3, "2026-12-16\t", Datumsmeldung},
        ZeilenFall{"datumMitText", 4, 40.0, 6000.0, 3, "2026-12-16 x", Datumsmeldung},
        ZeilenFall{"auftragMitTab", 4, 40.0, 6000.0, 3, QVariant(), Auftragsmeldung, "Regal\t2"},
        ZeilenFall{"auftragMitLF", 4, 40.0, 6000.0, 3, QVariant(), Auftragsmeldung, "Regal\n"},
        ZeilenFall{"auftragMitCR", 4, 40.0, 6000.0, 3, QVariant(), Auftragsmeldung, "\rRegal"},
        ZeilenFall{"auftragMitESC", 4, 40.0, 6000.0, 3, QVariant(), Auftragsmeldung,
                   "\x1b[31mRegal"},
        ZeilenFall{"auftrag51Zeichen", 4, 40.0, 6000.0, 3, QVariant(), Auftragsmeldung,
                   Zeichen50 + u'x'},
        ZeilenFall{"auftrag50Zeichen", 4, 40.0, 6000.0, 3, QVariant(), nullptr, Zeichen50}));

} // namespace
} // namespace kavozr
