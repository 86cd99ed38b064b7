#pragma once

// What the commands over a table of the database (machine, stock) do alike with its rows:
// find one by its number, add, change and delete one. A row is filled by the command and
// posted through the dataset, so its checks run; a refused row is dropped.

#include "masterdata/DM.h"

#include <QString>

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace kavozr::cli {

class TZeilenbearbeitung {
public:
    // schluessel: the key column; fehlt: the message for a number without row, with "%d".
    TZeilenbearbeitung(TDatenmenge& q, const char* schluessel, const char* fehlt)
        : q(q), FSchluessel(schluessel), FFehlt(fehlt) {}

    // "add" (the new row's number goes to out), "set" NR or "delete" NR; false for any
    // other action. fuelle puts the given values into the row in edit.
    bool FuehreAus(const std::string& aktion, const std::optional<int>& nr,
                   const std::function<void()>& fuelle, std::ostream& out);

private:
    void Suche(int nr);
    void Speichere(const std::function<void()>& fuelle);

    TDatenmenge& q;
    const char* FSchluessel;
    const char* FFehlt;
};

// The database of --db, the window's when empty, opened with its tables.
std::unique_ptr<TDM> OeffneDatenbank(const QString& db);

} // namespace kavozr::cli
