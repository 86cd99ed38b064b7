/*
 * Keeps the order data and the widgets that show them in step, and guards unsaved work. Edits
 * write into daten and end in Bearbeitet, which notes a step in Verlauf; ZeigeDaten goes the other
 * way and refreshes the widgets after an undo, a load or a new order. Whether something is unsaved
 * is found by comparing the order's text with FGesichert, the text at the last save or fresh
 * start. New, delete and load pass FrageSpeichern before they touch daten. Text in an open cell
 * editor is not yet in daten, so that question and the button for further groups fetch it first.
 */
#include "views/order/Auftragspanel.h"

#include "widgets/Dateiauswahl.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"
#include "widgets/Verlaufsaktionen.h"
#include "base/Fehler.h"
#include "order/Auftragsdatei.h"
#include "order/Auftragsstand.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Lageransicht.h"
#include "views/order/Profilblock.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace kavozr {

namespace {

// Height of the margin below the grids at most: what they leave at the default window size.
constexpr int Rand = 80;

TDateiauswahl Auftragsdatei(const QString& vorschlag) {
    return {QString(), vorschlag, Uebersetzt("Auftragsdaten (*.kza)"), QStringLiteral("kza")};
}

} // namespace

// The order handed in counts as saved, since its text becomes FGesichert. Verlauf gets three
// functions: one that copies the present order, one that puts a former state back and shows it,
// and one that compares two states. The lambdas write this->daten because the parameter of the
// same name hides the member.
TAuftragspanel::TAuftragspanel(TAuftragsdaten& daten, QString DataDir, QWidget* parent)
    : QWidget(parent), daten(daten), DataDir(std::move(DataDir)), FGesichert(Auftragstext(daten)),
      Verlauf([this] { return this->daten; },
              [this](const TAuftragsdaten& stand) {
                  SetzeAuftrag(this->daten, stand);
                  ZeigeDaten();
              },
              &GleicherAuftrag) {
    setObjectName(QStringLiteral("p_auftragdaten_auftrag"));
    const auto knopf = [this](const char* text, const char* name) {
        auto* k = new QPushButton(Uebersetzt(text), this);
        k->setObjectName(QLatin1String(name));
        // Without focus policy a click leaves the focus where it is, so a cell editor may still be
        // open when the handler runs.
        k->setFocusPolicy(Qt::NoFocus);
        return k;
    };
    Btn_ANeu = knopf("Neuen Auftrag anlegen", "Btn_ANeu");
    Btn_ALoad = knopf("Auftragsdaten laden", "Btn_ALoad");
    Btn_ASave = knopf("Auftrag speichern", "Btn_ASave");
    Btn_ADel = knopf("Auftrag löschen", "Btn_ADel");
    auto* auftragsknoepfe = new QHBoxLayout;
    for (QPushButton* k : {Btn_ANeu, Btn_ALoad, Btn_ASave, Btn_ADel})
        auftragsknoepfe->addWidget(k);
    auftragsknoepfe->addStretch();

    auto* felder = new QGridLayout;
    felder->setColumnStretch(3, 1);
    // A measure takes a narrow edit in column 1 with its unit in column 2. A text field spans
    // columns 1 to 3, so its width does not push the units to the right.
    const auto zeile = [&](int r, const char* label, QLineEdit* edit, bool mm) {
        felder->addWidget(new QLabel(Uebersetzt(label), this), r, 0, Qt::AlignRight);
        if (mm) {
            edit->setFixedWidth(70);
            felder->addWidget(edit, r, 1);
            felder->addWidget(new QLabel(QStringLiteral("mm"), this), r, 2);
        } else {
            edit->setFixedWidth(220);
            felder->addWidget(edit, r, 1, 1, 3, Qt::AlignLeft);
        }
    };
    E_ABez = Feld("E_ABez", &TAuftragsdaten::E_ABez);
    E_ASL = Feld("E_ASL", &TAuftragsdaten::E_ASL);
    E_WastToStock = Feld("E_WastToStock", &TAuftragsdaten::E_WastToStock);
    EToleranz = Feld("EToleranz", &TAuftragsdaten::EToleranz);
    zeile(0, "Bezeichnung", E_ABez, false);
    zeile(1, "Anschnittlänge", E_ASL, true);
    zeile(2, "Reste zurück ins Lager ab", E_WastToStock, true);
    zeile(3, "+ Toleranz Fixlängen", EToleranz, true);
    Profil = new TProfilblock(daten, this);
    auto* kopf = new QHBoxLayout;
    kopf->addLayout(felder);
    kopf->addSpacing(20);
    kopf->addWidget(Profil);
    kopf->addStretch();

    // Three groups with miter are wider than the window; they scroll.
    auto* rollbereich = new QScrollArea(this);
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setWidgetResizable(true);
    rollbereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* gridflaeche = new QWidget(rollbereich);
    // Neither the surface nor the viewport paints a background, so the panel's own colour shows
    // behind the grids.
    gridflaeche->setAutoFillBackground(false);
    rollbereich->viewport()->setAutoFillBackground(false);
    rollbereich->setWidget(gridflaeche);
    Lager = new TLageransicht(daten, gridflaeche);
    Lager->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* grids = new QHBoxLayout;
    grids->setSpacing(10);
    grids->addWidget(Lager);
    for (int nr = 1; nr <= 3; ++nr) {
        // Groups are numbered from 1 and kept from index 0, so group 3 is Gruppen[2].
        auto* gruppe = new TFixlgruppenansicht(daten, nr, gridflaeche);
        gruppe->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        gruppe->TabZiel = E_WastToStock;
        Gruppen[nr - 1] = gruppe;
        grids->addWidget(gruppe);
        // The two signals are handled apart: Geaendert refreshes the widgets, while Bearbeitet
        // notes a step in the history.
        connect(gruppe, &TFixlgruppenansicht::Geaendert, this, &TAuftragspanel::ZeigeDaten);
        connect(gruppe, &TFixlgruppenansicht::Bearbeitet, this, &TAuftragspanel::Bearbeitet);
    }
    // Set after the loop because the first group's grid does not exist earlier.
    Lager->TabZiel = Gruppen[0]->G_Fixl;
    btnNeueFL = knopf("Fixlängen", "btnNeueFL");
    // The helper made the button a child of the panel; as a child of the surface it scrolls along
    // with the grids it stands beside.
    btnNeueFL->setParent(gridflaeche);
    btnNeueFL->setToolTip(Uebersetzt("Weitere Fixlängen zu gleichen Lagerlängen"));
    grids->addWidget(btnNeueFL, 0, Qt::AlignTop);
    grids->addStretch();
    // At the default window size the grids have their natural height and leave a margin
    // below them; the room a taller window gives goes to the grids.
    auto* flaeche = new QVBoxLayout(gridflaeche);
    flaeche->setContentsMargins(0, 0, 0, 0);
    flaeche->addLayout(grids, 1);
    // The spacer is at most Rand high and may shrink to nothing, while the grids above carry the
    // stretch. A low window therefore takes its missing height from the margin first.
    flaeche->addSpacerItem(new QSpacerItem(0, Rand, QSizePolicy::Minimum, QSizePolicy::Maximum));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(auftragsknoepfe);
    layout->addLayout(kopf);
    layout->addWidget(rollbereich, 1);

    connect(Btn_ANeu, &QPushButton::clicked, this, &TAuftragspanel::Btn_ANeuClick);
    // Both buttons share one handler, so "Auftrag löschen" also asks about unsaved changes before
    // it starts an empty order.
    connect(Btn_ADel, &QPushButton::clicked, this, &TAuftragspanel::Btn_ANeuClick);
    connect(Btn_ASave, &QPushButton::clicked, this, &TAuftragspanel::Btn_ASaveClick);
    connect(Btn_ALoad, &QPushButton::clicked, this, &TAuftragspanel::Btn_ALoadClick);
    connect(btnNeueFL, &QPushButton::clicked, this, &TAuftragspanel::btnNeueFLClick);
    connect(Profil, &TProfilblock::GehrungGeaendert, this, &TAuftragspanel::ZeigeDaten);
    connect(Profil, &TProfilblock::Bearbeitet, this, &TAuftragspanel::Bearbeitet);
    // The lambda lets Bearbeitet use its default key, which a connected member pointer could not
    // supply.
    connect(Lager, &TLageransicht::Bearbeitet, this, [this] { Bearbeitet(); });
    SetzeVerlaufsaktionen(this, Verlauf.Stapel);
    // The order's edit fields; a grid's cell editor keeps its own undo, as its text is no
    // step until the cell takes it.
    for (QLineEdit* feld : {E_ABez, E_ASL, E_WastToStock, EToleranz})
        LasseVerlaufstastenDurch(feld);
    // Needs every widget created above, so it comes last.
    ZeigeDaten();
}

QLineEdit* TAuftragspanel::Feld(const char* name, QString TAuftragsdaten::*text) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    // textEdited leaves out texts set by ZeigeDaten; otherwise an undo that refreshes the edit
    // would be noted as a new step. The data are changed before Bearbeitet, because the history
    // copies the order as it then stands.
    connect(edit, &QLineEdit::textEdited, this, [this, text, edit](const QString& neu) {
        daten.*text = neu;
        daten.ACHanged = true;
        Bearbeitet(Feldschluessel(edit));
    });
    return edit;
}

void TAuftragspanel::ZeigeDaten() {
    const std::pair<QLineEdit*, const QString*> felder[] = {{E_ABez, &daten.E_ABez},
                                                            {E_ASL, &daten.E_ASL},
                                                            {E_WastToStock, &daten.E_WastToStock},
                                                            {EToleranz, &daten.EToleranz}};
    // An equal text is left alone, as setText would move the cursor to the end while the user is
    // typing.
    for (const auto& [edit, text] : felder)
        if (edit->text() != *text)
            edit->setText(*text);
    Profil->ZeigeDaten();
    Lager->ZeigeDaten();
    for (TFixlgruppenansicht* gruppe : Gruppen)
        gruppe->ZeigeDaten();
    btnNeueFL->setVisible(daten.btnNeueFLSichtbar());
}

// The stock grid comes first, then the groups from left to right; the loops over the grids stop at
// the first refusal in this order.
std::array<TEingaberaster*, 4> TAuftragspanel::Raster() const {
    return {Lager->g_hsl, Gruppen[0]->G_Fixl, Gruppen[1]->G_Fixl, Gruppen[2]->G_Fixl};
}

void TAuftragspanel::UebernimmEingaben() {
    // Taking the focus away closes an open cell editor, which hands its text over, and runs
    // the leave handling of the grid.
    QWidget* fokus = QApplication::focusWidget();
    // Focus is moved only if it lies within this panel, so a call from elsewhere does not take it
    // away from another part of the window.
    if (fokus && isAncestorOf(fokus))
        setFocus(Qt::OtherFocusReason);
    // A refusal ends the caller's action by exception, so nothing goes on with an order that lacks
    // the refused text.
    for (TEingaberaster* raster : Raster())
        if (raster->ZeigeAblehnung())
            throw EAbort();
}

void TAuftragspanel::ZeigeEingabestelle(const TEingabestelle& stelle) {
    // The place names its control by object name; an unknown name does nothing. Row and column
    // count only for a grid, while a line edit has its text selected for typing over.
    auto* ziel = findChild<QWidget*>(stelle.Control);
    if (!ziel)
        return;
    // Entering a grid moves its cursor; the cell follows.
    ziel->setFocus(Qt::OtherFocusReason);
    if (auto* raster = qobject_cast<TEingaberaster*>(ziel))
        raster->GeheZu(stelle.Zeile, stelle.Spalte);
    else if (auto* edit = qobject_cast<QLineEdit*>(ziel))
        edit->selectAll();
}

void TAuftragspanel::SetzeFixlDialog(const TFixlgruppenansicht::TFixlDialog& dialog) {
    for (TFixlgruppenansicht* gruppe : Gruppen)
        gruppe->FixlDialog = dialog;
}

void TAuftragspanel::Bearbeitet(int schluessel) {
    Verlauf.Merke(schluessel);
}

void TAuftragspanel::Gesichert() {
    // Must follow each successful save, since Ungesichert measures against this text.
    FGesichert = Auftragstext(daten);
}

void TAuftragspanel::Neubeginn() {
    // Runs once daten holds the new order. Called earlier, FGesichert would keep the old order's
    // text and the fresh order would count as changed at once.
    Gesichert();
    Verlauf.Beginne();
}

bool TAuftragspanel::Ungesichert() const {
    // The text is compared rather than the flag ACHanged, so an order brought back to its saved
    // text, by undo or by typing, raises no question.
    return Auftragstext(daten) != FGesichert;
}

bool TAuftragspanel::FrageSpeichern() {
    // A cell still in its editor holds typed work too; a text the cell refuses keeps the
    // order as it is.
    for (TEingaberaster* raster : Raster())
        if (!raster->UebernimmEditor())
            return false;
    // Asked only after the editors have handed over, or a change still in an open cell would be
    // missed.
    if (!Ungesichert())
        return true;
    switch (Meldung(this, Uebersetzt("Änderungen speichern?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    QMessageBox::Question)) {
    case QMessageBox::Yes:
        // True tells the caller that it may replace the order. A cancelled file choice or a failed
        // save gives false here and so stops the caller as well.
        return Btn_ASaveClick();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TAuftragspanel::Btn_ANeuClick() {
    if (!FrageSpeichern())
        return;
    daten.NeuerAuftrag();
    Neubeginn();
    ZeigeDaten();
    // While the panel is hidden the focus stays where it is.
    if (E_ABez->isVisible())
        E_ABez->setFocus();
}

bool TAuftragspanel::Btn_ASaveClick() {
    // The suggested file is built from the folder and the order's name: an E_ABez of "Tor 7"
    // suggests "Tor 7.kza" in DataDir.
    const QString datei = SpeicherDatei(
        this, Auftragsdatei(DataDir + QLatin1Char('/') + daten.E_ABez + QStringLiteral(".kza")));
    if (datei.isEmpty())
        return false;
    // Only a save that went through moves FGesichert. The text is taken afterwards because saving
    // may change the order's name, and the old text would then make the saved order look changed.
    const bool gespeichert = FuehreAktionAus(this, [&] { AuftragSpeichern(daten, datei); });
    if (gespeichert)
        Gesichert();
    // Taking the file's name is an edit of its own.
    Verlauf.Merke();
    ZeigeDaten();
    return gespeichert;
}

void TAuftragspanel::Btn_ALoadClick() {
    if (!FrageSpeichern())
        return;
    const QString datei = OeffneDatei(this, Auftragsdatei(DataDir));
    if (datei.isEmpty())
        return;
    const bool geladen = FuehreAktionAus(this, [&] {
        // If loading throws, Neubeginn is skipped: the history survives, so the former order can
        // be brought back, and FGesichert still holds the former order's saved text.
        AuftragLaden(daten, datei);
        Neubeginn();
    });
    // A file refused or broken off half-read is one step, undone like any edit.
    if (!geladen)
        Verlauf.Merke();
    // Runs in both cases, because a failed load may have changed part of daten too.
    ZeigeDaten();
}

void TAuftragspanel::btnNeueFLClick() {
    // The button takes no focus, so a cell may still be in its editor; its text counts, and
    // a text the cell refuses keeps the groups as they are.
    for (TEingaberaster* raster : Raster())
        if (!raster->UebernimmEditor())
            return;
    // The data decide what the click opens; ZeigeDaten then shows it and hides the button once
    // daten no longer offers it. The step is noted last, with the change complete.
    daten.btnNeueFLClick();
    ZeigeDaten();
    Bearbeitet();
}

} // namespace kavozr
