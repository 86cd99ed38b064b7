#pragma once

// The print preview of the piece labels, from which the user prints them.

#include "etiketten/Etikett.h"
#include "etiketten/Etikettenbogen.h"

#include <vector>

class QWidget;

namespace kavozr {

// Shows the labels on their sheets, modally, with the printer's settings and its print
// button.
void ZeigeEtikettenvorschau(QWidget* parent, const std::vector<TEtikett>& etiketten,
                            const TEtikettenbogen& bogen);

} // namespace kavozr
