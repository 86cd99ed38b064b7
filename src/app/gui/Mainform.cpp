/*
 * Runs the main window: it holds the order computation and the master data, shows the order page
 * and the computation page in turn, and can work as a service behind a tray icon. "Berechnung"
 * takes over the panel's entries, has Initberechnung build a job from them and the current
 * machine, and passes it on to the computation. The methods from LadeAuftrag on let a caller drive
 * the same steps without clicks: load, prepare with Berechnung, start with StarteBerechnung,
 * reset. Closing runs through closeEvent, which hides the window, waits for a run or calls
 * FormClose; after that the database is gone and no job can be prepared.
 */
#include "app/gui/Mainform.h"

#include "app/gui/Hilfe.h"
#include "widgets/Knopffarben.h"
#include "app/gui/Maschinenpanel.h"
#include "widgets/Meldung.h"
#include "app/gui/Servicefenster.h"
#include "widgets/Uebersetzt.h"
#include "order/Auftragsdatei.h"
#include "service/ServiceRechner.h"
#include "order/ui/Auftragspanel.h"
#include "results/Einstellungen.h"
#include "results/ExcelExport.h"
#include "results/ui/Berechnung_Frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <iostream>
#include <utility>

namespace kavozr {

namespace {

const QColor Himmelblau(166, 202, 240);
const TKnopffarben Knopffarben{Himmelblau, QColor(150, 186, 224), Qt::black};

// A child widget does not fill its own background unless autoFillBackground is set, so the palette
// colour alone would not show.
void Hintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// The switch must stand alone, in any case of letters: "-service" counts, "-service x" does not.
// The list must not include the program's name.
bool IstServiceSchalter(const QStringList& argumente) {
    return argumente.size() == 1 && argumente.front().toUpper() == QLatin1String("-SERVICE");
}

// Members are initialised in the order of their declaration, so Ordner must be declared before
// ini_filename and Auftragsberechnung, which read it. The folders are moved out of umgebung; its
// other parts are still used further down.
TMainform::TMainform(TStartumgebung umgebung)
    : Ordner(std::move(umgebung.Ordner)), ini_filename(Ordner.ini_filename),
      Auftragsberechnung(QLocale::system(), Ordner.Programm) {
    setWindowTitle(QStringLiteral("Kavo ZR"));
    // The window's font is small, as the grids' column widths expect it.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    // Creates the program's folders before TDM is given its path.
    Ordner.Einrichten();
    DM = std::make_unique<TDM>(Ordner.DataBaseDir);
    DM->InitLagerDB();

    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Kopfleiste());
    // Auftragsseite hands *DM to the machine panel, so the database has to exist by now.
    layout->addWidget(Auftragsseite(), 1);
    AP_Bearbeitung = new QWidget(mitte);
    AP_Bearbeitung->setObjectName(QStringLiteral("AP_Bearbeitung"));
    Fr_Ber = new TBerechnung_Frame(Auftragsberechnung, AP_Bearbeitung);
    auto* bearbeitung = new QVBoxLayout(AP_Bearbeitung);
    bearbeitung->setContentsMargins(0, 0, 0, 0);
    bearbeitung->addWidget(Fr_Ber);
    AP_Bearbeitung->hide();
    layout->addWidget(AP_Bearbeitung, 1);
    setCentralWidget(mitte);

    Maschinen->ExecuteStammDetForm = std::move(umgebung.Maschinendialog);
    Auftrag->SetzeFixlDialog(umgebung.FixlDialog);
    // Connected after the frame, so that the frame's listeners hear of the end while the
    // window is still open.
    connect(&Auftragsberechnung, &TAuftragsberechnung::Beendet, this, [this] {
        if (FSchliessenNachLauf)
            close();
    });
    Fr_Ber->OnExcelExport = [](const TErgebnisanzeige& anzeige, const QString& pfad) {
        return ExcelExportSelect(anzeige, pfad);
    };

    // Both settings are read here; the destructor writes back only Expertenmodus.
    const TBenutzereinstellungen benutzer;
    Fr_Ber->SetzeRechentiefe(einstellung::Rechentiefe.Lies(benutzer));
    Fr_Ber->SetzeExpertenmodus(einstellung::Expertenmodus.Lies(benutzer));

    Hintergrund(this, Himmelblau);
    Hintergrund(Fr_Ber, Himmelblau);
    Fr_Ber->SetButtonColor(Knopffarben);
    SetzeKnopffarben(AT, Knopffarben);

    // The size is set first because the move uses it. On a free screen area of 1920 × 1040 at 0, 0
    // the centres are 959, 519 and 643, 315, so the window goes to 316, 204.
    resize(1288, 631);
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());

    // Last, because the service receives the window itself and needs its panels and frame
    // complete. A value in Infobereich overrides what the system says about its tray.
    if (IstServiceSchalter(umgebung.Argumente)) {
        Service = TServicefenster::Starte(
            *this, umgebung.Infobereich.value_or(QSystemTrayIcon::isSystemTrayAvailable()));
        // Not true without a Service here, as closeEvent follows that pointer unchecked.
        TaskBarMode = Service && Service->Servicemodus.TaskBarMode;
    }
}

// C++ destroys the members before the QWidget base deletes its child widgets. Left to that order,
// the pages would outlive the Auftragsberechnung they refer to, so they are deleted by hand while
// it still exists.
TMainform::~TMainform() {
    // The tray icon goes, and nothing of the service acts on the window any more.
    Service.reset();
    TBenutzereinstellungen benutzer;
    einstellung::Expertenmodus.Schreibe(benutzer, Auftragsberechnung.lauf.cb_experte);
    // The pages go first, while the order they show still exists; a computation still
    // running ends with the order.
    delete takeCentralWidget();
}

QWidget* TMainform::Kopfleiste() {
    auto* leiste = new QWidget(this);
    leiste->setFixedHeight(46);
    AT = new QToolBar(leiste);
    AT->setObjectName(QStringLiteral("AT"));
    AT->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto aktion = [this](const char* text, const char* name, bool umschaltbar) {
        QAction* a = AT->addAction(Uebersetzt(text));
        a->setObjectName(QLatin1String(name));
        a->setCheckable(umschaltbar);
        return a;
    };
    a_auftragsdaten = aktion("&Auftragsdaten", "a_auftragsdaten", true);
    a_berechnung = aktion("B&erechnung", "a_berechnung", true);
    AT->addSeparator();
    a_beenden = aktion("&Beenden", "a_beenden", false);
    AT->addSeparator();
    a_Hilfe = aktion("&Hilfe", "a_Hilfe", false);
    // A click toggles a checkable action by itself, even to off when its page is already showing.
    // The execute methods therefore set both check marks explicitly.
    connect(a_auftragsdaten, &QAction::triggered, this, &TMainform::a_auftragsdatenExecute);
    // Preparing the job can throw when a check refuses the order, so the click runs inside
    // FuehreAktionAus. Berechnung calls a_berechnungExecute directly, and there the exception
    // reaches the caller.
    connect(a_berechnung, &QAction::triggered, this,
            [this] { FuehreAktionAus(this, [this] { a_berechnungExecute(); }); });
    connect(a_beenden, &QAction::triggered, this, &QWidget::close);
    connect(a_Hilfe, &QAction::triggered, this, &TMainform::a_HilfeExecute);

    Image1 = new QLabel(QStringLiteral("Kavo ZR"), leiste);
    Image1->setObjectName(QStringLiteral("Image1"));
    QFont logo = Image1->font();
    logo.setPointSize(logo.pointSize() + 6);
    logo.setBold(true);
    logo.setItalic(true);
    Image1->setFont(logo);
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(4, 4, 12, 4);
    layout->addWidget(AT);
    layout->addStretch();
    layout->addWidget(Image1);
    return leiste;
}

QWidget* TMainform::Auftragsseite() {
    AP_Auftragsdaten = new QWidget(this);
    AP_Auftragsdaten->setObjectName(QStringLiteral("AP_Auftragsdaten"));
    Maschinen = new TMaschinenpanel(*DM, AP_Auftragsdaten);
    Auftrag = new TAuftragspanel(Auftragsberechnung.daten, Ordner.DataDir, AP_Auftragsdaten);
    p_Auftragdaten_warte = new QLabel(Uebersetzt("Warte auf Auftragsdaten"), AP_Auftragsdaten);
    p_Auftragdaten_warte->setObjectName(QStringLiteral("p_Auftragdaten_warte"));
    static_cast<QLabel*>(p_Auftragdaten_warte)->setAlignment(Qt::AlignCenter);
    p_Auftragdaten_warte->hide();
    auto* layout = new QVBoxLayout(AP_Auftragsdaten);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Maschinen);
    layout->addWidget(Auftrag, 1);
    layout->addWidget(p_Auftragdaten_warte, 1);
    // The current machine goes into the job, so a change to the machines marks the order as
    // changed as well.
    connect(Maschinen, &TMaschinenpanel::s_maschinenDataChange, this,
            [this] { Auftragsberechnung.daten.ACHanged = true; });
    return AP_Auftragsdaten;
}

void TMainform::ZeigeBeimStart() {
    // An armed service waits behind its tray icon, even when its input folder was refused.
    if (!Service || !Service->Symbol)
        show();
}

// Only the first showing selects the order page. A window that was hidden to the tray comes back
// with the page it had.
void TMainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FGezeigt) {
        FGezeigt = true;
        a_auftragsdatenExecute();
    }
}

void TMainform::a_auftragsdatenExecute() {
    AP_Bearbeitung->hide();
    AP_Auftragsdaten->show();
    a_berechnung->setChecked(false);
    a_auftragsdaten->setChecked(true);
}

// Needs DM, so it must not run after FormClose. The limits are those of the last call of
// Berechnung and also hold for later clicks.
void TMainform::Initberechnung() {
    // The grids are tidied even when a check refuses the order.
    struct TZeigeDaten {
        TAuftragspanel* panel;
        ~TZeigeDaten() { panel->ZeigeDaten(); }
    } zeige{Auftrag};
    Auftragsberechnung.Initberechnung(DM->AktuelleMaschine(), FMaxTime, FMaxIter);
}

// If Initberechnung throws, the page change and UebernimmAuftrag are skipped and the order page
// stays in view. Without a need for a new job the method only switches to the computation page.
void TMainform::a_berechnungExecute() {
    // A value still in a cell editor is an edit of the order too.
    Auftrag->UebernimmEingaben();
    // A job under computation is not rebuilt; the changes wait for the next "Berechnung".
    const bool neu = Auftragsberechnung.BrauchtNeuenAuftrag();
    // The frame shows what came of it, also when the job's preparation refuses an entry.
    struct TZeigeZustand {
        // Runs when the method is left, so on success the frame shows the state after
        // UebernimmAuftrag.
        TBerechnung_Frame* frame;
        ~TZeigeZustand() { frame->ZeigeZustand(); }
    } zeige{Fr_Ber};
    if (neu)
        Initberechnung();
    AP_Auftragsdaten->hide();
    AP_Bearbeitung->show();
    a_berechnung->setChecked(true);
    a_auftragsdaten->setChecked(false);
    if (!neu)
        return;
    Fr_Ber->ZeigeAblagefaecher();
    Auftragsberechnung.UebernimmAuftrag();
}

void TMainform::a_HilfeExecute() {
    const QString datei = Hilfedatei(Ordner.Programm, Sprachcode());
    if (datei.isEmpty())
        Meldung(this, Uebersetzt("Die Hilfedatei ist nicht installiert!"));
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
}

// Three outcomes: with a tray icon the window only hides; during a run the close is refused and
// may be repeated later; otherwise it is final. In the second case "Yes" stops the run, Beendet
// then calls close again, and this time Laeuft is false and the last part is reached. Cancel
// leaves run and window as they are.
void TMainform::closeEvent(QCloseEvent* event) {
    if (TaskBarMode && !ForceTaskBarClose) {
        // Without a tray icon nothing could bring a hidden window back: closing is final.
        if (Service->Symbol) {
            event->ignore();
            hide();
            return;
        }
        ForceTaskBarClose = true;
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
    // The database is given up only on this path, since a window that merely hides or waits still
    // needs it.
    FormClose();
    event->accept();
    // The end of the service may be what closes the window; the check keeps Beende from being
    // called a second time.
    if (Service && !Service->Servicemodus.Endet())
        Service->Servicemodus.Beende();
}

// The panel is refreshed whatever the outcome, because a file that fails can already have changed
// part of the order.
QString TMainform::LadeAuftrag(const QString& datei) {
    const QString fehler = AuftragLaden(Auftragsberechnung.daten, datei);
    Auftrag->ZeigeDaten();
    return fehler;
}

// Only prepares the job and shows its page; StarteBerechnung starts the run. The limits go through
// members because a_berechnungExecute, shared with the toolbar, takes none.
void TMainform::Berechnung(int32_t maxTime, int32_t maxIter) {
    FMaxTime = maxTime;
    FMaxIter = maxIter;
    a_berechnungExecute();
}

void TMainform::StarteBerechnung() {
    Auftragsberechnung.Optimiere();
}

bool TMainform::BerechnungLaeuft() const {
    return Auftragsberechnung.Laeuft();
}

void TMainform::StoppeBerechnung() {
    Auftragsberechnung.StoppeBerechnung();
}

QString TMainform::CheckCanSaveCSVMaschine() const {
    return Auftragsberechnung.CheckCanSaveCSVMaschine();
}

void TMainform::SaveCSVMaschine(const QString& fn) {
    Auftragsberechnung.SaveCSVMaschine(fn);
}

QString TMainform::GetFehlerText() const {
    return Auftragsberechnung.GetFehlerText();
}

// The computation is reset first, as the frame and the panel then redraw from it.
void TMainform::resetAll() {
    Auftragsberechnung.resetAll();
    Fr_Ber->ZeigeZustand();
    // A file that failed half-read leaves the order panel behind its model.
    Auftrag->ZeigeDaten();
    a_auftragsdatenExecute();
}

// Opens a message box that someone has to answer, whereas Protokolliere writes to the error stream
// and waits for nobody.
void TMainform::ZeigeMeldung(const QString& text) {
    Meldung(this, text);
}

void TMainform::Protokolliere(const QString& text) {
    SchreibeMeldung(std::cerr, text);
}

// The machine panel works on *DM, so it must let go before the database is destroyed.
void TMainform::FormClose() {
    Maschinen->Trenne();
    DM.reset();
}

} // namespace kavozr
