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

    // The row form on a row of the store; a test may replace it.
    std::function<void(TStammtabelle& q_lager, int zeile)> ExecuteStammDetForm;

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
    // The store's row of the grid's chosen one; -1 when none is chosen.
    int GewaehlteZeile() const;
    // "Letzte Buchung zurücknehmen" is offered while there is a booking to take back.
    void ZeigeBuchung();

    TDM& dm;
};

} // namespace kavozr
