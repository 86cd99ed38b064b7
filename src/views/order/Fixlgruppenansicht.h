#pragma once

// One finished-length group of the order panel: caption, group name, grid and its buttons.

#include "order/Auftragsdaten.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kavozr {

class TEingaberaster;
class TTextmodell;

class TFixlgruppenansicht : public QWidget {
    Q_OBJECT

public:
    // nr: the group, 1 to 3.
    TFixlgruppenansicht(TAuftragsdaten& daten, int nr, QWidget* parent = nullptr);

    // The finished-length dialog for one row; none when it was not saved.
    using TFixlDialog = std::function<std::optional<TFixlDialogwerte>(
        const TFixlDialogwerte& werte, const TAuftragsdaten& daten, QWidget* parent)>;
    TFixlDialog FixlDialog;
    // Where Tab from an empty last row goes.
    QWidget* TabZiel = nullptr;

    void ZeigeDaten();

    void btn_flneuClick();
    void btn_fldelClick();
    void Btn_FLEinfuegenClick();
    // "Fixlängen importieren": a piece list file, shown before it is taken into the group.
    void Btn_FLImportClick();
    void G_FixlDblClick();

    QLabel* l_fix;
    QLineEdit* e_fixbez;
    TEingaberaster* G_Fixl;
    QWidget* p_enterFL;
    QToolButton* btn_flneu;
    QToolButton* btn_fldel;
    QToolButton* Btn_FLEinfuegen;
    QToolButton* Btn_FLImport;

signals:
    // The order's grids or groups changed; all groups show them anew.
    void Geaendert();
    // An edit of the group is complete; the keystrokes of its name are one (schluessel).
    void Bearbeitet(int schluessel = -1);

private:
    bool G_FixlKeyDown(bool rueckwaerts);
    int Tabellenzeile() const;

    TAuftragsdaten& daten;
    const int nr;
    TTextmodell* FModell;
};

} // namespace kavozr
