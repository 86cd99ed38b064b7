/*
 * Carries out add, set or delete on one table row; set and delete look the row up by number, and
 * add and set share a store step that reverts on failure.
 */
#include "app/cli/Zeilenbearbeitung.h"

#include "base/Fehler.h"

#include <ostream>
#include <string>

namespace kavozr::cli {

bool TZeilenbearbeitung::FuehreAus(const std::string& aktion, const std::optional<int>& nr,
                                   const std::function<void(int zeile)>& fuelle,
                                   std::ostream& out) {
    if (aktion == "add") {
        Speichere(q.NeueZeile(), fuelle);
        // Reached only once the row is stored, so a refused one prints no number.
        out << q.NeuerSchluessel() << "\n";
    } else if (aktion == "set") {
        Speichere(Suche(*nr), fuelle);
    } else if (aktion == "delete") {
        q.Loesche(Suche(*nr));
    } else {
        return false;
    }
    return true;
}

int TZeilenbearbeitung::Suche(int nr) const {
    const int zeile = q.Zeile(nr);
    if (zeile < 0)
        throw EMeldung(FFehlt, {std::to_string(nr)});
    return zeile;
}

void TZeilenbearbeitung::Speichere(int zeile, const std::function<void(int zeile)>& fuelle) {
    try {
        fuelle(zeile);
        q.Speichere();
    } catch (...) {
        // Pending changes must not linger in the model after a failure.
        q.revertAll();
        throw;
    }
}

} // namespace kavozr::cli
