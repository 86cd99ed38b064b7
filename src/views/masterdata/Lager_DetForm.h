#pragma once

// The store row form: profile with its dimensions, length, count, and for a remnant its
// order and date.

#include "views/masterdata/Stammdialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kavozr {

class TLager_DetForm : public TStammdialog {
    Q_OBJECT

public:
    TLager_DetForm(TStammtabelle& q_lager, int zeile, QWidget* parent = nullptr);

    // The form on a row of the store over the active window.
    static void Lagerdialog(TStammtabelle& q_lager, int zeile);

    QComboBox* cb_profil;
    std::array<QLabel*, 4> LAbm;
    std::array<QLabel*, 4> LEHAbm; // their units
    std::array<QLineEdit*, 4> nnAbm;
    QLineEdit* E_Laenge;
    QLineEdit* E_Anzahl;
    QCheckBox* cb_Rest;
    QLineEdit* E_Auftrag;
    QLineEdit* E_Datum;

protected:
    // Dimensions the profile does not have become 0; those it has must be given.
    void PrePost() override;

private:
    // Dimension labels and edits follow the chosen profile.
    void ZeigeProfil();
};

} // namespace kavozr
