#pragma once

// A look at a shared library before it is loaded. The loader maps the file as its headers
// describe it; a file cut short (a copy that broke off) then faults inside the loader with
// SIGBUS instead of failing, so such a file must never reach it.

#include <filesystem>
#include <optional>
#include <string>

namespace kavozr {

// The reason, in the loader's words, why the file is no complete ELF module of this machine's
// class; nothing when its header, program headers and sections all lie within the file.
std::optional<std::string> PruefeModuldatei(const std::filesystem::path& datei);

} // namespace kavozr
