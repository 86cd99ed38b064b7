#pragma once

// The store dialog: the store's rows, by profile, with buttons that create, change and
// delete a row and that take the last booking back.

#include "masterdata/DM.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QPushButton;
class QTableView;

namespace kavozr {

class TLagerliste;

class TLagerfenster : public QDialog {
    Q_OBJECT

public:
    TLagerfenster(TDM& dm, QWidget* parent = nullptr);

    // The row dialog on the dataset, with a new row when anhaengen; a test may replace it.
    std::function<void(TDatenmenge& q_lager, bool anhaengen)> ExecuteStammDetForm;

    // Modal over the active window.
    static void Lagerdialog(TDM& dm);

    void Btn_LNeuClick();
    void Btn_LChgClick();
    void Btn_LLoescheClick();
    void Btn_LZurueckClick();

    QComboBox* cb_lagerprofil;
    QTableView* DBGridLager;
    QPushButton* Btn_LNeu;
    QPushButton* Btn_LChg;
    QPushButton* Btn_LLoesche;
    QPushButton* Btn_LZurueck;
    TLagerliste* Liste;

private:
    // The dataset's current row is the grid's chosen one; false when none is chosen.
    bool WaehleZeile();
    // "Letzte Buchung zurücknehmen" is offered while there is a booking to take back.
    void ZeigeBuchung();

    TDM& dm;
};

} // namespace kavozr
