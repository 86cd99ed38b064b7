#include "app/gui/Mainform.h"

#include "app/gui/Hilfe.h"
#include "widgets/Knopffarben.h"
#include "app/gui/Maschinenpanel.h"
#include "widgets/Meldung.h"
#include "app/gui/Servicefenster.h"
#include "widgets/Uebersetzt.h"
#include "order/Auftragsdatei.h"
#include "order/Initberechnung.h"
#include "service/ServiceRechner.h"
#include "order/ui/Auftragspanel.h"
#include "results/ExcelExport.h"
#include "results/MaschinenCSV.h"
#include "results/ui/Berechnung_Frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <utility>

namespace kavozr {

namespace {

const QColor Himmelblau(166, 202, 240);
const TKnopffarben Knopffarben{Himmelblau, QColor(150, 186, 224), Qt::black};

// The user's preferences: "Software\Tarnwerk\Kavo ZR\Options".
struct TOptionen {
    QSettings einstellungen{QStringLiteral("Tarnwerk"), QStringLiteral("Kavo ZR")};
    TOptionen() { einstellungen.beginGroup(QStringLiteral("Options")); }
};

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
      Auftragsdaten(TZahlenformat(), Ordner.Programm) {
    setWindowTitle(QStringLiteral("Kavo ZR"));
    // The window's font is small, as the grids' column widths expect it.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    Ordner.Einrichten();
    DM = std::make_unique<TDM>(Ordner.DataBaseDir);
    DM->InitLagerDB();

    auto* mitte = new QWidget(this);
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Kopfleiste());
    layout->addWidget(Auftragsseite(), 1);
    AP_Bearbeitung = new QWidget(mitte);
    AP_Bearbeitung->setObjectName(QStringLiteral("AP_Bearbeitung"));
    Fr_Ber = new TBerechnung_Frame(AP_Bearbeitung);
    auto* bearbeitung = new QVBoxLayout(AP_Bearbeitung);
    bearbeitung->setContentsMargins(0, 0, 0, 0);
    bearbeitung->addWidget(Fr_Ber);
    AP_Bearbeitung->hide();
    layout->addWidget(AP_Bearbeitung, 1);
    setCentralWidget(mitte);

    Maschinen->ExecuteStammDetForm = std::move(umgebung.Maschinendialog);
    Auftrag->SetzeFixlDialog(umgebung.FixlDialog);
    Fr_Ber->CheckRestBtn();
    Fr_Ber->OnExcelExport = [](const TErgebnisanzeige& anzeige, const QString& pfad) {
        return ExcelExportSelect(anzeige, pfad);
    };

    TOptionen optionen;
    const int letzte = static_cast<int>(Fr_Ber->lauf.cb_rechentiefe.Items.size()) - 1;
    Fr_Ber->SetzeRechentiefe(
        std::min(optionen.einstellungen.value(QStringLiteral("Rechentiefe"), 1).toInt(), letzte));
    Fr_Ber->SetzeExpertenmodus(
        optionen.einstellungen.value(QStringLiteral("Expertenmodus"), false).toBool());

    Hintergrund(this, Himmelblau);
    Hintergrund(Fr_Ber, Himmelblau);
    Fr_Ber->SetButtonColor(Knopffarben);
    SetzeKnopffarben(AT, Knopffarben);

    resize(1288, 631);
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());

    if (IstServiceSchalter(umgebung.Argumente)) {
        Service = TServicefenster::Starte(
            *this, umgebung.Infobereich.value_or(QSystemTrayIcon::isSystemTrayAvailable()));
        TaskBarMode = Service && Service->Servicemodus.TaskBarMode;
    }
}

TMainform::~TMainform() {
    // The tray icon goes, and nothing of the service acts on the window any more.
    Service.reset();
    TOptionen().einstellungen.setValue(QStringLiteral("Expertenmodus"), Fr_Ber->lauf.cb_experte);
    // The pages go first: the frame stops a computation on the job, the grids leave the
    // order, while both still exist.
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
    connect(a_auftragsdaten, &QAction::triggered, this, &TMainform::a_auftragsdatenExecute);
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
    Auftrag = new TAuftragspanel(Auftragsdaten, Ordner.DataDir, AP_Auftragsdaten);
    p_Auftragdaten_warte = new QLabel(Uebersetzt("Warte auf Auftragsdaten"), AP_Auftragsdaten);
    p_Auftragdaten_warte->setObjectName(QStringLiteral("p_Auftragdaten_warte"));
    static_cast<QLabel*>(p_Auftragdaten_warte)->setAlignment(Qt::AlignCenter);
    p_Auftragdaten_warte->hide();
    auto* layout = new QVBoxLayout(AP_Auftragsdaten);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Maschinen);
    layout->addWidget(Auftrag, 1);
    layout->addWidget(p_Auftragdaten_warte, 1);
    connect(Maschinen, &TMaschinenpanel::s_maschinenDataChange, this,
            [this] { Auftragsdaten.ACHanged = true; });
    return AP_Auftragsdaten;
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

void TMainform::a_auftragsdatenExecute() {
    AP_Bearbeitung->hide();
    AP_Auftragsdaten->show();
    a_berechnung->setChecked(false);
    a_auftragsdaten->setChecked(true);
}

void TMainform::Initberechnung() {
    // The grids are tidied even when a check refuses the order.
    struct TZeigeDaten {
        TAuftragspanel* panel;
        ~TZeigeDaten() { panel->ZeigeDaten(); }
    } zeige{Auftrag};
    kavozr::Initberechnung(Auftragsdaten, DM->AktuelleMaschine(), FMaxTime, FMaxIter, a);
    Fr_Ber->UpdateDisplayBewertung(a.get());
}

void TMainform::a_berechnungExecute() {
    // A value still in a cell editor is an edit of the order too.
    Auftrag->UebernimmEingaben();
    // A job under computation is not rebuilt; the changes wait for the next "Berechnung".
    const bool neu = (Auftragsdaten.ACHanged || !a) && !Fr_Ber->Laeuft();
    if (neu)
        Initberechnung();
    AP_Auftragsdaten->hide();
    AP_Bearbeitung->show();
    a_berechnung->setChecked(true);
    a_auftragsdaten->setChecked(false);
    if (!neu)
        return;
    Fr_Ber->l_ablageplaetze->show();
    Fr_Ber->cb_ablageplaetze->show();
    Fr_Ber->InitData(a.get(), true);
    Fr_Ber->FillKBisBox(false);
    Fr_Ber->init_grid_texts();
    Fr_Ber->Summieren();
    Auftragsdaten.ACHanged = false;
}

void TMainform::a_HilfeExecute() {
    const QString datei = Hilfedatei(Ordner.Programm, Sprachcode());
    if (datei.isEmpty())
        Meldung(this, Uebersetzt("Die Hilfedatei ist nicht installiert!"));
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
}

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
    if (Fr_Ber->Laeuft()) {
        // The window closes once the computation has stopped: the frame closes it, or in
        // service mode the end of the service.
        event->ignore();
        if (Meldung(this,
                    Uebersetzt("Achtung: Die Berechnung läuft noch. Soll der Rechenvorgang "
                               "abgebrochen werden?"),
                    QMessageBox::Yes | QMessageBox::Cancel,
                    QMessageBox::Question) == QMessageBox::Yes) {
            if (Service) {
                Service->Servicemodus.Beende();
            } else {
                Fr_Ber->Btn_StopClick();
                if (a)
                    a->b_closepgm = true;
            }
        }
        return;
    }
    FormClose();
    event->accept();
    if (Service && !Service->Servicemodus.Endet())
        Service->Servicemodus.Beende();
}

QString TMainform::LadeAuftrag(const QString& datei) {
    const QString fehler = AuftragLaden(Auftragsdaten, datei);
    Auftrag->ZeigeDaten();
    return fehler;
}

void TMainform::Berechnung(int32_t maxTime, int32_t maxIter) {
    FMaxTime = maxTime;
    FMaxIter = maxIter;
    a_berechnungExecute();
}

void TMainform::StarteBerechnung() {
    Fr_Ber->StarteBerechnung();
}

bool TMainform::BerechnungLaeuft() const {
    return Fr_Ber->Laeuft();
}

void TMainform::StoppeBerechnung() {
    Fr_Ber->Btn_StopClick();
}

QString TMainform::CheckCanSaveCSVMaschine() const {
    return kavozr::CheckCanSaveCSVMaschine(Fr_Ber->anzeige);
}

void TMainform::SaveCSVMaschine(const QString& fn) {
    kavozr::SaveCSVMaschine(Fr_Ber->anzeige, fn);
}

QString TMainform::GetFehlerText() const {
    return Fr_Ber->GetFehlerText();
}

void TMainform::resetAll() {
    Fr_Ber->resetAll();
    a.reset();
    // A file that failed half-read leaves the order panel behind its model.
    Auftrag->ZeigeDaten();
    a_auftragsdatenExecute();
}

void TMainform::ZeigeMeldung(const QString& text) {
    Meldung(this, text);
}

void TMainform::Protokolliere(const QString& text) {
    SchreibeMeldung(std::cerr, text);
}

void TMainform::FormClose() {
    Maschinen->Trenne();
    DM.reset();
}

} // namespace kavozr
