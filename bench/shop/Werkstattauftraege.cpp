#include "Werkstattauftraege.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>

namespace kavozr::bench {

namespace {

// The standard fixes mt19937 and seed_seq, but not the distributions, so ranges are mapped
// here: the same seed gives the same orders with every standard library.
class TZufall {
public:
    explicit TZufall(std::initializer_list<uint32_t> keime) {
        std::seed_seq folge(keime);
        g.seed(folge);
    }
    int zahl(int von, int bis) { return von + static_cast<int>(g() % uint32_t(bis - von + 1)); }
    bool eineVon(int n) { return zahl(1, n) == 1; }

    // n different whole numbers from von to bis, in the order drawn.
    std::vector<int> verschiedene(int n, int von, int bis) {
        std::vector<int> werte;
        std::set<int> gezogen;
        while (static_cast<int>(werte.size()) < n) {
            const int x = zahl(von, bis);
            if (gezogen.insert(x).second)
                werte.push_back(x);
        }
        return werte;
    }

private:
    std::mt19937 g;
};

// Stock lengths a shop keeps, in mm.
constexpr std::array LagerlaengenDerWerkstatt = {3000, 4000, 5000, 6000, 6500,
                                                 7000, 7500, 9000, 12000};

// End angle pairs of miter pieces.
constexpr std::array<std::array<int, 2>, 4> Winkelpaare = {{{45, 0}, {45, 45}, {30, -30}, {0, 0}}};

QJsonObject lagerzeile(int laenge, int anzahl, bool prio) {
    return {{"length", laenge}, {"count", anzahl}, {"prio", prio}};
}

// kerf 2 to 4 mm, trim 5 mm, clamping remnant 30 mm or (one order in four) none; miter
// orders on a square tube of 40 to 100 mm lying on the table.
QJsonObject grundauftrag(TZufall& z, bool gehrung) {
    QJsonObject o{{"kerf", z.zahl(2, 4)}, {"trim", 5}, {"clamp", z.eineVon(4) ? 0 : 30},
                  {"depth", "S"}};
    if (gehrung) {
        const int breite = z.zahl(40, 100);
        o["miter"] = true;
        o["profile"] = 4;
        o["arrangement"] = 121;
        o["dims"] = QJsonArray{breite, breite};
    }
    return o;
}

// n finished lengths of 150 to 2500 mm with 1 to maxAnzahl pieces each; returns the length
// they take with their kerfs (and with miter a material width more per piece, roughly).
long double setzeStuecke(QJsonObject& o, TZufall& z, int n, int maxAnzahl) {
    const bool gehrung = o.value("miter").toBool();
    const long double zugabe =
        o.value("kerf").toDouble() + (gehrung ? o.value("dims").toArray()[0].toDouble() : 0);
    QJsonArray stuecke;
    long double bedarf = 0;
    for (const int laenge : z.verschiedene(n, 150, 2500)) {
        const int anzahl = z.zahl(1, maxAnzahl);
        QJsonObject s{{"length", laenge}, {"count", anzahl}};
        if (gehrung) {
            const auto& paar = Winkelpaare[static_cast<size_t>(z.zahl(0, 3))];
            s["angle1"] = paar[0];
            s["angle2"] = paar[1];
        }
        stuecke.append(s);
        bedarf += anzahl * (laenge + zugabe);
    }
    o["pieces"] = stuecke;
    return bedarf;
}

std::vector<int> lagerlaengen(TZufall& z, int k) {
    std::vector<int> l;
    for (const int i : z.verschiedene(k, 0, static_cast<int>(LagerlaengenDerWerkstatt.size()) - 1))
        l.push_back(LagerlaengenDerWerkstatt[static_cast<size_t>(i)]);
    return l;
}

// Bars of each length so that the k lengths together hold `faktor` times the demand.
int stabzahl(long double bedarf, long double faktor, size_t k, int laenge) {
    return static_cast<int>(std::ceil(bedarf * faktor / static_cast<long double>(k) / laenge));
}

// 2 to 4 stock lengths with bars enough for 1.4 times the demand.
QJsonObject gehrung(TZufall& z, int n) {
    QJsonObject o = grundauftrag(z, true);
    const long double bedarf = setzeStuecke(o, z, n, 20);
    const std::vector<int> l = lagerlaengen(z, z.zahl(2, 4));
    QJsonArray lager;
    for (const int laenge : l)
        lager.append(lagerzeile(laenge, stabzahl(bedarf, 1.4L, l.size(), laenge) + 1, false));
    o["stock"] = lager;
    return o;
}

// "Lager übernehmen": the store's remnants (one bar each) come with priority, the full
// length without. 20 remnants with 30 finished lengths, 150 with 100, 399 (400 stock lengths
// with the full one) with 150.
QJsonObject reste(TZufall& z, int anzahlReste) {
    QJsonObject o = grundauftrag(z, false);
    const long double bedarf = setzeStuecke(o, z, std::clamp(anzahlReste * 2 / 3, 30, 150), 20);
    QJsonArray lager{lagerzeile(6000, stabzahl(bedarf, 1.3L, 1, 6000) + 2, false)};
    for (const int laenge : z.verschiedene(anzahlReste, 300, 5900))
        lager.append(lagerzeile(laenge, 1, true));
    o["stock"] = lager;
    return o;
}

// Three stock lengths that together hold 1.12 times the demand.
QJsonObject knapp(TZufall& z, int n) {
    QJsonObject o = grundauftrag(z, false);
    const long double bedarf = setzeStuecke(o, z, n, 20);
    const std::vector<int> l = lagerlaengen(z, 3);
    QJsonArray lager;
    for (const int laenge : l)
        lager.append(lagerzeile(laenge, stabzahl(bedarf, 1.12L, l.size(), laenge), false));
    o["stock"] = lager;
    return o;
}

// One or two priority rows of 2 to 10 bars (every other order one at a length the normal
// stock has too) and two or three normal rows enough for 1.4 times the demand.
QJsonObject vorrang(TZufall& z, int n) {
    QJsonObject o = grundauftrag(z, false);
    const long double bedarf = setzeStuecke(o, z, n, 20);
    const std::vector<int> l = lagerlaengen(z, z.zahl(2, 3) + 2);
    const size_t anzahlPrio = static_cast<size_t>(z.zahl(1, 2));
    const size_t normal = l.size() - anzahlPrio;
    QJsonArray lager;
    for (size_t i = 0; i < l.size(); ++i) {
        const bool prio = i < anzahlPrio;
        const int laenge = prio && i == 0 && z.eineVon(2) ? l.back() : l[i];
        lager.append(lagerzeile(laenge,
                                prio ? z.zahl(2, 10) : stabzahl(bedarf, 1.4L, normal, laenge) + 1,
                                prio));
    }
    o["stock"] = lager;
    return o;
}

TWerkstattauftrag auftrag(const std::string& klasse, int groesse, uint32_t seed, QJsonObject o) {
    return {klasse, klasse + "-" + std::to_string(groesse) + "-s" + std::to_string(seed),
            std::move(o)};
}

// Class, its number in the seed, its sizes (finished lengths; remnants for "remnants").
struct TKlasse {
    const char* name;
    uint32_t nummer;
    std::array<int, 3> groessen;
    QJsonObject (*baue)(TZufall&, int groesse);
};

constexpr std::array<TKlasse, 4> Klassen = {{{"miter", 1, {10, 50, 150}, gehrung},
                                             {"remnants", 2, {20, 150, 399}, reste},
                                             {"tight", 3, {10, 50, 150}, knapp},
                                             {"priority", 4, {10, 50, 150}, vorrang}}};

} // namespace

std::vector<TWerkstattauftrag> Werkstattauftraege(uint32_t seed, int anzahlSeeds) {
    std::vector<TWerkstattauftrag> a;
    for (const TKlasse& k : Klassen)
        for (const int groesse : k.groessen)
            for (uint32_t s = seed; s < seed + uint32_t(anzahlSeeds); ++s) {
                TZufall z{s, k.nummer, uint32_t(groesse)};
                a.push_back(auftrag(k.name, groesse, s, k.baue(z, groesse)));
            }
    return a;
}

TWerkstattauftrag Grossauftrag(uint32_t seed) {
    TZufall z{seed, 5, 400};
    QJsonObject o{{"kerf", 3}, {"depth", "S"}};
    QJsonArray lager;
    for (const int laenge : z.verschiedene(400, 3000, 12000))
        lager.append(lagerzeile(laenge, z.zahl(1, 20), false));
    o["stock"] = lager;
    setzeStuecke(o, z, 400, 8);
    return auftrag("400x400", 400, seed, std::move(o));
}

int AnzahlStuecke(const QJsonObject& datei) {
    int n = 0;
    for (const auto& s : datei.value("pieces").toArray())
        n += s.toObject().value("count").toInt();
    return n;
}

} // namespace kavozr::bench
