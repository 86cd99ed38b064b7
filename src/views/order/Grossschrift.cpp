/*
 * Upper-cases the text within validation itself and compares its length with that of the last text
 * the edit reported.
 */
#include "views/order/Grossschrift.h"

#include <QLineEdit>

namespace kavozr {

TGrossschrift::TGrossschrift(QLineEdit* edit, int maxLaenge)
    : QValidator(edit), FMaxLaenge(maxLaenge), FBisher(edit->text().size()) {
    edit->setValidator(this);
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { FBisher = text.size(); });
}

QValidator::State TGrossschrift::validate(QString& input, int&) const {
    input = input.toUpper();
    // With a limit of 5 and 8 characters set by the program, deleting to 7 passes, typing a ninth
    // is refused.
    if (FMaxLaenge > 0 && input.size() > FMaxLaenge && input.size() > FBisher)
        return Invalid;
    return Acceptable;
}

} // namespace kavozr
