#pragma once

// The rules by which the branch-and-bound over plans compares a finished plan with the best
// one so far and decides whether a subtree is worth exploring.

#include "engine/Bearbeitung.h"

namespace kavozr {

// Whether the finished plan beats opt (none: always) by completeness, placed finished length,
// consumed stock and remnants. The stock priority rule is not part of it.
bool IstBessererPlan(const TBearbeitung& plan, const TBearbeitung* opt);

// Whether a child of knoten may still beat a complete opt: knoten's consumed stock plus the
// estimate of what is still to come must not exceed opt's, and on equality its remnants must
// be smaller.
bool LohntErkundung(const TBearbeitung& knoten, const TBearbeitung* opt);

// Whether a run must stop: stop flag, time limit, the limit of improved plans reached, or the
// search has made the steps the run allows it once a plan meets the bound (suchschritte_ende).
bool IstLaufZuEnde(const TAuftrag& a);

} // namespace kavozr
