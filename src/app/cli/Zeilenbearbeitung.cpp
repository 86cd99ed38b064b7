#include "app/cli/Zeilenbearbeitung.h"

#include "base/Fehler.h"
#include "masterdata/Programmordner.h"

#include <QFileInfo>

#include <ostream>
#include <string>

namespace kavozr::cli {

bool TZeilenbearbeitung::FuehreAus(const std::string& aktion, const std::optional<int>& nr,
                                   const std::function<void()>& fuelle, std::ostream& out) {
    if (aktion == "add") {
        q.Append();
        Speichere(fuelle);
        out << q.Feld(FSchluessel).toLongLong() << "\n";
    } else if (aktion == "set") {
        Suche(*nr);
        q.Edit();
        Speichere(fuelle);
    } else if (aktion == "delete") {
        Suche(*nr);
        q.Delete();
    } else {
        return false;
    }
    return true;
}

void TZeilenbearbeitung::Suche(int nr) {
    if (!q.Locate(FSchluessel, nr))
        throw EMeldung(FFehlt, {std::to_string(nr)});
}

void TZeilenbearbeitung::Speichere(const std::function<void()>& fuelle) {
    try {
        fuelle();
        q.Post();
    } catch (...) {
        q.Cancel();
        throw;
    }
}

std::unique_ptr<TDM> OeffneDatenbank(const QString& db) {
    const QFileInfo datei(db.isEmpty() ? TProgrammordner::DesFensters().Datenbankdatei() : db);
    auto dm = std::make_unique<TDM>(datei.absolutePath(), datei.fileName());
    dm->InitLagerDB();
    return dm;
}

} // namespace kavozr::cli
