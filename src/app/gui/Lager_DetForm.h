#pragma once

// The store row dialog: profile with its dimensions, length, count, and for a remnant its
// order and date.

#include "masterdata/ui/MyCustomStammIBDetForm.h"

#include <array>

class QComboBox;
class QLabel;

namespace kavozr {

class TDBCheckBox;
class TDBEdit;

class TLager_DetForm : public TMyCustomStammIBDetForm {
    Q_OBJECT

public:
    explicit TLager_DetForm(QWidget* parent = nullptr);

    // The dialog on the store over the active window, with a new row when anhaengen.
    static void Lagerdialog(TDatenmenge& q_lager, bool anhaengen);

    QComboBox* cb_profil;
    std::array<QLabel*, 4> LAbm;
    std::array<QLabel*, 4> LEHAbm; // their units
    std::array<TDBEdit*, 4> nnAbm;
    TDBEdit* E_Laenge;
    TDBEdit* E_Anzahl;
    TDBCheckBox* cb_Rest;
    TDBEdit* E_Auftrag;
    TDBEdit* E_Datum;

protected:
    // Dimensions the profile does not have become 0; those it has must be given.
    void PrePost() override;

private:
    // Profile box, dimension labels and edits follow the row's profile.
    void ZeigeProfil();
    void cb_profilChange(int index);
};

} // namespace kavozr
