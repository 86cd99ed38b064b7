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
    void Muster(int z, const TStabzeile&) override { zeile = z; }
    void Gelegt(int j, int t, int32_t, bool) override { ablage[{zeile, j}] = t; }
    void DurchgangFertig() override {}

    int Ablage(int z, int j) const {
        const auto it = ablage.find({z, j});
        return it == ablage.end() ? 0 : it->second;
    }

private:
    int zeile = 0;
    std::map<std::pair<int, int>, int> ablage;
};

QString gruppe(const TAuftrag& a, int j) {
    const std::string* bez[] = {&a.fixbez1, &a.fixbez2, &a.fixbez3};
    const int g = a.fixorigin[j];
    return g >= 1 && g <= 3 ? QString::fromStdString(*bez[g - 1]) : QString();
}

QString winkel(const TErgebnisanzeige& anzeige, int j) {
    const Tfixlaenge* fl = Auftragseintrag(*anzeige.GetAuftrag(), j);
    const auto grad = [&](long double w) { return anzeige.Zahlen().Kurz(w) + QStringLiteral("°"); };
    return fl ? grad(fl->winkel1) + QStringLiteral(" / ") + grad(fl->winkel2) : QString();
}

} // namespace

std::vector<TEtikett> Etiketten(const TErgebnisanzeige& anzeige) {
    const TAuftrag& a = *anzeige.GetAuftrag();
    Ablagenliste ablagen;
    OrdneAblagenZu(anzeige, ablagen);

    std::vector<TEtikett> vorlagen(a.anzfixl + 1); // per finished length, bar and tray open
    for (int j = 1; j <= a.anzfixl; ++j) {
        TEtikett& e = vorlagen[j];
        e.auftrag = QString::fromStdString(a.ber_abez);
        e.id = QString::fromStdString(a.fixOrgIDS[j]);
        e.laenge = anzeige.Zahlen().Kurz(InMillimeter(a.fixOrglaengen[j])) + QLatin1Char(' ') +
                   QString::fromStdString(a.ber_Einheit);
        e.winkel = winkel(anzeige, j);
        e.gruppe = gruppe(a, j);
    }

    std::vector<TEtikett> etiketten;
    int64_t stab = 0;
    for (int zeile = 1; zeile < anzeige.G_V.Zeilen(); ++zeile) {
        const auto stabzeile = Stabzeile(anzeige, zeile);
        if (!stabzeile)
            continue;
        int64_t stueckeProStab = 0;
        for (int j = 1; j <= a.anzfixl; ++j)
            stueckeProStab += std::max(anzeige.Anzahl(anzeige.G_V, anzeige.SpalteFixl(j), zeile), 0);
        if (static_cast<long double>(stueckeProStab) * stabzeile->anzahl + etiketten.size() >
            MaxEtiketten)
            throw EMeldung(N_("Der Plan ergibt mehr als %d Etiketten."),
                           {std::to_string(MaxEtiketten)});
        for (int32_t c = 0; c < stabzeile->anzahl; ++c) {
            ++stab;
            for (int j = 1; j <= a.anzfixl; ++j)
                for (int32_t q = anzeige.Anzahl(anzeige.G_V, anzeige.SpalteFixl(j), zeile); q > 0;
                     --q) {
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
