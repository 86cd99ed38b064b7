/*
 * Asks a loaded collision module whether a cut collides. Each machine derives the export name from
 * its function number, looks it up at the first test and keeps the pointer, which is valid only
 * while the module stays loaded.
 */
#include "geometry/ColMaschineData.h"

#include "base/Fehler.h"
#include "base/Texte.h"

#include <dlfcn.h>

namespace kavozr {

namespace {

constexpr long double GradInRadiant = 0.017453292519943295769L;

} // namespace

std::string KollisionsExportName(int nummer) {
    return "?CF" + std::to_string(nummer) + "@Functions@QvtCollisionFcns@@SA_NNNN_N@Z";
}

// Itanium names carry each identifier's length in front, so number 12 yields 4CF12 and number 5
// yields 3CF5.
std::string KollisionsExportNameItanium(int nummer) {
    const std::string funktion = "CF" + std::to_string(nummer);
    return "_ZN16QvtCollisionFcns9Functions" + std::to_string(funktion.size()) + funktion + "Edddb";
}

TColMaschineData::TColMaschineData(void* library, int nummer, std::string name)
    : MaschineName(std::move(name)), CFuncNumber(nummer), m_library(library) {}

bool TColMaschineData::CalcCollision(long double restlaenge, long double matbreite,
                                     long double winkel) {
    if (!cFuncPtr) {
        const std::string name = KollisionsExportName(CFuncNumber);
        void* adresse = dlsym(m_library, name.c_str());
        if (!adresse)
            adresse = dlsym(m_library, KollisionsExportNameItanium(CFuncNumber).c_str());
        // The pointer stays null after a failed lookup, so the next call searches again; the
        // message names the Windows form.
        if (!adresse)
            throw EMeldung(N_("Der Prozedureinsprungpunkt für die Funktion "
                              "\"%s\" wurde im Kollisionsmodul nicht gefunden"),
                           {name});
        cFuncPtr = reinterpret_cast<TKollisionsfunktion>(adresse);
    }
    // The module expects the angle before the width, unlike this method, and in radians: 45
    // degrees become about 0.785.
    return cFuncPtr(static_cast<double>(restlaenge), static_cast<double>(winkel * GradInRadiant),
                    static_cast<double>(matbreite), false);
}

} // namespace kavozr
