#include "views/main/Mainform.h"

#include "views/main/Hilfe.h"
#include "views/main/Kopfleiste.h"
#include "views/masterdata/Maschinenpanel.h"
#include "views/service/Servicefenster.h"
#include "base/qt/Einstellungsdatei.h"
#include "views/order/Auftragspanel.h"
#include "views/order/Lageransicht.h"
#include "results/Einstellungen.h"
#include "results/ExcelExport.h"
#include "views/results/Berechnung_Frame.h"
#include "views/results/Buchungsknopf.h"
#include "widgets/Knopffarben.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace kavozr {

namespace {

const QColor Himmelblau(166, 202, 240);
const TKnopffarben Knopffarben{Himmelblau, QColor(150, 186, 224), Qt::black};

void Hintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

bool IstServiceSchalter(const QStringList& argumente) {
    return argumente.size() == 1 && argumente.front().toUpper() == QLatin1String("-SERVICE");
}

TMainform::TMainform(TStartumgebung umgebung)
    : Ordner(std::move(umgebung.Ordner)), ini_filename(Ordner.ini_filename),
      Auftragsberechnung(QLocale::system(), Ordner.Programm) {
    setWindowTitle(QStringLiteral("Kavo ZR"));
    // The window's font is small, as the grids' column widths expect it.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    Ordner.Einrichten();
    DM = OeffneDatenbank(Ordner.Datenbankdatei());

    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Kopf = new TKopfleiste(Knopffarben, mitte);
    layout->addWidget(Kopf);
    layout->addWidget(Auftragsseite(), 1);
    layout->addWidget(Berechnungsseite(), 1);
    setCentralWidget(mitte);
    connect(Kopf, &TKopfleiste::SeiteGewaehlt, this, [this](ESeite seite) {
        if (seite == ESeite::Auftragsdaten)
            a_auftragsdatenExecute();
        else
            FuehreAktionAus(this, [this] { a_berechnungExecute(); });
    });
    connect(Kopf, &TKopfleiste::BeendenGewaehlt, this, &QWidget::close);
    connect(Kopf, &TKopfleiste::HilfeGewaehlt, this, &TMainform::a_HilfeExecute);

    Maschinen->ExecuteStammDetForm = std::move(umgebung.Maschinendialog);
    Maschinen->Lagerdialog = std::move(umgebung.Lagerdialog);
    Auftrag->Lager->SetzeLagerbestand(
        [this](const TLagerprofil& profil) { return DM->Lager().Bestand(profil); });
    Fr_Ber->Btn_Buchen->Buche = [this](const TLagerbuchung& buchung) {
        DM->Lager().Buche(buchung);
        DM->LadeLagerNeu();
    };
    Auftrag->SetzeFixlDialog(umgebung.FixlDialog);
    Oeffner = std::move(umgebung.Oeffner);
    // Connected after the frame, so that the frame's listeners hear of the end while the
    // window is still open.
    connect(&Auftragsberechnung, &TAuftragsberechnung::Beendet, this, [this] {
        if (FSchliessenNachLauf)
            close();
    });

    const TBenutzereinstellungen benutzer;
    Fr_Ber->SetzeRechentiefe(einstellung::Rechentiefe.Lies(benutzer));
    Fr_Ber->SetzeExpertenmodus(einstellung::Expertenmodus.Lies(benutzer));

    Hintergrund(this, Himmelblau);
    Hintergrund(Fr_Ber, Himmelblau);
    Fr_Ber->SetButtonColor(Knopffarben);

    resize(1288, 631);
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());

    if (IstServiceSchalter(umgebung.Argumente))
        Service = TServicefenster::Starte(
            *this, ini_filename,
            umgebung.Infobereich.value_or(QSystemTrayIcon::isSystemTrayAvailable()));
}

TMainform::~TMainform() {
    // The tray icon goes, and nothing of the service acts on the window any more.
    Service.reset();
    TBenutzereinstellungen benutzer;
    einstellung::Expertenmodus.Schreibe(benutzer, Auftragsberechnung.lauf.cb_experte);
    // The pages go first, while the order they show still exists; a computation still
    // running ends with the order.
    delete takeCentralWidget();
}

QWidget* TMainform::Auftragsseite() {
    AP_Auftragsdaten = new QWidget(this);
    AP_Auftragsdaten->setObjectName(QStringLiteral("AP_Auftragsdaten"));
    Maschinen = new TMaschinenpanel(*DM, AP_Auftragsdaten);
    Auftrag = new TAuftragspanel(Auftragsberechnung.daten, Ordner.DataDir, AP_Auftragsdaten);
    p_Auftragdaten_warte = Warteseite();
    auto* layout = new QVBoxLayout(AP_Auftragsdaten);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each part takes a share of the height by its stretch, but never less than its least
    // height: at the default size the machines keep theirs and the order takes the rest; a
    // taller window gives the machine grid a fifth.
    layout->addWidget(Maschinen, 1);
    layout->addWidget(Auftrag, 4);
    layout->addWidget(p_Auftragdaten_warte, 4);
    connect(Maschinen, &TMaschinenpanel::s_maschinenDataChange, this,
            [this] { Auftragsberechnung.daten.ACHanged = true; });
    return AP_Auftragsdaten;
}

QWidget* TMainform::Warteseite() {
    auto* seite = new QWidget(AP_Auftragsdaten);
    seite->setObjectName(QStringLiteral("p_Auftragdaten_warte"));
    auto* warte = new QLabel(Uebersetzt("Warte auf Auftragsdaten"), seite);
    warte->setAlignment(Qt::AlignCenter);
    Dienstprotokoll = new QListWidget(seite);
    Dienstprotokoll->setObjectName(QStringLiteral("Dienstprotokoll"));
    Dienstprotokoll->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(warte, 2);
    layout->addWidget(Dienstprotokoll, 1);
    seite->hide();
    return seite;
}

QWidget* TMainform::Berechnungsseite() {
    AP_Bearbeitung = new QWidget(this);
    AP_Bearbeitung->setObjectName(QStringLiteral("AP_Bearbeitung"));
    Fr_Ber = new TBerechnung_Frame(Auftragsberechnung, AP_Bearbeitung);
    Fr_Ber->OnExcelExport = [](const TErgebnisanzeige& anzeige, const QString& pfad) {
        return ExcelExportSelect(anzeige.GetAuftrag(), anzeige.Plan(), anzeige.Zahlen(), pfad);
    };
    auto* layout = new QVBoxLayout(AP_Bearbeitung);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Fr_Ber);
    AP_Bearbeitung->hide();
    return AP_Bearbeitung;
}

void TMainform::ZeigeBeimStart() {
    // An armed service waits behind its tray icon, even when its input folder was refused.
    if (!Service || !Service->Symbol)
        show();
}

void TMainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FGezeigt) {
        FGezeigt = true;
        a_auftragsdatenExecute();
    }
}

void TMainform::ZeigeSeite(ESeite seite) {
    const bool auftragsdaten = seite == ESeite::Auftragsdaten;
    (auftragsdaten ? AP_Bearbeitung : AP_Auftragsdaten)->hide();
    (auftragsdaten ? AP_Auftragsdaten : AP_Bearbeitung)->show();
    Kopf->MarkiereSeite(seite);
}

void TMainform::a_auftragsdatenExecute() {
    ZeigeSeite(ESeite::Auftragsdaten);
}

void TMainform::SetzeGrenzen(int32_t maxTime, int32_t maxIter) {
    FMaxTime = maxTime;
    FMaxIter = maxIter;
}

void TMainform::ZeigeDienstansicht() {
    Fr_Ber->SperreExpertenmodus();
    Kopf->NurHilfe();
    Auftrag->hide();
    p_Auftragdaten_warte->show();
}

void TMainform::Initberechnung() {
    try {
        // The grids are tidied even when a check refuses the order.
        struct TZeigeDaten {
            TAuftragspanel* panel;
            ~TZeigeDaten() { panel->ZeigeDaten(); }
        } zeige{Auftrag};
        Auftragsberechnung.Initberechnung(DM->AktuelleMaschine(), FMaxTime, FMaxIter);
    } catch (const EEingabefehler& fehler) {
        // The message is shown where the action ends; the user then corrects the entry.
        Auftrag->ZeigeEingabestelle(fehler.Stelle);
        throw;
    }
    // The job hides the machine CSV unless the workshop has asked for it in the window.
    if (einstellung::MaschinenexportImFenster.Lies(TEinstellungsdatei(Ordner.ProgrammIni)) == 1)
        Auftragsberechnung.Auftrag()->masch_exportzul = true;
}

void TMainform::a_berechnungExecute() {
    // A value still in a cell editor is an edit of the order too.
    Auftrag->UebernimmEingaben();
    // A job under computation is not rebuilt; the changes wait for the next "Berechnung".
    const bool neu = Auftragsberechnung.BrauchtNeuenAuftrag();
    // The frame shows what came of it, also when the job's preparation refuses an entry.
    struct TZeigeZustand {
        TBerechnung_Frame* frame;
        ~TZeigeZustand() { frame->ZeigeZustand(); }
    } zeige{Fr_Ber};
    if (neu)
        Initberechnung();
    ZeigeSeite(ESeite::Berechnung);
    if (!neu)
        return;
    Fr_Ber->ZeigeNeuenAuftrag();
    Auftragsberechnung.UebernimmAuftrag();
}

void TMainform::a_HilfeExecute() {
    ZeigeHandbuch(this, Hilfedatei(Ordner.Programm, Sprachcode()), Oeffner);
}

void TMainform::closeEvent(QCloseEvent* event) {
    if (Service && Service->VersteckeStattSchliessen()) {
        event->ignore();
        hide();
        return;
    }
    // Unsaved work is asked about first; the service never asks, and a close that waited
    // for the computation's end was asked already.
    if (!Service && !FSchliessenNachLauf && !Auftrag->FrageSpeichern()) {
        event->ignore();
        return;
    }
    if (Auftragsberechnung.Laeuft()) {
        // The window closes once the computation has stopped: at the run's end, or in
        // service mode at the end of the service.
        event->ignore();
        if (Meldung(this,
                    Uebersetzt("Achtung: Die Berechnung läuft noch. Soll der Rechenvorgang "
                               "abgebrochen werden?"),
                    QMessageBox::Yes | QMessageBox::Cancel,
                    QMessageBox::Question) == QMessageBox::Yes) {
            if (Service) {
                Service->Servicemodus.Beende();
            } else {
                Auftragsberechnung.StoppeBerechnung();
                FSchliessenNachLauf = true;
            }
        }
        return;
    }
    FormClose();
    event->accept();
    if (Service && !Service->Servicemodus.Endet())
        Service->Servicemodus.Beende();
}

void TMainform::ProtokolliereDienst(const QString& text) {
    const QString zeit = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    Dienstprotokoll->addItem(zeit + QStringLiteral("  ") + text.simplified());
    Dienstprotokoll->scrollToBottom();
}

void TMainform::ZeigeAuftragsdaten() {
    Auftrag->ZeigeDaten();
}

void TMainform::ZeigeZurueckgesetzt() {
    Fr_Ber->ZeigeZustand();
    // A file that failed half-read leaves the order panel behind its model.
    Auftrag->ZeigeDaten();
    a_auftragsdatenExecute();
}

void TMainform::FormClose() {
    Maschinen->Trenne();
    DM.reset();
}

} // namespace kavozr
