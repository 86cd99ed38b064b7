#pragma once

// The base of the master-data dialogs: one row of one or more data sources, buttons that
// switch between viewing and editing, all sources posted or cancelled together, and the
// question "Änderungen speichern?" when the dialog is closed with unsaved changes.

#include "masterdata/Datenquelle.h"

#include <QDialog>
#include <QList>
#include <QString>

class QAbstractButton;
class QPushButton;

namespace kavozr {

class TMyCustomStammIBDetForm : public QDialog {
    Q_OBJECT

public:
    explicit TMyCustomStammIBDetForm(QWidget* parent = nullptr);

    void RegisterDataSource(TDatenquelle* DataS);
    // The save question; msg empty: the standard text. False keeps the dialog open.
    bool SichernFrage(const QString& msg, bool cancancel);
    void SetEdited() { DoneEdit = true; }
    bool CheckEdited() const { return DoneEdit; }
    // A viewer: nothing is posted, cancelled or asked; only "Zurück" is offered.
    void SetNoPostMode();
    // Places a further button as the nr-th left of EditBtn.
    void SetBtnPos(int nr, QAbstractButton* Btn);
    // Posts every source in edit or insert; a refused post throws with the row still in edit.
    void PostAll();
    void CancelAll();
    void ArrangeButtons();

    void OKBtnClick();
    void CancelBtnClick();
    void EditBtnClick();
    void CloseBtnClick();

    TDatenquelle* DataSource1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* EditBtn;
    QPushButton* CloseBtn;
    QPushButton* BitBtn_tmp;
    QList<TDatenquelle*> DSrcList;
    bool DoneEdit = false;
    bool DoNoPost = false;

    // Every way of closing passes here: unsaved changes are asked about first.
    void done(int r) override;

protected:
    // Runs before posting; a derived dialog may prepare its data here.
    virtual void PrePost() {}

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DataSource1StateChange(TDatenquelle* quelle);
};

// Opens the dialog on the dataset (with a new row when anhaengen) and returns its result.
int ExecuteStammDetForm(TDatenmenge& dataset, TMyCustomStammIBDetForm& dialog, bool anhaengen);

template <class TDialog>
int ExecuteStammDetForm(TDatenmenge& dataset, bool anhaengen, QWidget* parent = nullptr) {
    TDialog dialog(parent);
    return ExecuteStammDetForm(dataset, dialog, anhaengen);
}

} // namespace kavozr
