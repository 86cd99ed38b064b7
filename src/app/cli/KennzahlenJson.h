#pragma once

// The figures of a plan as the JSON of `kavozr-cli compute --json`, lengths in mm.

#include "results/Kennzahlen.h"

#include <QJsonObject>

namespace kavozr::cli {

QJsonObject SchreibeKennzahlen(const TKennzahlen& k);

} // namespace kavozr::cli
