#pragma once

// The order part of the order page: order buttons and fields, the profile block, the stock
// grid and the finished-length groups, bound to the order model.

#include "order/Auftragsdaten.h"
#include "order/Eingabefehler.h"
#include "views/order/Fixlgruppenansicht.h"
#include "widgets/Verlauf.h"

#include <QStringList>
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

    // The order differs from what was last loaded, saved or newly created.
    bool Ungesichert() const;
    // Before an action that would lose unsaved changes: "Änderungen speichern?". Yes saves
    // as "Auftrag speichern"; true when the action may go on (saved, or not to be saved).
    bool FrageSpeichern();

    void Btn_ANeuClick();
    // True when the order was written.
    bool Btn_ASaveClick();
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
    // The order now is the one of its file.
    void Gesichert();
    // A new or loaded order: also where undo stops.
    void Neubeginn();
    void Bearbeitet(int schluessel = -1);

    TAuftragsdaten& daten;
    QString DataDir;
    QStringList FGesichert; // the order's text when it was last loaded, saved or created
    // The undo history of the order: every completed edit is one step.
    TVerlauf<TAuftragsdaten> Verlauf;
};

} // namespace kavozr
