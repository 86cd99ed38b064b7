/*
 * Binds one row of a table model to a form's controls through a mapper that writes only on
 * request, and stores or drops that row as a whole. A user's change in a bound control sets
 * FBearbeitet, which decides which buttons show and whether closing has anything to ask. PostAll
 * and CancelAll clear the flag, so the handlers of OKBtn and CancelBtn act first and then close
 * through done() without a question. FNurAnsicht turns the form into a viewer, for which storing,
 * dropping and asking do nothing.
 */
#include "views/masterdata/Stammdialog.h"

#include "masterdata/Stammtabelle.h"
#include "views/masterdata/Feldeingabe.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSqlField>
#include <QSqlRecord>

#include <initializer_list>

namespace kavozr {

TStammdialog::TStammdialog(TStammtabelle& tabelle, int zeile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FTabelle(tabelle), FMapper(new QDataWidgetMapper(this)), FDelegat(new TFelddelegat(this)),
      FBearbeitet(tabelle.isDirty(tabelle.index(zeile, 0))) {
    setWindowTitle(Uebersetzt("Datensatz bearbeiten"));
    // Every master-data form is sky blue, as the main window.
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(farben);
    setAutoFillBackground(true);
    const auto knopf = [this](const char* text, const char* name) {
        auto* b = new QPushButton(*text ? Uebersetzt(text) : QString(), this);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(75, 25);
        // In a dialog a push button is auto-default unless told otherwise, and a focused one would
        // then take the Enter key from the default button that ZeigeKnoepfe chooses.
        b->setAutoDefault(false);
        return b;
    };
    OKBtn = knopf("Speichern", "OKBtn");
    CancelBtn = knopf("Verwerfen", "CancelBtn");
    CancelBtn->setToolTip(Uebersetzt("Änderungen verwerfen"));
    EditBtn = knopf("&Bearbeiten", "EditBtn");
    CloseBtn = knopf("&Schließen", "CloseBtn");
    const char* const ohneText = ""; // the spare button has no caption to translate
    BitBtn_tmp = knopf(ohneText, "BitBtn_tmp");
    OKBtn->setDefault(true);
    for (QPushButton* b : {EditBtn, CloseBtn, BitBtn_tmp})
        b->hide();
    connect(OKBtn, &QPushButton::clicked, this, &TStammdialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TStammdialog::CancelBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TStammdialog::EditBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TStammdialog::CloseBtnClick);

    FMapper->setModel(&tabelle);
    FMapper->setItemDelegate(FDelegat);
    // With manual submit the typed values stay in the controls until PostAll hands them over, so
    // leaving a control writes nothing to the row.
    FMapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    FMapper->setCurrentIndex(zeile);
}

TStammdialog::~TStammdialog() {
    // A form closed any other way leaves no half-edited row behind.
    if (FBearbeitet && !FNurAnsicht)
        FTabelle.revertAll();
}

int TStammdialog::Zeile() const {
    return FMapper->currentIndex();
}

void TStammdialog::Binde(QWidget* control, const char* feld) {
    FMapper->addMapping(control, FTabelle.Spalte(feld));
    // The mapper fills its controls when it moves to a row: the new one shows it now.
    FMapper->revert();
}

void TStammdialog::Binde(QLineEdit* edit, const char* feld) {
    edit->setValidator(new TFeldzeichenpruefung(
        FTabelle.record().field(FTabelle.Spalte(feld)).metaType(), edit));
    // The cast picks the private overload for plain widgets; without it the call would choose this
    // same overload again and never end.
    Binde(static_cast<QWidget*>(edit), feld);
    // textEdited fires for the user's typing only, so the mapper filling the edit does not switch
    // the form to editing. The signals clicked and activated serve the same end for boxes and
    // lists.
    connect(edit, &QLineEdit::textEdited, this, &TStammdialog::Bearbeite);
}

void TStammdialog::Binde(QCheckBox* box, const char* feld) {
    Binde(static_cast<QWidget*>(box), feld);
    connect(box, &QCheckBox::clicked, this, [this] {
        // A viewer's box shows the row, whatever is clicked.
        if (FNurAnsicht)
            FMapper->revert();
        else
            Bearbeite();
    });
}

void TStammdialog::Binde(QComboBox* auswahl, const char* feld) {
    Binde(static_cast<QWidget*>(auswahl), feld);
    connect(auswahl, &QComboBox::activated, this, &TStammdialog::Bearbeite);
}

void TStammdialog::Bearbeite() {
    if (FNurAnsicht || FBearbeitet)
        return;
    FBearbeitet = true;
    ZeigeKnoepfe();
}

void TStammdialog::ZeigeKnoepfe() {
    if (FNurAnsicht)
        return;
    // OKBtn and CloseBtn lie on the same spot, so exactly one of them is shown. The visible one is
    // also the default: Enter stores while the row is edited and closes otherwise.
    OKBtn->setVisible(FBearbeitet);
    OKBtn->setDefault(FBearbeitet);
    CloseBtn->setVisible(!FBearbeitet);
    CloseBtn->setDefault(!FBearbeitet);
    CancelBtn->setEnabled(FBearbeitet);
    EditBtn->hide();
}

void TStammdialog::PostAll() {
    if (FNurAnsicht || !FBearbeitet)
        return;
    // The order matters: the controls' values go into the row, refused values are raised before
    // PrePost sees the row, and the flag falls only after storing. An exception on the way leaves
    // FBearbeitet set, so the form still counts as edited.
    FMapper->submit();
    FDelegat->WirfAblehnung();
    PrePost();
    FTabelle.Speichere();
    FBearbeitet = false;
}

void TStammdialog::CancelAll() {
    if (FNurAnsicht || !FBearbeitet)
        return;
    FTabelle.revertAll();
    FBearbeitet = false;
}

bool TStammdialog::SichernFrage(const QString& msg, bool cancancel) {
    if (FNurAnsicht || !FBearbeitet)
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
        // Where Cancel is not offered, No means staying in the form with the changes kept. Where
        // it is offered, No drops them and lets the form close.
        if (!cancancel)
            return false;
        CancelAll();
        return true;
    default:
        return true;
    }
}

void TStammdialog::SetNoPostMode() {
    FNurAnsicht = true;
    // Only edits that exist by now are reached, so the mode is set after the form has created its
    // fields.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setReadOnly(true);
    CloseBtn->setText(Uebersetzt("Zurück"));
    CloseBtn->show();
    for (QPushButton* b : {CancelBtn, EditBtn, OKBtn})
        b->hide();
}

void TStammdialog::SetBtnPos(int nr, QAbstractButton* Btn) {
    // The gap is read from the buttons' places, so ArrangeButtons must have run. In a form 400
    // wide CancelBtn is at 308 and EditBtn at 228, a gap of 5; a button 75 wide lands at 148 for
    // nr 1 and at 68 for nr 2.
    const int abstand = CancelBtn->x() - EditBtn->x() - EditBtn->width();
    Btn->move(EditBtn->x() - nr * abstand - Btn->width() - (nr - 1) * EditBtn->width(),
              CloseBtn->y());
}

void TStammdialog::ArrangeButtons() {
    const int oben = height() - OKBtn->height() - 7;
    CancelBtn->move(width() - CancelBtn->width() - 17, oben);
    OKBtn->move(CancelBtn->x() - 5 - OKBtn->width(), oben);
    EditBtn->move(OKBtn->pos());
    CloseBtn->move(OKBtn->pos());
}

void TStammdialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ArrangeButtons();
    ZeigeKnoepfe();
    // A form creates its fields after this base has created the buttons, which would put the
    // buttons first in the tab order. The widget before the dialog in the focus chain is the last
    // one, so each button in turn is moved behind it.
    for (QPushButton* b : {OKBtn, CancelBtn, EditBtn, CloseBtn}) {
        QWidget* letzter = previousInFocusChain();
        if (letzter != b)
            setTabOrder(letzter, b);
    }
}

void TStammdialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ArrangeButtons();
}

void TStammdialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // QDialog would treat Escape as a plain close and so ask about changes; here it drops them
        // at once, as the "Verwerfen" button does.
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TStammdialog::OKBtnClick() {
    if (FuehreAktionAus(this, [this] { PostAll(); }))
        done(QDialog::Accepted);
}

void TStammdialog::CancelBtnClick() {
    if (FuehreAktionAus(this, [this] { CancelAll(); }))
        done(QDialog::Rejected);
}

void TStammdialog::EditBtnClick() {
    Bearbeite();
}

void TStammdialog::CloseBtnClick() {
    done(QDialog::Accepted);
}

void TStammdialog::done(int r) {
    bool schliessen = false;
    // If storing fails inside the question, schliessen keeps its false and the form stays open
    // with the row still in edit.
    FuehreAktionAus(this, [&] { schliessen = SichernFrage(QString(), true); });
    if (schliessen)
        QDialog::done(r);
}

} // namespace kavozr
