#pragma once

// Turns the order entries of a job (stock lengths and up to three groups of finished lengths,
// mm and degrees) into the engine arrays in hundredths of a millimetre.

#include "engine/Auftrag.h"

#include <array>
#include <cstdint>

namespace kavozr {

// Most finished lengths of a job.
inline constexpr int MaxFixlaengen = MaxIt;

// One finished-length entry as the merge yields it; anzahl 0 ends the merge.
struct TFixlaengenEintrag {
    int32_t anzahl = 0;
    long double laenge = 0;
    int gruppe = 0;   // 1..3
    int position = 0; // within its group, from 0
    const Tfixlaenge* eintrag = nullptr;
};

// Merge cursors, one per group (index 1..3), counted from 0.
using TMischCursor = std::array<int, 4>;

// The longest waiting entry of the groups in use, the lower group first on equal lengths;
// advances that group's cursor.
TFixlaengenEintrag NextFixlaenge(const TAuftrag& job, TMischCursor& cursor);

// Rebuilds the engine arrays and cutkurz. NeuStart also resets the ordered counts and group
// references. Refuses, whatever door the job came through, what no plan can be made of: a
// deduction below 0, a stock or finished length or count the gate would refuse, a 401st
// finished length, an angle the saw cannot cut, or angles that leave a piece no length or no
// room on the bar. Throws EMeldung; arrays filled before the failure keep their values.
void FillArrays(TAuftrag& job, bool NeuStart);

} // namespace kavozr
