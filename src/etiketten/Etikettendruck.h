#pragma once

// Label sheets drawn onto the pages of a PDF writer or a printer.

#include "etiketten/Etikett.h"
#include "etiketten/Etikettenbogen.h"

#include <QByteArray>
#include <QPagedPaintDevice>

#include <vector>

namespace kavozr {

// Sets the device's page to the sheet's paper without margins and draws the labels, as many
// pages as they need.
void DruckeEtiketten(QPagedPaintDevice& geraet, const std::vector<TEtikett>& etiketten,
                     const TEtikettenbogen& bogen);

// The labels as a PDF document.
QByteArray EtikettenPdf(const std::vector<TEtikett>& etiketten, const TEtikettenbogen& bogen);

} // namespace kavozr
