/*
 * Expands the result plan into single labels. The saw plan's tray assignment runs first and is
 * recorded per row and finished length; texts shared by all pieces of a finished length are
 * prepared once as templates. Then the cutting rows are walked bar by bar, copying a template per
 * piece and adding bar number and tray.
 */
#include "etiketten/Etikett.h"

#include "base/Fehler.h"
#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "results/Ablagenzuordnung.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace kavozr {

namespace {

// The tray of every (row, finished length) the saw plan places.
class Ablagenliste : public TAblagenfolge {
public:
    void Muster(std::size_t z, const TPlanzeile&) override { zeile = z; }
    void Gelegt(int j, int t, int32_t, bool) override { ablage[{zeile, j}] = t; }
    void DurchgangFertig() override {}

    // Yields 0 for a pair the saw plan never placed, which a label carries as no tray.
    int Ablage(std::size_t z, int j) const {
        const auto it = ablage.find({z, j});
        return it == ablage.end() ? 0 : it->second;
    }

private:
    std::size_t zeile = 0;
    std::map<std::pair<std::size_t, int>, int> ablage;
};

QString gruppe(const TAuftrag& a, int j) {
    const std::string* bez[] = {&a.fixbez1, &a.fixbez2, &a.fixbez3};
    const int g = a.fixorigin[j];
    return g >= 1 && g <= 3 ? QString::fromStdString(*bez[g - 1]) : QString();
}

QString winkel(const TAuftrag& a, const TZahlenformat& zahlen, int j) {
    const Tfixlaenge* fl = Auftragseintrag(a, j);
    const auto grad = [&](long double w) { return zahlen.Kurz(w) + QStringLiteral("°"); };
    return fl ? grad(fl->winkel1) + QStringLiteral(" / ") + grad(fl->winkel2) : QString();
}

} // namespace

std::vector<TEtikett> Etiketten(const TAuftrag& a, const TErgebnisplan& plan,
                                const TZahlenformat& zahlen) {
    Ablagenliste ablagen;
    OrdneAblagenZu(a, plan, ablagen);

    // Slot 0 stays unused, since finished lengths count from 1.
    std::vector<TEtikett> vorlagen(a.anzfixl + 1); // per finished length, bar and tray open
    for (int j = 1; j <= a.anzfixl; ++j) {
        TEtikett& e = vorlagen[j];
        e.auftrag = QString::fromStdString(a.ber_abez);
        e.id = QString::fromStdString(a.fixOrgIDS[j]);
        e.laenge = zahlen.Kurz(InMillimeter(a.fixOrglaengen[j])) + QLatin1Char(' ') +
                   QString::fromStdString(a.ber_Einheit);
        e.winkel = winkel(a, zahlen, j);
        e.gruppe = gruppe(a, j);
    }

    std::vector<TEtikett> etiketten;
    int64_t stab = 0;
    const auto& zeilen = plan.Zeilen();
    for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile) {
        const TPlanzeile& z = zeilen[zeile];
        if (!z.SchneidetStaebe())
            continue;
        // Checked before a row adds its labels, so the list never outgrows the limit: with 99,990
        // labels made, 4 bars of 3 pieces would reach 100,002 and throw. Computing in long double
        // keeps a huge bar count from overflowing the product.
        if (static_cast<long double>(z.TeileJeStab()) * z.Staebe() + etiketten.size() >
            MaxEtiketten)
            throw EMeldung(N_("Der Plan ergibt mehr als %d Etiketten."),
                           {std::to_string(MaxEtiketten)});
        for (int32_t c = 0; c < z.Staebe(); ++c) {
            // Runs on across rows: after a first row of 4 bars the next cutting row starts at 5.
            ++stab;
            for (int j = 1; j <= a.anzfixl; ++j)
                for (int32_t q = z.Teile(j); q > 0; --q) {
                    TEtikett e = vorlagen[j];
                    e.stab = stab;
                    e.ablage = ablagen.Ablage(zeile, j);
                    etiketten.push_back(std::move(e));
                }
        }
    }
    return etiketten;
}

} // namespace kavozr
