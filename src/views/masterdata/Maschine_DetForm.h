#pragma once

// The machine form: name, clamping remnant, kerf, miter range and manual angle setting of
// one machine row.

#include "views/masterdata/Stammdialog.h"

class QCheckBox;
class QLineEdit;

namespace kavozr {

class TMaschine_DetForm : public TStammdialog {
    Q_OBJECT

public:
    TMaschine_DetForm(TStammtabelle& q_maschinen, int zeile, QWidget* parent = nullptr);

    // The form on a row of the machines over the active window.
    static void Maschinendialog(TStammtabelle& q_maschinen, int zeile);

    QLineEdit* E_MBez;
    QLineEdit* E_RSL;
    QLineEdit* E_SKB;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QCheckBox* DBCheckBox1;
};

} // namespace kavozr
