#pragma once

// One machine of the collision module: its number and name from the data file and the
// module's test function for it, resolved on first use.

#include "geometry/Kollisionspruefung.h"

#include <string>

namespace kavozr {

// The module's test function: restlaenge (mm), winkel (radians), matbreite (mm), false.
using TKollisionsfunktion = bool (*)(double, double, double, bool);

// Export names of the test function of a function number: the name the module exports on
// Windows, and the same static member function under the Itanium C++ ABI, which is what an
// ELF module can export (ELF linkers treat "@" as a version separator).
std::string KollisionsExportName(int nummer);
std::string KollisionsExportNameItanium(int nummer);

class TColMaschineData : public TKollisionspruefung {
public:
    // library: handle of the loaded module that exports this machine's function.
    TColMaschineData(void* library, int nummer, std::string name);

    // True when the cut collides. Throws EMeldung when the module lacks the function.
    bool CalcCollision(long double restlaenge, long double matbreite, long double winkel) override;

    std::string MaschineName;
    int CFuncNumber = 0;
    long double MaxClampPosition = 0; // not filled from the data file

private:
    void* m_library;
    TKollisionsfunktion cFuncPtr = nullptr;
};

} // namespace kavozr
