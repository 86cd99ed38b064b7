#pragma once

// The finished-length dialog: one row of a miter grid, described by a cut schema with its
// drawing and dimensions or by a length with two angles, plus count and part number.

#include "geometry/Profilcodes.h"
#include "order/Fixlaengendetails.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kavozr {

class TAuftrag_fixlaenge_detForm : public QDialog {
    Q_OBJECT

public:
    TAuftrag_fixlaenge_detForm(const TZahlenformat& zahlen, const QString& programmordner,
                               QWidget* parent = nullptr);

    // Opens the dialog on the row's values; true and the new values when it was saved.
    static bool EditFixlaenge(TFixlDialogwerte& werte, const TAuftragsdaten& daten,
                              QWidget* parent);
    // EditFixlaenge in the form the order panel's grids take it.
    static std::optional<TFixlDialogwerte> FixlDialog(const TFixlDialogwerte& werte,
                                                      const TAuftragsdaten& daten, QWidget* parent);

    // Shows the row's values (EditFixlaenge steps before showing the dialog).
    void Lade(const TFixlDialogwerte& werte);
    // The saved row; valid after the dialog was accepted.
    TFixlDialogwerte Ergebnis(const TFixlDialogwerte& vorher) const;

    // The chooser of the schemas that fit Auftragsprofil; the chosen code goes into the
    // schema edit as if typed.
    void BtSchemaauswahlClick();
    void E_SchemaNrChange();
    void PCChange(int seite);
    void BtSpeichernClick();

    // The order's profile, which decides the schemas the chooser offers; none chosen: all.
    std::optional<Profilart> Auftragsprofil;

    QTabWidget* PC;
    QWidget* ts_schema;
    QWidget* ts_wlw;
    QLineEdit* E_SchemaNr;
    QToolButton* BtSchemaauswahl;
    QLabel* img_schema;
    std::array<QLabel*, 6> l_schabm{};    // [1..5]
    std::array<QLineEdit*, 6> e_schabm{}; // [1..5]
    QLineEdit* e_winkel2;
    QLineEdit* e_laenge;
    QLineEdit* E_Winkel1;
    QLabel* Img_WSW;
    QLineEdit* E_Anzahl;
    QLineEdit* E_Teilenummer;
    QPushButton* BtSpeichern;
    QPushButton* BtCancel;

private:
    QWidget* SchemaSeite();
    QWidget* WinkelSeite();
    // Labels, visible dimensions and drawing of the schema page as the details say.
    void ZeigeSchema();
    // The edits' texts into the details.
    void Uebernehme();

    TFixlaengendetails details;
};

} // namespace kavozr
