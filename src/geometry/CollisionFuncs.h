#pragma once

// The optional machine-specific collision module Dll_CollisionFcns.dll (an ELF shared
// library that keeps its Windows file name) and its machine list Dll_CollisionFcns.dat,
// both in the program's folder.

#include "geometry/ColMaschineData.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kavozr {

class TCollisionFuncs {
public:
    TCollisionFuncs() = default;
    ~TCollisionFuncs(); // unloads the module
    TCollisionFuncs(const TCollisionFuncs&) = delete;
    TCollisionFuncs& operator=(const TCollisionFuncs&) = delete;

    // Loads the module and reads its data file; true when the module is (or was) loaded.
    // A missing module is silent; a module that does not load reports one message through
    // the message handler (SetKollisionsMeldung).
    bool LoadDLL();

    // The first machine with that number or that exact name, or nullptr.
    TColMaschineData* GetMaschineFromNumber(int mnr) const;
    TColMaschineData* GetMaschineFromName(const std::string& mname) const;

    // The machines of the data file in file order; jobs may point at entries.
    std::vector<std::unique_ptr<TColMaschineData>> maschinen;

private:
    void* m_library = nullptr; // null while not loaded
};

// The single instance; the first call creates it and loads the module, later calls return
// it whatever the load gave.
TCollisionFuncs& GetCollisionFuncs();

// Drops the single instance (unloading its module), so that the next GetCollisionFuncs loads
// afresh. For tests; jobs must not hold entries across it.
void ResetCollisionFuncs();

// Folder of the module and its data file; by default the folder of the running program.
std::filesystem::path KollisionsmodulOrdner();
void SetKollisionsmodulOrdner(std::filesystem::path ordner);

// Shows a message of the module binding (a failed load) to the user; the window and the CLI
// install theirs. Returns the previous handler. Without one the message goes to stderr.
using TKollisionsMeldung = std::function<void(const std::string&)>;
TKollisionsMeldung SetKollisionsMeldung(TKollisionsMeldung meldung);

} // namespace kavozr
