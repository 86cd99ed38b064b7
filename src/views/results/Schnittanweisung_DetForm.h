#pragma once

// The cutting instructions of one bar: its cuts and feeds in a two-column grid, in the
// program's dark theme. Shown for a bar of the plan, the bar's drawing and figures head it, each
// step names the piece it completes, and the step the operator is on is marked in the drawing.

#include "results/Zellraster.h"
#include "zeichnung/Stabbild.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QTableView;
class QToolButton;

namespace kavozr {

class TRastermodell;
class TStabbilder;

class Tschnittanweisung_DetForm : public QDialog {
    Q_OBJECT

public:
    // anweisungen: the bar's instruction string (fl_sawanw). Throws EMeldung for a feed whose
    // length is not a number.
    explicit Tschnittanweisung_DetForm(const std::string& anweisungen, QWidget* parent = nullptr);
    // Bar number nr of the plan, drawn as bild.
    Tschnittanweisung_DetForm(const std::string& anweisungen, const TStabbild& bild, int nr,
                              QWidget* parent = nullptr);
    ~Tschnittanweisung_DetForm() override;

    QTableView* G;
    QToolButton* BtCancel;
    QLabel* Kopf = nullptr;
    TStabbilder* Zeichnung = nullptr;

private:
    TZellraster FRaster;
    std::unique_ptr<TRastermodell> FModell;
};

// Shows the instructions modally.
void ShowCuttingInstructions(const std::string& anweisungen, QWidget* parent);
void ShowCuttingInstructions(const std::string& anweisungen, const TStabbild& bild, int nr,
                             QWidget* parent);

} // namespace kavozr
