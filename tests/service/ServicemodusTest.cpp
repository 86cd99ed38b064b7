/*
 * Runs the service inside the test process on real temporary folders and compares answer files,
 * folder contents and log lines with what each order should give. The fixture writes the settings
 * file and joins the service to a noting host through the host's finish and error signals. A test
 * then either lets the started service find its orders or drives single cycles by hand. A
 * computation goes on after the call that started it, so a test has to run the event loop until
 * the service is idle before it looks at the results. Expected CSVs come from computing the same
 * sample without the service.
 */
#include "service/Servicemodus.h"

#include "Saege.h"
#include "../masterdata/Datenbanklesen.h"

#include "base/Fehler.h"
#include "geometry/Kollisionspruefung.h"
#include "masterdata/DM.h"
#include "service/ServiceDateien.h"
#include "service/ServiceRechner.h"
#include "base/qt/Textdatei.h"
#include "results/Auftragsberechnung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

using namespace kavozr;

namespace {

// Ends in a slash, so that sample names can be appended directly.
const QString Daten = QStringLiteral(KAVOZR_SOURCE_DIR "/data/");

using test::Saege;

// A collision module whose function is missing: every question about a cut fails.
class TFehlendeKollisionsfunktion : public TKollisionspruefung {
public:
    // Its text has to come back in the error file of the case "Kollision", which shows that the
    // cause of a failed computation reaches the answer.
    bool CalcCollision(long double, long double, long double) override {
        throw std::runtime_error("CF5 fehlt");
    }
};

// The headless host, noting what each order met on its way.
class TTestRechner : public TServiceRechner {
public:
    // Holds copies of the order's values, which stay readable after the service has moved on to
    // another order.
    struct TLauf {
        int32_t maxTime, maxIter, optIter;
        std::string maschine;
        bool gestoppt;
    };

    // The base class does not get the output folder; it is kept here only to list the answers
    // present when an order is taken up.
    TTestRechner(TMaschinendatensatz maschine, std::ostream& meldungen, QString ausgabe)
        : TServiceRechner(std::move(maschine), meldungen), ausgabe(std::move(ausgabe)) {
        // Connected before the cycle, so the order is still there.
        QObject::connect(this, &TServiceRechner::NotifyFinished, this, [this] {
            const TAuftrag& a = *Rechner()->Auftrag();
            laeufe.push_back({a.ber_maxopttime, a.ber_maxoptiter, a.tot_optiter, a.masch_bez,
                              a.b_Terminated.load()});
        });
    }

    // Notes the order before loading it, so that one whose loading fails is counted as taken too.
    // Entry i of antwortenBeimNehmen belongs to entry i of genommen; a missing output folder gives
    // an empty list.
    void LadeAuftrag(const QString& datei) override {
        genommen << QFileInfo(datei).fileName();
        antwortenBeimNehmen.push_back(QDir(ausgabe).entryList(QDir::Files));
        TServiceRechner::LadeAuftrag(datei);
    }

    void StarteBerechnung() override {
        // Set here because the order exists only after loading, and before the base class starts
        // the run, which would otherwise begin without it.
        Rechner()->Auftrag()->masch_colProcData = kollision;
        if (klassisch)
            Rechner()->Optimierung = Optimierungsart::Klassisch;
        TServiceRechner::StarteBerechnung();
    }

    // Memory runs out where the service shows a refusal, inside its error path.
    void ZeigeMeldung(const QString& text) override {
        if (speicherErschoepft)
            throw std::bad_alloc();
        TServiceRechner::ZeigeMeldung(text);
    }

    // Borrowed, not owned: the module has to outlive every computation that uses it. Null unless a
    // test sets it.
    TKollisionspruefung* kollision = nullptr;
    bool speicherErschoepft = false;
    bool klassisch = false; // the classic search alone, without the LP stage
    QStringList genommen;
    std::vector<QStringList> antwortenBeimNehmen;
    std::vector<TLauf> laeufe; // noted when a run has ended

private:
    const QString ausgabe;
};

// Erzeuge builds host and service without starting, Starte also starts the service, NaechsteDatei
// drives one cycle by hand, and WarteBis lets events run until a condition holds. Tests that need
// an order in mid-computation use Erzeuge and call the service's steps themselves.
class Service : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(ein));
        // Zero means no limit, as in ErwarteteCSV, so that both computations do the same work and
        // their CSVs can be compared.
        SchreibeIni("MaxTime=0\nMaxIterations=0\n");
    }

    // Rewrites the whole file, so a key left out of a later call is gone. The default ordner is a
    // null string and gives both usual folders; any other text replaces both folder lines.
    void SchreibeIni(const QString& grenzen, const QString& ordner = {}) {
        QFile datei(ini);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(("[Service]\n" +
                     (ordner.isNull() ? "InputDir=" + ein + "\nOutputDir=" + aus + "\n" : ordner) +
                     grenzen)
                        .toUtf8());
    }

    void Erzeuge(TMaschinendatensatz maschine = Saege()) {
        // The service refers to the host and therefore has to go before the host is replaced.
        service.reset();
        host = std::make_unique<TTestRechner>(std::move(maschine), meldungen, aus);
        // The same depth as in ErwarteteCSV; another one could give another plan and fail the
        // comparisons.
        host->Rechentiefe = 1;
        service = std::make_unique<TServicemodus>(*host, ini);
        // The host's own noting was connected in its constructor. Qt calls slots in the order of
        // connection, so a run is recorded before the service reacts to its end.
        QObject::connect(host.get(), &TServiceRechner::NotifyError, service.get(),
                         &TServicemodus::ServiceError);
        QObject::connect(host.get(), &TServiceRechner::NotifyFinished, service.get(),
                         &TServicemodus::ServiceFinished);
    }

    void Starte(TMaschinendatensatz maschine = Saege()) {
        Erzeuge(std::move(maschine));
        service->Starte();
    }

    // Both are needed: the host may have finished computing while the service still has the order
    // in hand.
    bool Ruhig() const { return !service->FBerechnungRunning && !host->BerechnungLaeuft(); }

    // A service that takes up the next order and is killed during its computation, as SIGKILL
    // leaves it: no answer, no stop, no reset; the claim ends with it. What it took up.
    QStringList ToeteWaehrendDerBerechnung() {
        Erzeuge();
        service->LeseOrdner();
        service->ServiceNextFile();
        EXPECT_TRUE(host->BerechnungLaeuft());
        // Copied before the host, and its list with it, is destroyed.
        const QStringList genommen = host->genommen;
        service.reset();
        host.reset();
        return genommen;
    }

    // Runs the event loop until the condition holds and the service is idle; five minutes
    // without that fail the test.
    void WarteBis(const std::function<bool()>& bedingung) {
        QDeadlineTimer ende(300000);
        bool erreicht;
        // Events run at least once before the first check, so that a wait for nothing but idleness
        // still delivers what is already pending.
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // Both must hold in the same round: an answer file can exist while the service is
            // still busy with the order's end.
            erreicht = bedingung() && Ruhig();
        } while (!erreicht && !ende.hasExpired());
        if (!erreicht)
            ADD_FAILURE() << "the service did not get there within five minutes";
    }
    // Starts a cycle at once instead of waiting for the timer or the watcher. It also returns when
    // the cycle finds nothing to take. As events run meanwhile, the watcher may start further
    // cycles.
    void NaechsteDatei() {
        service->ServiceNextFile();
        WarteBis([] { return true; });
    }

    static void Kopiere(const QString& beispiel, const QString& ziel) {
        // QFile::copy refuses an existing target, so an earlier file of that name has to go first.
        QFile::remove(ziel);
        ASSERT_TRUE(QFile::copy(Daten + beispiel, ziel));
        // The copy takes over the sample's permissions. From a read-only source tree it would be a
        // file that the service leaves lying.
        QFile(ziel).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    // Name filters ignore case unless told otherwise, so "x.KZA" is found as well; hidden files
    // are listed too.
    QStringList Auftraege(const QString& ordner) const {
        return QDir(ordner).entryList({"*.kza"}, QDir::Files | QDir::Hidden);
    }

    // The CSV that the same order gets when computed on its own.
    QStringList ErwarteteCSV(const QString& beispiel) {
        // EXPECT instead of ASSERT, since a fatal assertion can only return from a function
        // without a result.
        TAuftragsberechnung r;
        EXPECT_NO_THROW(r.LadeDatei(Daten + beispiel));
        // Machine, limits and depth must match those of the fixture's host. A change to one side
        // alone makes the comparisons fail for no fault of the service.
        r.Berechnung(Saege(), 0, 0);
        r.StarteBerechnung(1);
        const QString pfad = tmp.path() + "/erwartet.csv";
        r.SaveCSVMaschine(pfad);
        return LeseTextdatei(pfad);
    }

    // The order of these members matters. The paths are built from tmp, the host writes into
    // meldungen, and the service refers to the host; destruction runs backwards, so each goes
    // before what it uses.
    QTemporaryDir tmp;
    const QString ein = tmp.path() + "/Auftraege ein";
    const QString aus = tmp.path() + "/aus";
    const QString arbeit = ein + "/.in-Arbeit";
    const QString ini = tmp.path() + "/kavozr.ini";
    std::ostringstream meldungen;
    std::unique_ptr<TTestRechner> host;
    std::unique_ptr<TServicemodus> service;
};

TEST_F(Service, TwoDroppedFilesAreAnsweredOneAfterTheOther) {
    Starte();
    ASSERT_TRUE(service->TaskBarMode);
    // Lets the start settle on an empty folder, so that the files below are met as arrivals and
    // not by the first look.
    WarteBis([] { return true; });
    // Both arrive at once, as a move from a folder on the same disk does it.
    const QString vorrat = tmp.path() + "/vorrat";
    QDir().mkpath(vorrat);
    Kopiere("Regal-Rundstahl.kza", vorrat + "/a 17.kza");
    Kopiere("Treppe-U-Profil.kza", vorrat + "/B.kza");
    for (const QString name : {"a 17.kza", "B.kza"})
        ASSERT_TRUE(QFile::rename(vorrat + "/" + name, ein + "/" + name));

    // The folder watcher wakes the service; its timer would take ten seconds. Names are
    // taken in order regardless of letter case.
    WarteBis([&] { return QFile::exists(aus + "/B.csv"); });
    // By plain character codes "B" would come before "a"; this order shows that case is ignored.
    EXPECT_EQ(host->genommen, (QStringList{"a 17.kza", "B.kza"}));
    ASSERT_EQ(host->antwortenBeimNehmen.size(), 2u);
    // The first answer was already there when the second order was taken up, so the two were not
    // handled side by side.
    EXPECT_EQ(host->antwortenBeimNehmen[1], QStringList{"a 17.csv"});
    EXPECT_EQ(LeseTextdatei(aus + "/a 17.csv"), ErwarteteCSV("Regal-Rundstahl.kza"));
    EXPECT_EQ(LeseTextdatei(aus + "/B.csv"), ErwarteteCSV("Treppe-U-Profil.kza"));
    EXPECT_TRUE(Auftraege(ein).isEmpty());
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
    EXPECT_EQ(meldungen.str(), "");
}

// Two files that may not be taken, for different reasons: one is still open for writing, the other
// lacks write permission. Only the first obstacle goes away during the test.
TEST_F(Service, FileStillBeingWrittenWaitsAndReadOnlyFileStays) {
    Kopiere("Regal-Rundstahl.kza", ein + "/Offen.kza");
    Kopiere("Regal-Rundstahl.kza", ein + "/Nur lesen.kza");
    ASSERT_TRUE(QFile(ein + "/Nur lesen.kza").setPermissions(QFile::ReadOwner | QFile::ReadGroup));
    // Like cp or an editor, the writer takes no lock.
    const int schreiber = ::open(QFile::encodeName(ein + "/Offen.kza").constData(), O_WRONLY);
    ASSERT_GE(schreiber, 0);

    Starte();
    WarteBis([] { return true; });
    // A cycle by hand after the start, so that passing over both files is seen even if the start
    // did not look at them.
    NaechsteDatei();
    EXPECT_TRUE(host->genommen.isEmpty());
    EXPECT_EQ(Auftraege(ein), (QStringList{"Nur lesen.kza", "Offen.kza"}));

    ::close(schreiber);
    NaechsteDatei();
    EXPECT_EQ(host->genommen, QStringList{"Offen.kza"});
    EXPECT_EQ(QDir(aus).entryList(QDir::Files), QStringList{"Offen.csv"});
    // One more cycle, now that nothing else is left to take, shows that the read-only file is not
    // picked up later.
    NaechsteDatei();
    EXPECT_EQ(Auftraege(ein), QStringList{"Nur lesen.kza"});
    EXPECT_EQ(host->genommen.size(), 1);
}

QStringList ZeilenDesBeispiels(const QString& name) {
    return LeseTextdatei(Daten + name);
}

TEST_F(Service, AnOrderCutOffInsideItsLastLineWaitsAMinute) {
    // As a writer leaves it that closes the file between two parts.
    QFile beispiel(Daten + "Regal-Rundstahl.kza");
    ASSERT_TRUE(beispiel.open(QIODevice::ReadOnly));
    const QByteArray ganz = beispiel.readAll();
    // Keeps three bytes from the match on: the row beginning "8\t400" ends as "8\t4". That still
    // reads as a number, so the content alone does not give the cut away; the missing rest of the
    // line does.
    const QByteArray halb = ganz.left(ganz.indexOf("8\t400") + 3);
    QFile datei(ein + "/Halb.kza");
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(halb), halb.size());
    // Closed before the service starts, so that the order waits for its unfinished line and not
    // for an open writer.
    datei.close();
    Starte();
    NaechsteDatei();
    EXPECT_TRUE(host->genommen.isEmpty());
    EXPECT_EQ(Auftraege(ein), QStringList{"Halb.kza"});

    // Left alone for a minute, it is taken as it is.
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    // 61 seconds lie just beyond the minute. The file has to be open for setFileTime, and
    // ReadWrite opens it without emptying it.
    ASSERT_TRUE(datei.setFileTime(QDateTime::currentDateTime().addSecs(-61),
                                  QFileDevice::FileModificationTime));
    datei.close();
    NaechsteDatei();
    EXPECT_EQ(host->genommen, QStringList{"Halb.kza"});
}

TEST_F(Service, EachFaultIsAnsweredWithItsErrorFile) {
    TFehlendeKollisionsfunktion fehlendesModul;
    // One faulty order and its expected traces: the lines of the error file and, where meldung is
    // filled, the message that also goes to the log. The two flags change the machine or the
    // collision module instead of the order.
    struct TFall {
        QString name;
        std::function<QStringList()> auftrag;
        QStringList fehlerdatei;
        QString meldung; // shown as a message box by the window; empty: none
        bool festerWinkel = false;
        bool kollisionFehlt = false;
    };
    const QString abgebrochen = "Operation abgebrochen";
    const std::vector<TFall> faelle = {
        {"Kein Auftrag",
         [] {
             return QStringList{"KAVO_ADATA V6", "mm"};
         },
         {abgebrochen, "Die Auftragsdaten sind ungültig."},
         "Die Auftragsdaten sind ungültig."},
        {"In Zoll",
         [] { return QStringList{"KAVO_ADATA V2", "in.", "X", "0", "0", ""}; },
         {"Die Maßeinheit von Auftrag und Maschine stimmen nicht überein!"},
         {}},
        {"Ohne Anschnitt",
         [] {
             QStringList z = ZeilenDesBeispiels("Regal-Rundstahl.kza");
             z[13] = "fünf";
             return z;
         },
         {abgebrochen, "Die Anschnittlänge ist ungültig!"},
         "Die Anschnittlänge ist ungültig!"},
        {"Zu kurz",
         [] { return ZeilenDesBeispiels("Regal-Rundstahl.kza").mid(0, 16); },
         {"Die Auftragsdaten enden vor Zeile 17."},
         {}},
        {"Keine Zahl",
         [] {
             QStringList z = ZeilenDesBeispiels("Regal-Rundstahl.kza");
             z[14] = "drei";
             return z;
         },
         {"\"drei\" ist keine gültige ganze Zahl."},
         {}},
        {"Kollision",
         [] { return ZeilenDesBeispiels("Regal-Rundstahl.kza"); },
         {"Es ist ein Fehler bei der Berechnung aufgetreten:", "", "CF5 fehlt"},
         {},
         false,
         true},
        {"Nichts passt",
         [] {
             QStringList z = ZeilenDesBeispiels("Regal-Rundstahl.kza");
             // Asks for 7000 mm in these rows, which no stock length of the sample can give. The
             // index in the part name keeps the rows distinguishable.
             for (const int zeile : {19, 20, 21, 23, 24})
                 z[zeile] = "2\t7000\tTeil " + QString::number(zeile);
             return z;
         },
         {"Auftrag nicht erfüllt!",
          "Die Fixlänge 7000 mm ist länger als jede verwendbare Lagerlänge."},
         {}},
        {"Feste Winkel",
         [] { return ZeilenDesBeispiels("Gelaender-Winkel.kza"); },
         {"Die Maschine verfügt nicht über eine automatische Winkelanpassung. Daher kann der "
          "Auftrag nicht exportiert werden."},
         {},
         true,
         false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        // The stream belongs to the fixture and outlives each service, so the lines of the case
        // before would otherwise count here.
        meldungen.str("");
        TMaschinendatensatz maschine = Saege();
        maschine.FIXWINKEL = fall.festerWinkel ? 1 : 0;
        Starte(maschine);
        // Set before the order is written, so that no cycle can compute it without the faulty
        // module. Each case has a new host, so nothing carries over.
        host->kollision = fall.kollisionFehlt ? &fehlendesModul : nullptr;
        // An answer of an earlier order of the same name is replaced.
        QDir().mkpath(aus);
        SchreibeTextdatei(aus + "/" + fall.name + ".err", {"alt"});
        // Written after the old answer: an order put there first could be answered before "alt" is
        // in place, and the old text would then replace the new answer.
        SchreibeTextdatei(ein + "/" + fall.name + ".kza", fall.auftrag());

        NaechsteDatei();
        // Taken exactly once: a faulty order is answered and done with, not tried again.
        EXPECT_EQ(host->genommen, QStringList{fall.name + ".kza"});
        EXPECT_EQ(LeseTextdatei(aus + "/" + fall.name + ".err"), fall.fehlerdatei);
        // Windows-1252 with CR LF: every umlaut one byte, never UTF-8's lead byte 0xC3.
        QFile datei(aus + "/" + fall.name + ".err");
        // Read as raw bytes, because a comparison of decoded lines would show neither the encoding
        // nor the line ends.
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray roh = datei.readAll();
        EXPECT_TRUE(roh.endsWith("\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(roh.count("\n"), roh.count("\r\n"));
        EXPECT_FALSE(roh.contains('\xC3'));
        EXPECT_FALSE(QFile::exists(aus + "/" + fall.name + ".csv"));
        EXPECT_TRUE(Auftraege(ein).isEmpty());
        EXPECT_TRUE(Auftraege(arbeit).isEmpty());
        if (fall.meldung.isEmpty())
            EXPECT_EQ(meldungen.str(), "");
        else
            EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d " +
                                           QRegularExpression::escape(fall.meldung) + "\\n$")
                            .match(QString::fromStdString(meldungen.str()))
                            .hasMatch())
                << meldungen.str();
    }
}

// Linux keeps "x.kza" and "x.KZA" apart, so both can lie in the folder at once. With one answer
// name for both, the second answer would replace the first.
TEST_F(Service, AnswerNamesKeepTheCaseOfTheOrdersExtensionSoNoAnswerIsShared) {
    Starte();
    Kopiere("Regal-Rundstahl.kza", ein + "/x.kza");
    Kopiere("Treppe-U-Profil.kza", ein + "/x.KZA");
    NaechsteDatei();
    NaechsteDatei();
    QStringList genommen = host->genommen;
    // The names differ only in case, so which of them comes first is not part of what is tested.
    genommen.sort();
    EXPECT_EQ(genommen, (QStringList{"x.KZA", "x.kza"}));
    EXPECT_EQ(LeseTextdatei(aus + "/x.csv"), ErwarteteCSV("Regal-Rundstahl.kza"));
    EXPECT_EQ(LeseTextdatei(aus + "/x.CSV"), ErwarteteCSV("Treppe-U-Profil.kza"));
    // Each letter of the answer's extension takes the case of the letter in the same place: "Kza"
    // turns "err" into "Err", and "kzA" turns "csv" into "csV".
    EXPECT_EQ(Antwortname("Auftrag 1.Kza", ".err"), "Auftrag 1.Err");
    EXPECT_EQ(Antwortname("a.b.kzA", ".csv"), "a.b.csV");
}

// Covers both kinds of answer, the CSV and the error file. Each must replace a link of its name by
// a file of its own and leave the link's target as it was.
TEST_F(Service, AnAnswerIsNeverWrittenThroughALink) {
    const QString fremd = tmp.path() + "/fremd.txt";
    SchreibeTextdatei(fremd, {"fremd"});
    QDir().mkpath(aus);
    ASSERT_TRUE(QFile::link(fremd, aus + "/Regal.csv"));
    ASSERT_TRUE(QFile::link(fremd, aus + "/Leer.err"));
    Starte();
    Kopiere("Regal-Rundstahl.kza", ein + "/Regal.kza");
    SchreibeTextdatei(ein + "/Leer.kza", {"kein Auftrag"});
    NaechsteDatei();
    NaechsteDatei();

    EXPECT_EQ(LeseTextdatei(fremd), QStringList{"fremd"});
    EXPECT_FALSE(QFileInfo(aus + "/Regal.csv").isSymLink());
    EXPECT_EQ(LeseTextdatei(aus + "/Regal.csv"), ErwarteteCSV("Regal-Rundstahl.kza"));
    EXPECT_FALSE(QFileInfo(aus + "/Leer.err").isSymLink());
    EXPECT_EQ(LeseTextdatei(aus + "/Leer.err"),
              (QStringList{"Operation abgebrochen", "Die Auftragsdaten sind ungültig."}));
}

TEST_F(Service, MemoryRunningOutInTheErrorPathLeavesTheOrderForTheNextTick) {
    Starte();
    QStringList z = ZeilenDesBeispiels("Regal-Rundstahl.kza");
    // This fault is one that the service shows as a message, which leads into ZeigeMeldung, where
    // the host then throws.
    z[13] = "fünf";
    SchreibeTextdatei(ein + "/Knapp.kza", z);
    host->speicherErschoepft = true;
    NaechsteDatei();
    EXPECT_TRUE(Ruhig());
    // The order was already claimed, so it waits in the work folder and not in the input folder.
    EXPECT_EQ(Auftraege(arbeit), QStringList{"Knapp.kza"});
    EXPECT_NE(meldungen.str().find("Der Auftrag \"Knapp.kza\" bleibt bis zum nächsten Versuch "
                                   "liegen."),
              std::string::npos)
        << meldungen.str();

    host->speicherErschoepft = false;
    // With memory back, the same order is taken from the work folder and gets its usual error
    // file.
    NaechsteDatei();
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
    EXPECT_EQ(LeseTextdatei(aus + "/Knapp.err"),
              (QStringList{"Operation abgebrochen", "Die Anschnittlänge ist ungültig!"}));
}

TEST_F(Service, FilesItCannotTakeGetOneLogLineEach) {
    Starte();
    WarteBis([] { return true; });
    // A link to nothing and a link to a device: both names look like orders, but neither leads to
    // an ordinary file.
    ASSERT_TRUE(QFile::link(tmp.path() + "/nirgends.kza", ein + "/Weg.kza"));
    ASSERT_TRUE(QFile::link("/dev/null", ein + "/Geraet.kza"));
    // A link to a good order outside: neither read, nor moved, nor answered.
    const QString aussen = tmp.path() + "/aussen.kza";
    Kopiere("Treppe-U-Profil.kza", aussen);
    ASSERT_TRUE(QFile::link(aussen, ein + "/Verweis.kza"));
    // Opening a pipe for reading waits until somebody writes to it, so a service that simply
    // opened it would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ein + "/Rohr.kza").constData(), 0600), 0);
    // The byte 0xFF occurs in no valid UTF-8 text. The name is built and opened as raw bytes
    // because a QString could not carry it unchanged.
    const QByteArray ungueltig = QFile::encodeName(ein) + "/Kein UTF-8 \xff.kza";
    const int fd = ::open(ungueltig.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The one good order among them must still be served.
    Kopiere("Regal-Rundstahl.kza", ein + "/Gut.kza");
    meldungen.str("");

    NaechsteDatei();
    NaechsteDatei();
    NaechsteDatei();
    EXPECT_EQ(host->genommen, QStringList{"Gut.kza"});
    const QString log = QString::fromStdString(meldungen.str());
    // Three cycles, but one line per file. The last name is searched without its end, since the
    // invalid byte has no fixed form in the log.
    for (const QString name : {"Weg.kza", "Geraet.kza", "Verweis.kza", "Rohr.kza", "Kein UTF-8"})
        EXPECT_EQ(log.count(name), 1) << name.toStdString() << "\n" << meldungen.str();
    EXPECT_EQ(log.count("wird nicht übernommen"), 5) << meldungen.str();
    EXPECT_EQ(QDir(aus).entryList(QDir::Files), QStringList{"Gut.csv"});
    EXPECT_TRUE(QFileInfo(ein + "/Verweis.kza").isSymLink());
    EXPECT_EQ(LeseTextdatei(aussen), ZeilenDesBeispiels("Treppe-U-Profil.kza"));
    ::unlink(ungueltig.constData()); // which the temporary folder could not remove
}

// The work folder's name leads outside the input folder. Following it would move the waiting order
// out and treat a foreign file as an order left behind.
TEST_F(Service, AWorkFolderThatIsALinkTakesNothingAndMovesNothingOutside) {
    const QString aussen = tmp.path() + "/aussen";
    ASSERT_TRUE(QDir().mkpath(aussen));
    Kopiere("Treppe-U-Profil.kza", aussen + "/Dort.kza");
    ASSERT_TRUE(QFile::link(aussen, arbeit));
    Kopiere("Regal-Rundstahl.kza", ein + "/Hier.kza");
    Starte();
    NaechsteDatei();

    EXPECT_TRUE(host->genommen.isEmpty());
    EXPECT_EQ(Auftraege(ein), QStringList{"Hier.kza"});
    // Nothing was added and nothing taken away: "Hier.kza" did not arrive and "Dort.kza" was not
    // used up.
    EXPECT_EQ(QDir(aussen).entryList(QDir::Files), QStringList{"Dort.kza"});
    EXPECT_TRUE(QDir(aus).entryList(QDir::Files).isEmpty());
    EXPECT_NE(meldungen.str().find("kann nicht in den Ordner"), std::string::npos)
        << meldungen.str();
}

// Walks through three obstacles in turn, a link and a file in place of the work folder and a file
// in place of the output folder, and then clears the way. The counts add up, as the log is not
// emptied in between.
TEST_F(Service, ARefusalMetAgainAtEveryCycleIsLoggedOncePerOrderAndState) {
    const auto zyklen = [this] {
        for (int i = 0; i < 3; ++i)
            NaechsteDatei();
    };
    const auto anzahl = [this](const QString& text) {
        return QString::fromStdString(meldungen.str()).count(text);
    };
    const QString aussen = tmp.path() + "/aussen";
    ASSERT_TRUE(QDir().mkpath(aussen));
    ASSERT_TRUE(QFile::link(aussen, arbeit));
    Kopiere("Regal-Rundstahl.kza", ein + "/A.kza");
    Kopiere("Treppe-U-Profil.kza", ein + "/B.kza");
    Starte();
    zyklen();
    const QString verschieben = "kann nicht in den Ordner";
    // Two orders with one line each give 2, although three cycles met the refusal.
    EXPECT_EQ(anzahl(verschieben), 2) << meldungen.str();
    EXPECT_EQ(anzahl(ein + "/A.kza"), 1) << meldungen.str();

    // Another state: a file in the work folder's place. Logged again, once per order.
    ASSERT_TRUE(QFile::remove(arbeit));
    SchreibeTextdatei(arbeit, {"im Weg"});
    zyklen();
    // The 2 lines from before and one more for each of the two orders.
    EXPECT_EQ(anzahl(verschieben), 4) << meldungen.str();
    EXPECT_EQ(anzahl(ein + "/B.kza"), 2) << meldungen.str();

    // The work folder free, but not the output folder: the first order is computed at every
    // cycle (the watcher may add some) and its answer refused each time.
    ASSERT_TRUE(QFile::remove(arbeit));
    SchreibeTextdatei(aus, {"im Weg"});
    zyklen();
    ASSERT_GE(host->genommen.size(), 3);
    // The first order goes back to the front each time, so the second is never reached while the
    // answer is refused.
    EXPECT_EQ(host->genommen.count("A.kza"), host->genommen.size());
    EXPECT_EQ(anzahl("kann nicht geschrieben werden"), 1) << meldungen.str();

    ASSERT_TRUE(QFile::remove(aus));
    zyklen();
    // Three cycles are enough for both orders, as each cycle can now finish one.
    EXPECT_EQ(QDir(aus).entryList(QDir::Files), (QStringList{"A.csv", "B.csv"}));
    // Still the 4 from above: moving into the work folder works again and adds no line.
    EXPECT_EQ(anzahl(verschieben), 4) << meldungen.str();
}

// Changes the settings file between orders while the service keeps running. The limits are read
// from the order at the end of each run, so the test sees what the computation really had and not
// only what the service read.
TEST_F(Service, LimitsAreReadAfreshForEveryOrderAndBindItsJob) {
    SchreibeIni("MaxTime=30\nMaxIterations=1\nMachine=Andere\n");
    Starte();
    // The improvement rounds counted below are the classic search's.
    host->klassisch = true;
    Kopiere("Regal-Rundstahl.kza", ein + "/Erster.kza");
    NaechsteDatei();
    // The name from the settings is read, though no machine is chosen by it, as the end of the
    // test shows.
    EXPECT_EQ(service->FAutomachine, "Andere");
    SchreibeIni("MaxTime=45\nMaxIterations=0\nMachine=Dritte\n");
    Kopiere("Regal-Rundstahl.kza", ein + "/Zweiter.kza");
    NaechsteDatei();
    EXPECT_EQ(service->FAutomachine, "Dritte");
    // A negative limit is none, not one that has always run out.
    SchreibeIni("MaxTime=-5\nMaxIterations=-1\n");
    // The file written just above has no Machine line; only the limits matter for this order.
    Kopiere("Regal-Rundstahl.kza", ein + "/Dritter.kza");
    NaechsteDatei();

    // Without a limit this order takes two improvement rounds; the first limit stops at one.
    ASSERT_EQ(host->laeufe.size(), 3u);
    EXPECT_EQ(host->laeufe[0].maxTime, 30);
    EXPECT_EQ(host->laeufe[0].maxIter, 1);
    EXPECT_EQ(host->laeufe[0].optIter, 1);
    EXPECT_EQ(host->laeufe[1].maxTime, 45);
    EXPECT_EQ(host->laeufe[1].maxIter, 0);
    EXPECT_EQ(host->laeufe[1].optIter, 2);
    // -5 has become 0, and the two rounds below are the same as in the run without a limit.
    EXPECT_EQ(host->laeufe[2].maxTime, 0);
    EXPECT_EQ(host->laeufe[2].maxIter, 0);
    EXPECT_EQ(host->laeufe[2].optIter, 2);
    // The setting Machine selects nothing: the machine is the one the service started with.
    for (const auto& lauf : host->laeufe)
        EXPECT_EQ(lauf.maschine, "Säge");
    // A folder listing is sorted by name, so this says nothing about the order of the
    // computations.
    EXPECT_EQ(QDir(aus).entryList(QDir::Files),
              (QStringList{"Dritter.csv", "Erster.csv", "Zweiter.csv"}));
}

TEST_F(Service, OrderLeftInTheWorkFolderIsAnsweredFirst) {
    // As a service killed during a computation leaves it.
    QDir().mkpath(arbeit);
    Kopiere("Treppe-U-Profil.kza", arbeit + "/Z alt.kza");
    // "A neu" sorts before "Z alt", so the expected order can only come from the work folder going
    // first.
    Kopiere("Regal-Rundstahl.kza", ein + "/A neu.kza");
    Starte();
    WarteBis([&] { return QFile::exists(aus + "/A neu.csv"); });
    EXPECT_EQ(host->genommen, (QStringList{"Z alt.kza", "A neu.kza"}));
    EXPECT_EQ(LeseTextdatei(aus + "/Z alt.csv"), ErwarteteCSV("Treppe-U-Profil.kza"));
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
}

// A single end during the computation leaves the order a second try; after the second end it is
// answered with an error and moved to ".Absturz". The loop runs this twice to cover a name already
// used there.
TEST_F(Service, AnOrderWhoseComputationEndedTheProgramTwiceIsAnsweredAndSetAside) {
    const QStringList fehler{"Die Berechnung dieses Auftrags hat das Programm beendet.",
                             "Der Auftrag liegt jetzt im Ordner \"" + ein +
                                 "/.Absturz\" und wird nicht noch einmal berechnet."};
    // The second order of the same name is kept beside the first.
    for (const QString abgelegt : {"R.kza", "R (2).kza"}) {
        SCOPED_TRACE(abgelegt.toStdString());
        // Clears the answers, so that the R.err read below stems from this round. For a folder
        // that does not exist yet the call succeeds as well.
        ASSERT_TRUE(QDir(aus).removeRecursively());
        Kopiere("Regal-Rundstahl.kza", ein + "/R.kza");
        // The kill comes after the order was claimed and its computation begun, so the next
        // service finds it in the work folder.
        EXPECT_EQ(ToeteWaehrendDerBerechnung(), QStringList{"R.kza"});
        // One end may have been the kill's alone: the order is computed again.
        EXPECT_EQ(ToeteWaehrendDerBerechnung(), QStringList{"R.kza"});

        // A second, harmless order: its CSV shows that the service goes on, and gives the wait an
        // end that does not depend on R.
        Kopiere("Treppe-U-Profil.kza", ein + "/T.kza");
        Starte();
        WarteBis([&] { return QFile::exists(aus + "/T.csv"); });
        // R is missing here because it was answered without being loaded a third time.
        EXPECT_EQ(host->genommen, QStringList{"T.kza"});
        EXPECT_EQ(LeseTextdatei(aus + "/R.err"), fehler);
        EXPECT_EQ(LeseTextdatei(ein + "/.Absturz/" + abgelegt),
                  ZeilenDesBeispiels("Regal-Rundstahl.kza"));
        // Neither the order nor a hidden mark of its computation may remain, or the next R.kza
        // would not start afresh.
        EXPECT_TRUE(QDir(arbeit).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(Service, TwoServicesOnOneFolderTakeEachOrderOnce) {
    // As two saw PCs sharing a folder: the order one of them works on lies in the shared work
    // folder, and is no leftover for the other.
    Kopiere("Gestell-Vierkantrohr.kza", ein + "/A.kza");
    Kopiere("Regal-Rundstahl.kza", ein + "/B.kza");
    // Built without Starte and driven by hand, so that exactly one order is in computation when
    // the second service looks at the folder.
    Erzeuge();
    service->LeseOrdner();
    service->ServiceNextFile();
    ASSERT_TRUE(host->BerechnungLaeuft());
    // A lies in the work folder but is claimed by the first service. The second must tell it from
    // a leftover, which it would take first.
    ASSERT_EQ(Auftraege(arbeit), QStringList{"A.kza"});

    TTestRechner zweiterHost(Saege(), meldungen, aus);
    zweiterHost.Rechentiefe = 1;
    TServicemodus zweiter(zweiterHost, ini);
    // The second pair is not built by Erzeuge, so its end signal has to be connected here;
    // otherwise its service would not learn that the computation is over.
    QObject::connect(&zweiterHost, &TServiceRechner::NotifyFinished, &zweiter,
                     &TServicemodus::ServiceFinished);
    zweiter.LeseOrdner();
    zweiter.ServiceNextFile();
    // WarteBis watches only the fixture's own service and host for idleness, so the condition has
    // to ask for the second pair itself.
    WarteBis([&] {
        return QFile::exists(aus + "/A.csv") && QFile::exists(aus + "/B.csv") &&
               !zweiter.FBerechnungRunning && !zweiterHost.BerechnungLaeuft();
    });
    EXPECT_EQ(host->genommen, QStringList{"A.kza"});
    EXPECT_EQ(zweiterHost.genommen, QStringList{"B.kza"});
    EXPECT_EQ(LeseTextdatei(aus + "/B.csv"), ErwarteteCSV("Regal-Rundstahl.kza"));
    // Had the second service taken A for an order that had ended the program, an error file could
    // stand here.
    EXPECT_FALSE(QFile::exists(aus + "/A.err"));
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());

    // A service killed on the way leaves its order unclaimed: the next one takes it.
    Kopiere("Treppe-U-Profil.kza", arbeit + "/C.kza");
    // C was put straight into the work folder and belongs to no running service, so it is a true
    // leftover.
    zweiter.ServiceNextFile();
    WarteBis([&] { return QFile::exists(aus + "/C.csv") && !zweiterHost.BerechnungLaeuft(); });
    EXPECT_EQ(zweiterHost.genommen, (QStringList{"B.kza", "C.kza"}));
}

TEST_F(Service, StopDuringAComputationKeepsItsOrderForTheNextStart) {
    Kopiere("Gestell-Vierkantrohr.kza", ein + "/Gestell.kza");
    Erzeuge();
    service->Starte();
    service->ServiceNextFile();
    ASSERT_TRUE(host->BerechnungLaeuft());
    int beendet = 0;
    // Connected before Beende is called, so that the signal is caught however soon it comes. It
    // must come exactly once.
    QObject::connect(service.get(), &TServicemodus::Beendet, [&] { ++beendet; });
    service->Beende();
    WarteBis([&] { return beendet > 0; });
    EXPECT_EQ(beendet, 1);
    ASSERT_EQ(host->laeufe.size(), 1u);
    // The run ended because it was told to, not because the search was complete; its unfinished
    // plan must not become an answer.
    EXPECT_TRUE(host->laeufe[0].gestoppt);
    EXPECT_TRUE(QDir(aus).entryList(QDir::Files).isEmpty());
    // Without the marks of its computation: a stop is no end of the program.
    EXPECT_EQ(QDir(arbeit).entryList(QDir::Files | QDir::Hidden), QStringList{"Gestell.kza"});

    // A new host and service on the same folders take the order up from the work folder and
    // compute it to the end.
    Starte();
    WarteBis([&] { return QFile::exists(aus + "/Gestell.csv"); });
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
}

TEST_F(Service, AnswerThatCannotBeWrittenKeepsTheOrderForTheNextTick) {
    // A file where the output folder should be: no folder can be made there.
    SchreibeTextdatei(aus, {"im Weg"});
    Kopiere("Regal-Rundstahl.kza", ein + "/A.kza");
    Starte();
    WarteBis([] { return true; });
    NaechsteDatei();
    // Hidden files are listed as well: the order alone remains, without marks that would count as
    // an end of the program.
    EXPECT_EQ(QDir(arbeit).entryList(QDir::Files | QDir::Hidden), QStringList{"A.kza"});
    // Anchored only at the start, so the first log line is checked and further lines would do no
    // harm.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d Die Datei \"" +
                                   QRegularExpression::escape(aus) +
                                   "/A.csv\" kann nicht geschrieben werden.\n")
                    .match(QString::fromStdString(meldungen.str()))
                    .hasMatch())
        << meldungen.str();

    // The folder is created once nothing is in its way.
    ASSERT_TRUE(QFile::remove(aus));
    // The order waiting in the work folder is computed again, as only the order was kept and not
    // its result.
    NaechsteDatei();
    EXPECT_EQ(LeseTextdatei(aus + "/A.csv"), ErwarteteCSV("Regal-Rundstahl.kza"));
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
}

// An order that cannot be moved into the work folder is noted and stays; the next one is
// taken up in the same cycle.
TEST_F(Service, AFullOutputDiskKeepsTheOrderUntilSpaceReturns) {
    ASSERT_TRUE(QDir().mkpath(aus));
    // Has to outlive the guard below, which keeps a bare pointer into it. Being declared earlier,
    // it is destroyed later.
    const QByteArray ausgabe = QFile::encodeName(aus);
    // Mounting needs rights that an ordinary user lacks, so the test is skipped where the system
    // refuses.
    if (::mount("tmpfs", ausgabe.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small disk can be mounted here: " << std::strerror(errno);
    // Unmounts however the test ends, also after a failed assertion, and before the fixture
    // removes the temporary folder. MNT_DETACH works even if a file there is still open.
    const std::unique_ptr<const char, void (*)(const char*)> aushaengen(
        ausgabe.constData(), [](const char* pfad) { ::umount2(pfad, MNT_DETACH); });
    // Filled to the last block.
    const int voll = ::open((ausgabe + "/voll").constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(voll, 0);
    const std::vector<char> block(4096, 'x');
    // Ends when write reports the full disk. With 64 KiB at most 16 blocks of 4096 bytes fit.
    while (::write(voll, block.data(), block.size()) > 0) {
    }
    ::close(voll);

    Kopiere("Regal-Rundstahl.kza", ein + "/A.kza");
    Starte();
    NaechsteDatei();
    EXPECT_EQ(Auftraege(arbeit), QStringList{"A.kza"});
    // The failed attempt leaves nothing in the output folder, not even a hidden part of an answer.
    EXPECT_EQ(QDir(aus).entryList(QDir::Files | QDir::Hidden), QStringList{"voll"});

    ASSERT_TRUE(QFile::remove(aus + "/voll"));
    NaechsteDatei();
    EXPECT_EQ(LeseTextdatei(aus + "/A.csv"), ErwarteteCSV("Regal-Rundstahl.kza"));
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
}

TEST_F(Service, FileThatCannotBeMovedDoesNotHoldUpTheNext) {
    // A folder of the same name in the work folder is in the way of the first.
    ASSERT_TRUE(QDir().mkpath(arbeit + "/A.kza"));
    // The file inside keeps the folder from being removed as an empty one.
    SchreibeTextdatei(arbeit + "/A.kza/drin", {"x"});
    Kopiere("Regal-Rundstahl.kza", ein + "/A.kza");
    Kopiere("Treppe-U-Profil.kza", ein + "/B.kza");
    Starte();
    WarteBis([] { return true; });
    NaechsteDatei();
    EXPECT_EQ(host->genommen, QStringList{"B.kza"});
    // The blocked order stays where it was and can be taken once the way is free.
    EXPECT_EQ(Auftraege(ein), QStringList{"A.kza"});
    EXPECT_NE(meldungen.str().find("kann nicht in den Ordner"), std::string::npos)
        << meldungen.str();
}

// Two different outcomes: a missing or empty folder setting makes Starte throw, while a named
// folder that does not exist is only logged and leaves the service inactive.
TEST_F(Service, StartNeedsBothFoldersAndWatchesOnlyAnExistingOne) {
    const QString fehlen =
        "Parameter der Ini-Datei fehlen. Servicemode kann nicht gestartet werden.";
    for (const QString& ordner : {"InputDir=" + ein + "\n", "OutputDir=" + aus + "\n",
                                  "InputDir=\nOutputDir=" + aus + "\n"}) {
        SchreibeIni("MaxTime=7\n", ordner);
        // Only built here, so that the call to Starte that throws stands inside the try block.
        Erzeuge();
        try {
            service->Starte();
            // Notes the failure without leaving the test, so the remaining combinations are still
            // tried.
            ADD_FAILURE() << "started with " << ordner.toStdString();
        } catch (const EMeldung& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), fehlen);
        }
        EXPECT_FALSE(service->TaskBarMode);
        EXPECT_TRUE(service->FInputDir.isEmpty());
        // The limits stay in effect for interactive computations.
        EXPECT_EQ(service->FMaxTime, 7);
    }

    const QString fehlt = tmp.path() + "/fehlt";
    SchreibeIni("", "InputDir=" + fehlt + "\nOutputDir=" + aus + "\n");
    Starte();
    EXPECT_FALSE(service->TaskBarMode);
    // Unlike after a refused start, the folder's name is kept although nothing is watched.
    EXPECT_EQ(service->FInputDir, fehlt);
    EXPECT_NE(meldungen.str().find(" Invalid Directory: " + fehlt.toStdString() + "/\n"),
              std::string::npos)
        << meldungen.str();
}

// A new store in the database file: stock bars of 6000 mm besides 10 remnants of 3000 for the
// profile of Regal-Rundstahl, which needs more than one bar.
void FuelleLager(const QString& db, int lagerstaebe) {
    // Without this, rows of an earlier case would stay and add to the stock.
    QFile::remove(db);
    const QFileInfo datei(db);
    TDM dm(datei.absolutePath(), datei.fileName());
    auto& q = dm.q_lager;
    // Each tuple is length, number and the REST mark: 0 for the stock bars, 1 for the remnants.
    for (const auto& [laenge, anzahl, rest] :
         {std::tuple{6000.0, lagerstaebe, 0}, std::tuple{3000.0, 10, 1}}) {
        const int z = q.NeueZeile();
        q.Setze(z, "PROFIL", 1);
        q.Setze(z, "ABM1", 20.0);
        q.Setze(z, "LAENGE", laenge);
        q.Setze(z, "ANZAHL", anzahl);
        q.Setze(z, "REST", rest);
        q.Speichere();
    }
}

// Only Buchen=1 with enough stock changes the store. With too little stock the order gets an error
// file in place of the CSV, and nothing is booked.
TEST_F(Service, BuchtErfuelltePlaeneVorDerCSVWennDieEinstellungEsSagt) {
    const QString db = tmp.path() + "/lager.sdb";
    const auto stand = [&] { return test::LiesZeilen(db, "select * from LAGER order by NR"); };
    struct Fall {
        const char* einstellung;
        int lagerstaebe;
        bool csv, gebucht;
    };
    // Without the setting and with 0 the store stays as it is. With 1, 50 bars suffice, while a
    // single bar is too little and has to lead to the error.
    for (const Fall& fall : {Fall{"", 50, true, false}, Fall{"Buchen=0\n", 50, true, false},
                             Fall{"Buchen=1\n", 50, true, true}, Fall{"Buchen=1\n", 1, false, false}}) {
        QDir(aus).removeRecursively();
        FuelleLager(db, fall.lagerstaebe);
        const auto vorher = stand();
        SchreibeIni(QStringLiteral("MaxTime=0\nMaxIterations=0\n") + fall.einstellung);
        Starte();
        // Set before the order is copied in, so that its computation already finds this store.
        host->Datenbank = db;
        Kopiere("Regal-Rundstahl.kza", ein + "/R.kza");
        // Waits for either answer, so that a wrong kind fails at once below and not after the five
        // minutes.
        WarteBis([&] { return QFile::exists(aus + "/R.csv") || QFile::exists(aus + "/R.err"); });
        const std::string name = fall.einstellung + std::to_string(fall.lagerstaebe);
        EXPECT_EQ(QFile::exists(aus + "/R.csv"), fall.csv) << name;
        if (!fall.csv) {
            EXPECT_TRUE(LeseTextdatei(aus + "/R.err").value(0).startsWith("Im Lager fehlen "))
                << name;
        }
        // Compares all rows with those before the order, so a partial booking would show as well.
        EXPECT_EQ(stand() != vorher, fall.gebucht) << name;
        TDM dm(tmp.path(), "lager.sdb");
        EXPECT_EQ(dm.Lager().LetzteBuchung().has_value(), fall.gebucht) << name;
    }
}

TEST_F(Service, EinNachDerBuchungUnbeantworteterAuftragWirdNichtZweimalGebucht) {
    SchreibeIni("MaxTime=0\nMaxIterations=0\nBuchen=1\n");
    // Leaves out NR and sorts by content, so that two database files count as equal when they hold
    // the same stock under different row numbers.
    const auto inhalt = [](const QString& db) {
        return test::LiesZeilen(db, "select PROFIL, ABM1, LAENGE, ANZAHL, REST, AUFTRAG, DATUM "
                                    "from LAGER order by LAENGE, REST, ANZAHL");
    };
    // The store after one booking of the order.
    const QString einmal = tmp.path() + "/einmal.sdb";
    FuelleLager(einmal, 50);
    Starte();
    host->Datenbank = einmal;
    Kopiere("Regal-Rundstahl.kza", ein + "/R.kza");
    WarteBis([&] { return QFile::exists(aus + "/R.csv"); });
    // This CSV was only the sign that the first booking was done; the later waits must not find
    // it.
    ASSERT_TRUE(QFile::remove(aus + "/R.csv"));

    // Booked, but the answer cannot be written (as when the service dies right after the
    // booking): the order stays and is computed again.
    const QString db = tmp.path() + "/lager.sdb";
    FuelleLager(db, 50);
    const auto vorher = inhalt(db);
    ASSERT_TRUE(QDir(aus).removeRecursively());
    SchreibeTextdatei(aus, {"eine Datei, wo der Ausgabeordner sein sollte"});
    Starte();
    host->Datenbank = db;
    Kopiere("Regal-Rundstahl.kza", ein + "/R.kza");
    // Both conditions are needed: the changed store shows that the booking is done, the order in
    // the work folder that its answer was refused.
    WarteBis([&] { return Auftraege(arbeit) == QStringList{"R.kza"} && inhalt(db) != vorher; });
    // Exactly one booking so far. Checked before the retry, so that a difference at the end can
    // only stem from the second computation.
    ASSERT_EQ(inhalt(db), inhalt(einmal));
    ASSERT_TRUE(QFile::remove(aus));
    NaechsteDatei();
    WarteBis([&] { return QFile::exists(aus + "/R.csv"); });
    EXPECT_TRUE(Auftraege(arbeit).isEmpty());
    // The order was computed and answered a second time, yet the store is still that of a single
    // booking.
    EXPECT_EQ(inhalt(db), inhalt(einmal));
    // With the answer written, no row about the order may remain in LAGERVORGANG.
    EXPECT_TRUE(test::LiesZeilen(db, "select * from LAGERVORGANG").isEmpty());
}

} // namespace
