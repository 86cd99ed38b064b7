// Renames an exported symbol of an ELF64 shared library in place: elf_symbol_umbenennen FILE
// OLD NEW (NEW as long as OLD). The library must carry only the classic SysV hash table
// (--hash-style=sysv), which is rebuilt for the new name.

#include <elf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The dynamic loader computes this same hash when it looks a name up, so the result must match the
// SysV definition bit for bit. "ab" gives 0x61, then 0x610 + 0x62 = 0x672.
std::uint32_t ElfHash(const char* name) {
    std::uint32_t h = 0;
    for (auto* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        h = (h << 4) + *p;
        const std::uint32_t g = h & 0xF0000000u;
        // Folds the top four bits into bits 4 to 7 before they are cleared, so h stays below 2^28
        // and the next shift loses nothing.
        if (g)
            h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

// Points into the buffer without copying: writes change the image itself, and the pointer holds
// only while the vector is not resized.
template <typename T> T* An(std::vector<char>& bytes, std::uint64_t offset) {
    return reinterpret_cast<T*>(bytes.data() + offset);
}

int Fehler(const std::string& text) {
    std::cerr << "elf_symbol_umbenennen: " << text << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::strlen(argv[2]) != std::strlen(argv[3]))
        return Fehler("usage: FILE OLD NEW (same length)");
    std::vector<char> bytes;
    {
        // The block closes the input before the same path is opened for writing.
        std::ifstream ein(argv[1], std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }
    if (bytes.size() < sizeof(Elf64_Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0)
        return Fehler("not an ELF file");
    const auto* kopf = An<Elf64_Ehdr>(bytes, 0);
    const auto* abschnitte = An<Elf64_Shdr>(bytes, kopf->e_shoff);
    const Elf64_Shdr* dynsym = nullptr;
    const Elf64_Shdr* hash = nullptr;
    for (int i = 0; i < kopf->e_shnum; ++i) {
        if (abschnitte[i].sh_type == SHT_DYNSYM)
            dynsym = &abschnitte[i];
        if (abschnitte[i].sh_type == SHT_HASH)
            hash = &abschnitte[i];
        // Its buckets would still follow the old name's hash, as only the SysV table is rebuilt.
        if (abschnitte[i].sh_type == SHT_GNU_HASH)
            return Fehler("GNU hash table present");
    }
    if (!dynsym || !hash)
        return Fehler("no dynamic symbols or no hash table");
    const Elf64_Shdr& dynstr = abschnitte[dynsym->sh_link];
    auto* symbole = An<Elf64_Sym>(bytes, dynsym->sh_offset);
    const std::size_t anzahl = dynsym->sh_size / sizeof(Elf64_Sym);
    const auto name = [&](std::size_t i) {
        return An<char>(bytes, dynstr.sh_offset + symbole[i].st_name);
    };

    bool gefunden = false;
    // Entry 0 is the reserved undefined symbol, and index 0 also ends a hash chain, so both loops
    // start at 1.
    for (std::size_t i = 1; i < anzahl; ++i)
        if (std::strcmp(name(i), argv[2]) == 0) {
            std::memcpy(name(i), argv[3], std::strlen(argv[3]));
            gefunden = true;
        }
    if (!gefunden)
        return Fehler(std::string("symbol not found: ") + argv[2]);

    // Layout: bucket count, chain count, buckets, then one chain entry per symbol.
    auto* tabelle = An<std::uint32_t>(bytes, hash->sh_offset);
    const std::uint32_t nbucket = tabelle[0];
    std::uint32_t* bucket = tabelle + 2;
    std::uint32_t* chain = bucket + nbucket;
    std::fill(bucket, bucket + nbucket, 0);
    std::fill(chain, chain + tabelle[1], 0);
    for (std::size_t i = 1; i < anzahl; ++i) {
        const std::uint32_t b = ElfHash(name(i)) % nbucket;
        // Inserts at the head: if symbols 2 and 5 share a bucket, it ends as 5, chain[5] as 2,
        // chain[2] as 0.
        chain[i] = bucket[b];
        bucket[b] = static_cast<std::uint32_t>(i);
    }
    // Opening truncates the file, so every check comes earlier and a refusal leaves it untouched.
    std::ofstream aus(argv[1], std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return aus ? 0 : Fehler("cannot write");
}
