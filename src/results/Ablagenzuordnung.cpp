#include "results/Ablagenzuordnung.h"

#include <vector>

namespace kavozr {

namespace {

// The trays: which finished length each one holds and which ones are emptied once the
// current pattern is cut.
class Ablagen {
public:
    explicit Ablagen(int anzahl) : inhalt(anzahl + 1, 0), freigeben(anzahl + 1, false) {}

    // The tray that holds this length, else the first empty one; 0 when there is none.
    int Fuer(int32_t laenge) const {
        for (int t = 1; t < static_cast<int>(inhalt.size()); ++t)
            if (inhalt[t] == laenge)
                return t;
        for (int t = 1; t < static_cast<int>(inhalt.size()); ++t)
            if (inhalt[t] == 0)
                return t;
        return 0;
    }
    void Belege(int t, int32_t laenge) { inhalt[t] = laenge; }
    void Leere(int t) { inhalt[t] = 0; }
    void NachMusterLeeren(int t) { freigeben[t] = true; }
    void MusterFertig() {
        for (std::size_t t = 1; t < inhalt.size(); ++t)
            if (freigeben[t]) {
                inhalt[t] = 0;
                freigeben[t] = false;
            }
    }

private:
    std::vector<int32_t> inhalt; // finished length held, 0: empty
    std::vector<bool> freigeben;
};

class Zuordnung {
public:
    Zuordnung(const TAuftrag& job, const TErgebnisplan& plan, TAblagenfolge& folge)
        : plan(plan), a(job), folge(folge), ablagen(a.ber_ablageplaetze + 1), rest(a.anzfixl + 1),
          p(a.anzfixl + 1) {
        for (int j = 1; j <= a.anzfixl; ++j)
            rest[j] = a.fixORGanzahlen[j];
    }

    bool Alle() {
        for (std::size_t zeile = 0; zeile < plan.Zeilen().size(); ++zeile)
            if (!Muster(zeile))
                return false;
        return true;
    }

private:
    // False when a pass of the pattern placed nothing.
    bool Muster(std::size_t zeile) {
        const TPlanzeile& stab = plan.Zeilen()[zeile];
        if (!stab.SchneidetStaebe())
            return true;
        folge.Muster(zeile, stab);
        for (int j = 1; j <= a.anzfixl; ++j)
            p[j] = stab.Teile(j);
        for (bool offen = true; offen;) {
            bool platziert = false;
            offen = false;
            for (int j = 1; j <= a.anzfixl; ++j)
                if (p[j] > 0) {
                    const bool gelegt = Lege(j, stab.Staebe());
                    platziert = platziert || gelegt;
                    offen = offen || !gelegt;
                }
            folge.DurchgangFertig();
            if (!platziert)
                return false;
        }
        ablagen.MusterFertig();
        return true;
    }

    // Puts the pieces of finished length j into its tray; false when no tray is free.
    bool Lege(int j, int32_t c) {
        const int32_t fl = a.fixOrglaengen[j];
        const int t = ablagen.Fuer(fl);
        if (t == 0)
            return false;
        ablagen.Belege(t, fl);
        rest[j] -= int64_t{p[j]} * c;
        const bool leerbar = rest[j] <= 0;
        if (leerbar) {
            if (c == 1)
                ablagen.Leere(t);
            else
                ablagen.NachMusterLeeren(t);
        }
        folge.Gelegt(j, t, p[j], leerbar);
        p[j] = 0;
        return true;
    }

    const TErgebnisplan& plan;
    const TAuftrag& a;
    TAblagenfolge& folge;
    Ablagen ablagen;
    std::vector<int64_t> rest; // ordered quantity not cut yet, per finished length
    std::vector<int32_t> p;    // pieces per bar of the current pattern still to place
};

} // namespace

bool OrdneAblagenZu(const TAuftrag& job, const TErgebnisplan& plan, TAblagenfolge& folge) {
    return Zuordnung(job, plan, folge).Alle();
}

} // namespace kavozr
