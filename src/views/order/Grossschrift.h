#pragma once

// Input of an edit turned to upper case as typed, optionally limited in length. A longer
// text set by the program stays; typing only cannot make it longer.

#include <QValidator>

class QLineEdit;

namespace kavozr {

class TGrossschrift : public QValidator {
    Q_OBJECT

public:
    // maxLaenge 0: no limit. Installs itself on the edit, which owns it.
    explicit TGrossschrift(QLineEdit* edit, int maxLaenge = 0);

    State validate(QString& input, int& pos) const override;

private:
    int FMaxLaenge;
    qsizetype FBisher = 0;
};

} // namespace kavozr
