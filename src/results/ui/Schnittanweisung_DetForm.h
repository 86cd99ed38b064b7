#pragma once

// The cutting instructions of one bar: its cuts and feeds in a two-column grid, in the
// program's dark theme.

#include "results/Zellraster.h"

#include <QDialog>

#include <memory>
#include <string>

class QTableView;
class QToolButton;

namespace kavozr {

class TRastermodell;

class Tschnittanweisung_DetForm : public QDialog {
    Q_OBJECT

public:
    // anweisungen: the bar's instruction string (fl_sawanw). Throws EMeldung for a feed whose
    // length is not a number.
    explicit Tschnittanweisung_DetForm(const std::string& anweisungen, QWidget* parent = nullptr);
    ~Tschnittanweisung_DetForm() override;

    QTableView* G;
    QToolButton* BtCancel;

private:
    TZellraster FRaster;
    std::unique_ptr<TRastermodell> FModell;
};

// Shows the instructions modally.
void ShowCuttingInstructions(const std::string& anweisungen, QWidget* parent);

} // namespace kavozr
