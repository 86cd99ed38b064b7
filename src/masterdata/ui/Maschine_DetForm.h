#pragma once

// The machine dialog: name, clamping remnant, kerf, miter range and manual angle setting of
// one machine row.

#include "masterdata/ui/MyCustomStammIBDetForm.h"

namespace kavozr {

class TDBCheckBox;
class TDBEdit;

class TMaschine_DetForm : public TMyCustomStammIBDetForm {
    Q_OBJECT

public:
    explicit TMaschine_DetForm(QWidget* parent = nullptr);

    // The dialog on the machines over the active window, with a new row when anhaengen.
    static void Maschinendialog(TDatenmenge& q_maschinen, bool anhaengen);

    TDBEdit* E_MBez;
    TDBEdit* E_RSL;
    TDBEdit* E_SKB;
    TDBEdit* Edit1;
    TDBEdit* Edit2;
    TDBCheckBox* DBCheckBox1;
};

} // namespace kavozr
