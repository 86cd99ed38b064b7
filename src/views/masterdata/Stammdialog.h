#pragma once

// The base of the master-data forms: one row of a table model shown in plain controls through
// QDataWidgetMapper, buttons that switch between viewing and editing, the row stored or its
// changes dropped as a whole, and the question "Änderungen speichern?" when the form is closed
// with unsaved changes. Whatever way the form closes, no change stays unstored in the model.

#include <QDialog>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDataWidgetMapper;
class QLineEdit;
class QPushButton;

namespace kavozr {

class TFelddelegat;
class TStammtabelle;

class TStammdialog : public QDialog {
    Q_OBJECT

public:
    // The form on one row of tabelle; a row not stored yet is edited from the start.
    TStammdialog(TStammtabelle& tabelle, int zeile, QWidget* parent = nullptr);
    ~TStammdialog() override;

    // Whether the row is being edited: new, or changed in a control.
    bool Bearbeitet() const { return FBearbeitet; }
    // The save question; msg empty: the standard text. False keeps the form open.
    bool SichernFrage(const QString& msg, bool cancancel);
    // A viewer: nothing is stored, dropped or asked; only "Zurück" is offered.
    void SetNoPostMode();
    // Places a further button as the nr-th left of EditBtn.
    void SetBtnPos(int nr, QAbstractButton* Btn);
    // Stores the row; a refused value or row throws with the row still in edit.
    void PostAll();
    void CancelAll();
    void ArrangeButtons();

    void OKBtnClick();
    void CancelBtnClick();
    void EditBtnClick();
    void CloseBtnClick();

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* EditBtn;
    QPushButton* CloseBtn;
    QPushButton* BitBtn_tmp;

    // Every way of closing passes here: unsaved changes are asked about first.
    void done(int r) override;

protected:
    // The control shows the field; changing it edits the row.
    void Binde(QLineEdit* edit, const char* feld);
    void Binde(QCheckBox* box, const char* feld);
    void Binde(QComboBox* auswahl, const char* feld);
    // Runs after the controls were handed to the row and before it is stored.
    virtual void PrePost() {}

    TStammtabelle& Tabelle() const { return FTabelle; }
    int Zeile() const;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Binde(QWidget* control, const char* feld);
    // The user changed a control: the buttons switch to editing.
    void Bearbeite();
    void ZeigeKnoepfe();

    TStammtabelle& FTabelle;
    QDataWidgetMapper* FMapper;
    TFelddelegat* FDelegat;
    bool FBearbeitet = false;
    bool FNurAnsicht = false;
};

} // namespace kavozr
