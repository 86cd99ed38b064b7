#pragma once

// A dive from the LP optimum that may go back: at any level it may also try the next
// best patterns to fix (a limited discrepancy search), and it leaves every branch whose LP
// bound cannot beat the best plan known.

#include "lpstage/Spaltengenerierung.h"

#include <memory>

namespace kavozr {

// A plan better than bester (null: none known), or null when none was found before the
// search ended: at a plan of consumption ziel or less, when cg is stopped, or when its
// branches are used up. cg holds the model's open demand, unsolved.
std::unique_ptr<TBearbeitung> Abweichungssuche(TAuftrag& job, const TBearbeitung& basis,
                                               const TZuschnittmodell& modell,
                                               TSpaltengenerierung& cg, long double ziel,
                                               const TBearbeitung* bester);

} // namespace kavozr
