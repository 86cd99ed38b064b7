#pragma once

// A temporary program folder for the collision binding: the stand-in module (or a broken
// file, the module cut short, or none) and a data file. While it lives, the binding looks there,
// starts afresh and its messages are collected.

#include "geometry/CollisionFuncs.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavozr::test {

class TModulordner {
public:
    enum class Modul { keins, echt, kaputt, abgeschnitten };

    // datendatei: the bytes of Dll_CollisionFcns.dat; none written when empty. laenge: the
    // bytes left of the module cut short.
    explicit TModulordner(Modul modul, const std::string& datendatei = "",
                          std::uintmax_t laenge = 0) {
        std::string muster =
            (std::filesystem::temp_directory_path() / "kavozr-kollision-XXXXXX").string();
        if (!mkdtemp(muster.data()))
            throw std::runtime_error("mkdtemp failed");
        ordner = muster;
        if (modul == Modul::echt)
            std::filesystem::copy_file(KAVOZR_TEST_KOLLISIONSMODUL, modul_datei());
        if (modul == Modul::kaputt)
            schreibe(modul_datei(), "kein ELF");
        if (modul == Modul::abgeschnitten) {
            std::filesystem::copy_file(KAVOZR_TEST_KOLLISIONSMODUL, modul_datei());
            std::filesystem::resize_file(modul_datei(), laenge);
        }
        if (!datendatei.empty())
            schreibe(ordner / "Dll_CollisionFcns.dat", datendatei);
        FAlterOrdner = KollisionsmodulOrdner();
        SetKollisionsmodulOrdner(ordner);
        ResetCollisionFuncs();
        FAlteMeldung =
            SetKollisionsMeldung([this](const std::string& text) { meldungen.push_back(text); });
    }

    ~TModulordner() {
        ResetCollisionFuncs();
        SetKollisionsmodulOrdner(FAlterOrdner);
        SetKollisionsMeldung(std::move(FAlteMeldung));
        std::filesystem::remove_all(ordner);
    }

    TModulordner(const TModulordner&) = delete;
    TModulordner& operator=(const TModulordner&) = delete;

    std::filesystem::path modul_datei() const { return ordner / "Dll_CollisionFcns.dll"; }

    std::filesystem::path ordner;
    std::vector<std::string> meldungen;

private:
    static void schreibe(const std::filesystem::path& datei, const std::string& bytes) {
        std::ofstream(datei, std::ios::binary) << bytes;
    }

    std::filesystem::path FAlterOrdner;
    TKollisionsMeldung FAlteMeldung;
};

} // namespace kavozr::test
