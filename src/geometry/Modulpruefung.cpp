/*
 * Checks that an ELF file is as long as its own headers claim. The file is read into memory once,
 * and all checks work on those bytes, from the outside in: first the file header, then the two
 * header tables, then the data each entry points to. Each step makes sure of the range that the
 * next one reads. The first failed check returns its reason.
 */
#include "geometry/Modulpruefung.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace kavozr {

namespace {

using Kopf = ElfW(Ehdr);
using Programmkopf = ElfW(Phdr);
using Abschnittskopf = ElfW(Shdr);

// Whether `anzahl` entries of `groesse` bytes from `anfang` on lie within `laenge` bytes.
bool Innerhalb(uint64_t anfang, uint64_t anzahl, uint64_t groesse, uint64_t laenge) {
    // Subtracting only after the comparison and dividing instead of multiplying keep huge header
    // values from overflowing. From 64 on, 200 bytes hold 136 / 56 = 2 whole entries, so 3 entries
    // of 56 fail.
    return anfang <= laenge && (groesse == 0 || anzahl <= (laenge - anfang) / groesse);
}

// Copies instead of casting the pointer, since an offset from the file may not be aligned for T.
// The range is not checked here; the caller must have done so.
template <class T> T Lies(const std::vector<char>& bytes, uint64_t stelle) {
    T wert;
    std::memcpy(&wert, bytes.data() + stelle, sizeof wert);
    return wert;
}

} // namespace

std::optional<std::string> PruefeModuldatei(const std::filesystem::path& datei) {
    const std::string name = datei.string() + ": ";
    std::error_code fehler;
    // With the error code, a missing or unreachable path gives false here instead of an exception.
    if (!std::filesystem::is_regular_file(datei, fehler))
        return name + "not a regular file";
    std::ifstream ein(datei, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(ein), {}};
    const uint64_t laenge = bytes.size();
    if (laenge < sizeof(Kopf))
        return name + "file too short";
    const auto kopf = Lies<Kopf>(bytes, 0);
    if (std::memcmp(kopf.e_ident, ELFMAG, SELFMAG) != 0 || kopf.e_ident[EI_CLASS] != ELFCLASS64)
        return name + "invalid ELF header";
    // The entry size counts only when the table has entries. Both tables must lie within the file
    // before the loops below read from them.
    if ((kopf.e_phnum != 0 && kopf.e_phentsize != sizeof(Programmkopf)) ||
        (kopf.e_shnum != 0 && kopf.e_shentsize != sizeof(Abschnittskopf)) ||
        !Innerhalb(kopf.e_phoff, kopf.e_phnum, sizeof(Programmkopf), laenge) ||
        !Innerhalb(kopf.e_shoff, kopf.e_shnum, sizeof(Abschnittskopf), laenge))
        return name + "file too short";
    for (uint64_t i = 0; i < kopf.e_phnum; ++i) {
        const auto p = Lies<Programmkopf>(bytes, kopf.e_phoff + i * sizeof(Programmkopf));
        // p_filesz is the part stored in the file; p_memsz may rightly be larger, as for zeroed
        // data.
        if (!Innerhalb(p.p_offset, 1, p.p_filesz, laenge))
            return name + "file too short";
    }
    for (uint64_t i = 0; i < kopf.e_shnum; ++i) {
        const auto s = Lies<Abschnittskopf>(bytes, kopf.e_shoff + i * sizeof(Abschnittskopf));
        // SHT_NOBITS sections such as .bss take no room in the file, so their size says nothing
        // about its length.
        if (s.sh_type != SHT_NOBITS && !Innerhalb(s.sh_offset, 1, s.sh_size, laenge))
            return name + "file too short";
    }
    return std::nullopt;
}

} // namespace kavozr
