#pragma once

// The order part of the order page: order buttons and fields, the profile block, the stock
// grid and the finished-length groups, bound to the order model.

#include "order/Auftragsdaten.h"
#include "order/Eingabefehler.h"
#include "order/ui/Fixlgruppenansicht.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace kavozr {

class TEingaberaster;
class TLageransicht;
class TProfilblock;

class TAuftragspanel : public QWidget {
    Q_OBJECT

public:
    // DataDir: where order files are saved and loaded.
    TAuftragspanel(TAuftragsdaten& daten, QString DataDir, QWidget* parent = nullptr);

    // Shows what the order holds.
    void ZeigeDaten();
    // A cell or field being edited hands its text to the order. A cell that refuses it shows
    // why, keeps the focus and ends the action (EAbort).
    void UebernimmEingaben();
    // The focus on the field or grid cell of a refused entry.
    void ZeigeEingabestelle(const TEingabestelle& stelle);
    // The finished-length dialog for rows of the miter grids.
    void SetzeFixlDialog(const TFixlgruppenansicht::TFixlDialog& dialog);

    void Btn_ANeuClick();
    void Btn_ASaveClick();
    void Btn_ALoadClick();
    void btnNeueFLClick();

    QPushButton* Btn_ANeu;
    QPushButton* Btn_ALoad;
    QPushButton* Btn_ASave;
    QPushButton* Btn_ADel;
    QLineEdit* E_ABez;
    QLineEdit* E_ASL;
    QLineEdit* E_WastToStock;
    QLineEdit* EToleranz;
    TProfilblock* Profil;
    TLageransicht* Lager;
    std::array<TFixlgruppenansicht*, 3> Gruppen;
    QPushButton* btnNeueFL;

private:
    QLineEdit* Feld(const char* name, QString TAuftragsdaten::*text);
    std::array<TEingaberaster*, 4> Raster() const;

    TAuftragsdaten& daten;
    QString DataDir;
};

} // namespace kavozr
