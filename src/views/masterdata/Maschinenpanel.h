#pragma once

// The machine part of the order page: the machine grid, whose selected row is the machine of
// the next computation, the buttons that create, change and delete machines, and the one that
// opens the store of stock bars and remnants.

#include "masterdata/DM.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTableView;

namespace kavozr {

class TMaschinenliste;

class TMaschinenpanel : public QWidget {
    Q_OBJECT

public:
    TMaschinenpanel(TDM& dm, QWidget* parent = nullptr);

    // The machine form on a row of the machines; until it is supplied, creating and changing
    // machines does nothing.
    std::function<void(TStammtabelle& q_maschinen, int zeile)> ExecuteStammDetForm;
    // The store dialog; until it is supplied, "Lager" does nothing.
    std::function<void(TDM& dm)> Lagerdialog;

    // Lets go of the database before it closes.
    void Trenne();

    void Btn_MNeuClick();
    void Btn_MChgClick();
    void Btn_MLoescheClick();
    void Btn_LagerClick();

    QPushButton* Btn_MNeu;
    QPushButton* Btn_MChg;
    QPushButton* Btn_MLoesche;
    QPushButton* Btn_Lager;
    QTableView* DBGrid1;

signals:
    // The current machine row or its data changed.
    void s_maschinenDataChange();

private:
    // The grid's current row is the selected machine.
    void ZeigeAktuelleZeile();

    TDM& dm;
    TMaschinenliste* FListe;
};

} // namespace kavozr
