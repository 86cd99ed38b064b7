/*
 * Loads the collision module from a folder, lists the machines of its data file and finds them by
 * number or name. One shared instance is built on first request and loads at once. Folder and
 * message handler are kept apart from it and must be set before that request, or the instance
 * reset afterwards, to affect loading.
 */
#include "geometry/CollisionFuncs.h"

#include "geometry/KollisionsDatendatei.h"
#include "geometry/Modulpruefung.h"
#include "base/Texte.h"

#include <dlfcn.h>

#include <cerrno>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace kavozr {

namespace {

std::unique_ptr<TCollisionFuncs>& Instanz() {
    static std::unique_ptr<TCollisionFuncs> instanz;
    return instanz;
}

std::filesystem::path& Ordner() {
    static std::filesystem::path ordner = [] {
        // If the link cannot be read the path is empty, and the module is then sought relative to
        // the working directory.
        std::error_code fehler;
        return std::filesystem::read_symlink("/proc/self/exe", fehler).parent_path();
    }();
    return ordner;
}

TKollisionsMeldung& Meldung() {
    static TKollisionsMeldung meldung;
    return meldung;
}

void Melde(const std::string& text) {
    if (Meldung())
        Meldung()(text);
    else
        std::cerr << text << '\n';
}

} // namespace

TCollisionFuncs::~TCollisionFuncs() {
    // The machines hold pointers into the module, so they go before it is unloaded.
    maschinen.clear();
    if (m_library)
        dlclose(m_library);
}

// A missing module yields false without a message, while a rejected one is reported. A repeated
// call after success changes nothing.
bool TCollisionFuncs::LoadDLL() {
    if (m_library)
        return true;
    const std::filesystem::path modul = KollisionsmodulOrdner() / "Dll_CollisionFcns.dll";
    if (!std::filesystem::exists(modul))
        return false;
    const auto meldeFehler = [](int fehler, const std::string& grund) {
        Melde(ersetzePlatzhalter(_("Fehler %d beim Laden der Kollisionsbibliothek."), "%d",
                                 std::to_string(fehler)) +
              "\r\n" + grund);
    };
    // A bad module, like one dlopen refuses, sets no errno.
    if (const std::optional<std::string> grund = PruefeModuldatei(modul)) {
        meldeFehler(0, *grund);
        return false;
    }
    // Cleared so that a leftover value is not reported as the cause.
    errno = 0;
    void* library = dlopen(modul.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlopen sets errno only for failures of the file system, not for a bad module
        const int fehler = errno;
        const char* grund = dlerror();
        meldeFehler(fehler, grund ? grund : "");
        return false;
    }
    m_library = library;
    for (auto& eintrag :
         LeseKollisionsDatendatei(KollisionsmodulOrdner() / "Dll_CollisionFcns.dat"))
        maschinen.push_back(
            std::make_unique<TColMaschineData>(m_library, eintrag.nummer, std::move(eintrag.name)));
    return true;
}

TColMaschineData* TCollisionFuncs::GetMaschineFromNumber(int mnr) const {
    for (const auto& m : maschinen)
        if (m->CFuncNumber == mnr)
            return m.get();
    return nullptr;
}

TColMaschineData* TCollisionFuncs::GetMaschineFromName(const std::string& mname) const {
    for (const auto& m : maschinen)
        if (m->MaschineName == mname)
            return m.get();
    return nullptr;
}

TCollisionFuncs& GetCollisionFuncs() {
    auto& instanz = Instanz();
    // A failed load is not retried here: the instance stays, its machine list empty, until
    // ResetCollisionFuncs drops it.
    if (!instanz) {
        instanz = std::make_unique<TCollisionFuncs>();
        instanz->LoadDLL();
    }
    return *instanz;
}

// Unloads the module too, so machine pointers and references obtained earlier become invalid.
void ResetCollisionFuncs() {
    Instanz().reset();
}

std::filesystem::path KollisionsmodulOrdner() {
    return Ordner();
}

void SetKollisionsmodulOrdner(std::filesystem::path ordner) {
    Ordner() = std::move(ordner);
}

// Hands back the previous handler so that a caller can restore it.
TKollisionsMeldung SetKollisionsMeldung(TKollisionsMeldung meldung) {
    return std::exchange(Meldung(), std::move(meldung));
}

} // namespace kavozr
