#include "geometry/Schnittschema.h"

#include "base/Texte.h"

#include <cmath>
#include <cstdio>

namespace kavozr {

namespace {

struct Eintrag {
    const char* code;
    int anzAbm;
    int profil;
    bool stehend;
    int variante;
};

// clang-format off
constexpr Eintrag Katalog[AnzahlSchnittschemata] = {
    {"11", 2, 8, false, 1},  {"12", 3, 4, false, 2},  {"13", 3, 4, false, 3},
    {"21", 2, 8, true, 1},   {"22", 3, 4, true, 2},   {"23", 3, 4, true, 3},
    {"51", 2, 7, true, 1},   {"52", 2, 7, true, 4},   {"53", 3, 7, false, 5},
    {"54", 3, 7, false, 3},  {"55", 3, 7, false, 2},  {"61", 2, 7, true, 1},
    {"62", 2, 7, true, 4},   {"63", 3, 7, true, 3},   {"64", 3, 7, true, 2},
    {"65", 3, 7, true, 6},   {"71", 2, 4, false, 1},  {"71R", 2, 3, false, 1},
    {"72", 3, 4, false, 3},  {"72R", 3, 3, false, 3}, {"73", 3, 4, false, 2},
    {"73R", 3, 3, false, 2}, {"74", 3, 4, false, 7},  {"74R", 3, 3, false, 7},
    {"75", 5, 4, false, 8},  {"76", 4, 4, false, 9},  {"76R", 4, 3, false, 9},
    {"81", 2, 4, false, 1},  {"82", 3, 4, false, 3},  {"83", 3, 4, false, 2},
    {"84", 3, 4, false, 7},  {"85", 5, 4, false, 8},  {"87", 4, 4, false, 10},
    {"91", 2, 4, true, 1},   {"92", 3, 4, true, 3},   {"93", 3, 4, true, 2},
    {"94", 3, 4, true, 7},   {"95", 5, 4, true, 8},   {"97", 4, 4, true, 9},
    {"101", 2, 9, true, 12}, {"102", 2, 9, true, 11}, {"103", 2, 9, true, 4},
    {"104", 2, 9, true, 1},  {"105", 3, 9, true, 6},  {"106", 3, 9, true, 2},
    {"107", 3, 9, true, 3},  {"108", 3, 9, true, 5},  {"115", 3, 9, true, 6},
    {"136", 2, 2, false, 12}, {"137", 3, 2, false, 3}, {"138", 3, 2, false, 6},
};
// clang-format on

// Labels of the dimensions: the first AnzAbm of these, in order. They are shown translated.
constexpr const char* Beschriftungen[6] = {
    "", N_("Länge L"), N_("Winkel A"), N_("Winkel B"), N_("Winkel C"), N_("Winkel D")};

std::array<TSchnittschema, AnzahlSchnittschemata + 1> baueKatalog() {
    std::array<TSchnittschema, AnzahlSchnittschemata + 1> k{};
    for (int i = 0; i < AnzahlSchnittschemata; ++i) {
        const Eintrag& e = Katalog[i];
        TSchnittschema& s = k[i + 1];
        s.SchemaNr = e.code;
        s.AnzAbm = e.anzAbm;
        for (int d = 1; d <= e.anzAbm; ++d)
            s.label_abm[d] = Beschriftungen[d];
        s.IsLength_abm[1] = true;
        s.profil = e.profil;
        s.ausrichtung_stehend = e.stehend;
        s.CalcVariant = e.variante;
    }
    return k;
}

} // namespace

const std::array<TSchnittschema, AnzahlSchnittschemata + 1>& Schnittschemata() {
    static const auto katalog = baueKatalog();
    return katalog;
}

const TSchnittschema* FindSchnittschema(const std::string& code) {
    const auto& katalog = Schnittschemata();
    for (int i = 1; i <= AnzahlSchnittschemata; ++i)
        if (katalog[i].SchemaNr == code)
            return &katalog[i];
    return nullptr;
}

bool SchemaPasstZuProfil(int auftragsprofil, int schemaprofil) {
    const auto inPaar = [](int p, int x, int y) { return p == x || p == y; };
    return auftragsprofil == schemaprofil ||
           (inPaar(auftragsprofil, 2, 4) && inPaar(schemaprofil, 2, 4)) ||
           (inPaar(auftragsprofil, 1, 3) && inPaar(schemaprofil, 1, 3));
}

long double GetSingleCutMatBreite(int profil, int anordnung, long double abm1, long double abm2) {
    // Lying when the second digit of the code (at least three digits) is 2, as in 121.
    char ziffern[16];
    std::snprintf(ziffern, sizeof ziffern, "%03d", anordnung);
    const bool liegend = ziffern[1] == '2';
    switch (profil) {
    case 1:
    case 3:
        return abm1;
    case 5:
    case 6:
        return 2.0L * abm1 / std::sqrt(3.0L);
    case 2:
    case 4:
    case 7:
    case 8:
        return liegend ? abm1 : abm2;
    default:
        return abm2;
    }
}

long double RoundDecimals(int n, long double x) {
    long double f = 1;
    for (int i = 0; i < n; ++i)
        f *= 10;
    if (x >= 0)
        return std::trunc(x * f + 0.500000001L) / f;
    return std::trunc(x * f - 0.500000001L) / f;
}

} // namespace kavozr
