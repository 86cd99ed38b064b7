#pragma once

// What the commands over a table of the database (machine, stock) do alike with its rows:
// find one by its number, add, change and delete one. A row is filled by the command and
// stored through the table's model, so its checks run; a refused row is dropped.

#include "masterdata/Stammtabelle.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace kavozr::cli {

class TZeilenbearbeitung {
public:
    // fehlt: the message for a number without row, with "%d".
    TZeilenbearbeitung(TStammtabelle& q, const char* fehlt) : q(q), FFehlt(fehlt) {}

    // "add" (the new row's number goes to out), "set" NR or "delete" NR; false for any
    // other action. fuelle puts the given values into the row.
    bool FuehreAus(const std::string& aktion, const std::optional<int>& nr,
                   const std::function<void(int zeile)>& fuelle, std::ostream& out);

private:
    int Suche(int nr) const;
    void Speichere(int zeile, const std::function<void(int zeile)>& fuelle);

    TStammtabelle& q;
    const char* FFehlt;
};

} // namespace kavozr::cli
