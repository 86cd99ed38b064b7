#pragma once

// The profile block of the order panel: miter box, profile and arrangement boxes, the
// dimension fields the profile asks for and the profile's picture.

#include "order/Auftragsdaten.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kavozr {

class TProfilblock : public QWidget {
    Q_OBJECT

public:
    TProfilblock(TAuftragsdaten& daten, QWidget* parent = nullptr);

    // Shows what the order holds.
    void ZeigeDaten();

    QCheckBox* cb_gehrung;
    QComboBox* cb_profil;
    QComboBox* cb_anordnung;
    std::array<QLabel*, 4> LAbm;  // LABm1, LAbm2 ..
    std::array<QLabel*, 4> LLAbm; // "(A)" ..
    std::array<QLabel*, 4> LEHAbm; // "mm"
    std::array<QLineEdit*, 4> nnAbm;
    QLabel* I_Profil;

signals:
    // The miter box switched the finished-length grids.
    void GehrungGeaendert();
    // An edit of the block is complete; the keystrokes of one field are one (schluessel).
    void Bearbeitet(int schluessel = -1);

private:
    void cb_profilChange();

    TAuftragsdaten& daten;
};

} // namespace kavozr
