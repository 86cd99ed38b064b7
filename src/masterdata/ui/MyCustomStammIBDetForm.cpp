/*
 * Runs a modal dialog over the data sources in DSrcList and keeps buttons, rows and closing in
 * step. A source that enters edit or insert signals StateChange, which swaps the viewing buttons
 * for the saving ones. Saving or discarding first settles the rows and then calls done, which asks
 * about whatever is still open. DoNoPost turns the posting, cancelling and asking off.
 */
#include "masterdata/ui/MyCustomStammIBDetForm.h"

#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>

#include <initializer_list>

namespace kavozr {

TMyCustomStammIBDetForm::TMyCustomStammIBDetForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      DataSource1(new TDatenquelle(this)) {
    setWindowTitle(Uebersetzt("Datensatz bearbeiten"));
    // Every master-data dialog is sky blue, as the main window.
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(farben);
    setAutoFillBackground(true);
    const auto knopf = [this](const char* text, const char* name) {
        auto* b = new QPushButton(Uebersetzt(text), this);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(75, 25);
        // Buttons in a QDialog are auto-default, so one with the focus would take the Enter key;
        // with this off, Enter stays with the button chosen by setDefault.
        b->setAutoDefault(false);
        return b;
    };
    OKBtn = knopf("Speichern", "OKBtn");
    CancelBtn = knopf("Verwerfen", "CancelBtn");
    CancelBtn->setToolTip(Uebersetzt("Änderungen verwerfen"));
    EditBtn = knopf("&Bearbeiten", "EditBtn");
    CloseBtn = knopf("&Schließen", "CloseBtn");
    BitBtn_tmp = knopf("", "BitBtn_tmp");
    OKBtn->setDefault(true);
    for (QPushButton* b : {EditBtn, CloseBtn, BitBtn_tmp})
        b->hide();
    connect(OKBtn, &QPushButton::clicked, this, &TMyCustomStammIBDetForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TMyCustomStammIBDetForm::CancelBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TMyCustomStammIBDetForm::EditBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TMyCustomStammIBDetForm::CloseBtnClick);
    // Registered last, when the buttons that the slot uses exist. DataSource1 thereby becomes the
    // first entry of DSrcList, the one EditBtnClick puts into edit.
    RegisterDataSource(DataSource1);
}

void TMyCustomStammIBDetForm::RegisterDataSource(TDatenquelle* DataS) {
    DSrcList.append(DataS);
    connect(DataS, &TDatenquelle::StateChange, this,
            &TMyCustomStammIBDetForm::DataSource1StateChange);
}

void TMyCustomStammIBDetForm::DataSource1StateChange(TDatenquelle* quelle) {
    if (DoNoPost || !quelle->Bearbeitet())
        return;
    if (OKBtn->isHidden()) {
        OKBtn->show();
        CloseBtn->setDefault(false);
        OKBtn->setDefault(true);
        CancelBtn->setEnabled(true);
        EditBtn->hide();
        CloseBtn->hide();
    }
    // A further source counts as edited as soon as its row is opened; DataSource1 counts only once
    // PostAll has posted it.
    if (quelle != DataSource1)
        SetEdited();
}

// Posts in the order of registration. A throw from Post ends the loop: sources earlier in the list
// are already posted, later ones are still in edit.
void TMyCustomStammIBDetForm::PostAll() {
    if (DoNoPost)
        return;
    PrePost();
    for (TDatenquelle* quelle : DSrcList) {
        if (!quelle->Bearbeitet())
            continue;
        quelle->UpdateRecord();
        quelle->DataSet()->Post();
        SetEdited();
    }
}

void TMyCustomStammIBDetForm::CancelAll() {
    if (DoNoPost)
        return;
    for (TDatenquelle* quelle : DSrcList)
        if (quelle->Bearbeitet())
            quelle->DataSet()->Cancel();
}

// True means the dialog may close, which is also the answer without any question in viewer mode or
// when no source is in edit. If PostAll throws after Yes, the exception passes through to the
// caller and there is no result.
bool TMyCustomStammIBDetForm::SichernFrage(const QString& msg, bool cancancel) {
    if (DoNoPost)
        return true;
    bool offen = false;
    for (const TDatenquelle* quelle : DSrcList)
        offen = offen || quelle->Bearbeitet();
    if (!offen)
        return true;
    QMessageBox::StandardButtons knoepfe = QMessageBox::Yes | QMessageBox::No;
    if (cancancel)
        knoepfe |= QMessageBox::Cancel;
    switch (Meldung(this, msg.isEmpty() ? Uebersetzt("Änderungen speichern?") : msg, knoepfe,
                    QMessageBox::Question, Uebersetzt("Stammdaten bearbeiten"))) {
    case QMessageBox::Cancel:
        return false;
    case QMessageBox::Yes:
        PostAll();
        return true;
    case QMessageBox::No:
        // Without a Cancel button, No takes its part: the dialog stays open and the rows stay in
        // edit. With one, No discards the changes.
        if (!cancancel)
            return false;
        CancelAll();
        return true;
    default:
        return true;
    }
}

void TMyCustomStammIBDetForm::SetNoPostMode() {
    DoNoPost = true;
    // A viewer must not leave a row in edit behind.
    for (TDatenquelle* quelle : DSrcList)
        quelle->SetAutoEdit(false);
    CloseBtn->setText(Uebersetzt("Zurück"));
    CloseBtn->show();
    for (QPushButton* b : {CancelBtn, EditBtn, OKBtn})
        b->hide();
}

// Needs the positions from ArrangeButtons. In a dialog 346 wide EditBtn is at x 174 and the gap is
// 5, so a 75 wide button goes to 174 - 5 - 75 = 94 for nr 1 and to 174 - 10 - 75 - 75 = 14 for nr
// 2. Buttons nearer to EditBtn are taken to be as wide as EditBtn.
void TMyCustomStammIBDetForm::SetBtnPos(int nr, QAbstractButton* Btn) {
    const int abstand = CancelBtn->x() - EditBtn->x() - EditBtn->width();
    Btn->move(EditBtn->x() - nr * abstand - Btn->width() - (nr - 1) * EditBtn->width(),
              CloseBtn->y());
}

void TMyCustomStammIBDetForm::ArrangeButtons() {
    const int oben = height() - OKBtn->height() - 7;
    CancelBtn->move(width() - CancelBtn->width() - 17, oben);
    OKBtn->move(CancelBtn->x() - 5 - OKBtn->width(), oben);
    EditBtn->move(OKBtn->pos());
    CloseBtn->move(OKBtn->pos());
}

void TMyCustomStammIBDetForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ArrangeButtons();
    // A browsed row opens with the viewing buttons. A row just appended is in insert and skips
    // this, so saving is offered from the start.
    if (DataSource1->State() == TDatenmengenZustand::dsBrowse && !DoNoPost) {
        CloseBtn->show();
        OKBtn->setDefault(false);
        CloseBtn->setDefault(true);
        EditBtn->setVisible(!DataSource1->AutoEdit());
        EditBtn->setEnabled(true);
        OKBtn->hide();
        CancelBtn->setEnabled(false);
    }
    // The focus chain is a ring, so the widget before the dialog is the last one. Moving each
    // button behind it puts the buttons after the fields, which derived constructors create later
    // than the buttons.
    for (QPushButton* b : {OKBtn, CancelBtn, EditBtn, CloseBtn}) {
        QWidget* letzter = previousInFocusChain();
        if (letzter != b)
            setTabOrder(letzter, b);
    }
}

void TMyCustomStammIBDetForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ArrangeButtons();
}

void TMyCustomStammIBDetForm::keyPressEvent(QKeyEvent* event) {
    // QDialog would turn Escape into reject, and done would then ask about open changes. Going
    // through CancelBtnClick discards them first, so no question appears.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMyCustomStammIBDetForm::OKBtnClick() {
    // The rows are posted before done runs, so done finds nothing open and does not ask. If the
    // action fails, the dialog stays open for correction.
    if (FuehreAktionAus(this, [this] { PostAll(); }))
        done(QDialog::Accepted);
}

void TMyCustomStammIBDetForm::CancelBtnClick() {
    if (FuehreAktionAus(this, [this] { CancelAll(); }))
        done(QDialog::Rejected);
}

void TMyCustomStammIBDetForm::EditBtnClick() {
    TDatenquelle* erste = DSrcList.front();
    if (erste->State() == TDatenmengenZustand::dsBrowse)
        FuehreAktionAus(this, [erste] { erste->DataSet()->Edit(); });
}

void TMyCustomStammIBDetForm::CloseBtnClick() {
    done(QDialog::Accepted);
}

void TMyCustomStammIBDetForm::done(int r) {
    // Starts as false so that a failed save during the question leaves the dialog open.
    bool schliessen = false;
    FuehreAktionAus(this, [&] { schliessen = SichernFrage(QString(), true); });
    if (schliessen)
        QDialog::done(r);
}

// Append comes before exec because showEvent picks the buttons by the row's state. The dialog
// keeps a pointer to the dataset, which must outlive the run.
int ExecuteStammDetForm(TDatenmenge& dataset, TMyCustomStammIBDetForm& dialog, bool anhaengen) {
    dialog.DataSource1->SetDataSet(&dataset);
    if (anhaengen)
        dataset.Append();
    return dialog.exec();
}

} // namespace kavozr
