#pragma once

// The engine's only call out to a saw's collision knowledge. A job holding such a test asks
// it for every cut the layout places; true means the cut collides and must not be made.

namespace kavozr {

class TKollisionspruefung {
public:
    virtual ~TKollisionspruefung() = default;
    // restlaenge: bar remaining beyond the cut in mm; matbreite: single-cut material width
    // in mm; winkel: cut angle in degrees. May throw when the saw's test is missing.
    virtual bool CalcCollision(long double restlaenge, long double matbreite,
                               long double winkel) = 0;
};

} // namespace kavozr
