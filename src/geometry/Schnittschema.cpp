/*
 * Holds the catalogue of cut schemas and answers which of them fit a profile. The compact table is
 * expanded once, on first use, into the entries that the lookups return pointers to. Profiles are
 * compared after tubes have been mapped to their solid bars. The material width and the rounding
 * are separate calculations that do not use the catalogue.
 */
#include "geometry/Schnittschema.h"

#include "base/Texte.h"

#include <cmath>

namespace kavozr {

namespace {

// One row of the table in plain types, so that the table can be constexpr; baueKatalog adds the
// labels and the length flag.
struct Eintrag {
    const char* code;
    int anzAbm;
    Profilart profil;
    bool stehend;
    int variante;
};

// Short names of the profiles in the table below.
constexpr Profilart R = Profilart::Rundrohr, Q = Profilart::Vierkantstahl,
                    V = Profilart::Vierkantrohr, U = Profilart::UProfil,
                    I = Profilart::DoppelTTraeger, W = Profilart::Winkel;

// clang-format off
constexpr Eintrag Katalog[AnzahlSchnittschemata] = {
    {"11", 2, I, false, 1},  {"12", 3, V, false, 2},  {"13", 3, V, false, 3},
    {"21", 2, I, true, 1},   {"22", 3, V, true, 2},   {"23", 3, V, true, 3},
    {"51", 2, U, true, 1},   {"52", 2, U, true, 4},   {"53", 3, U, false, 5},
    {"54", 3, U, false, 3},  {"55", 3, U, false, 2},  {"61", 2, U, true, 1},
    {"62", 2, U, true, 4},   {"63", 3, U, true, 3},   {"64", 3, U, true, 2},
    {"65", 3, U, true, 6},   {"71", 2, V, false, 1},  {"71R", 2, R, false, 1},
    {"72", 3, V, false, 3},  {"72R", 3, R, false, 3}, {"73", 3, V, false, 2},
    {"73R", 3, R, false, 2}, {"74", 3, V, false, 7},  {"74R", 3, R, false, 7},
    {"75", 5, V, false, 8},  {"76", 4, V, false, 9},  {"76R", 4, R, false, 9},
    {"81", 2, V, false, 1},  {"82", 3, V, false, 3},  {"83", 3, V, false, 2},
    {"84", 3, V, false, 7},  {"85", 5, V, false, 8},  {"87", 4, V, false, 10},
    {"91", 2, V, true, 1},   {"92", 3, V, true, 3},   {"93", 3, V, true, 2},
    {"94", 3, V, true, 7},   {"95", 5, V, true, 8},   {"97", 4, V, true, 9},
    {"101", 2, W, true, 12}, {"102", 2, W, true, 11}, {"103", 2, W, true, 4},
    {"104", 2, W, true, 1},  {"105", 3, W, true, 6},  {"106", 3, W, true, 2},
    {"107", 3, W, true, 3},  {"108", 3, W, true, 5},  {"115", 3, W, true, 6},
    {"136", 2, Q, false, 12}, {"137", 3, Q, false, 3}, {"138", 3, Q, false, 6},
};
// clang-format on

// Labels of the dimensions: the first AnzAbm of these, in order. They are shown translated.
constexpr const char* Beschriftungen[6] = {
    "", N_("Länge L"), N_("Winkel A"), N_("Winkel B"), N_("Winkel C"), N_("Winkel D")};

std::array<TSchnittschema, AnzahlSchnittschemata + 1> baueKatalog() {
    std::array<TSchnittschema, AnzahlSchnittschemata + 1> k{};
    for (int i = 0; i < AnzahlSchnittschemata; ++i) {
        const Eintrag& e = Katalog[i];
        // Row i becomes entry i + 1, which leaves entry 0 at its defaults.
        TSchnittschema& s = k[i + 1];
        s.SchemaNr = e.code;
        s.AnzAbm = e.anzAbm;
        // A schema with 4 dimensions gets the length and the angles A to C. The label arrays end
        // at index 5, so no row may have more than 5 dimensions.
        for (int d = 1; d <= e.anzAbm; ++d)
            s.label_abm[d] = Beschriftungen[d];
        // The first dimension is the length in every schema; the flags of the others stay false,
        // as they are angles.
        s.IsLength_abm[1] = true;
        s.profil = e.profil;
        s.ausrichtung_stehend = e.stehend;
        s.CalcVariant = e.variante;
    }
    return k;
}

} // namespace

const std::array<TSchnittschema, AnzahlSchnittschemata + 1>& Schnittschemata() {
    // Built on the first call and kept until the program ends, so pointers to entries stay valid
    // and can be compared.
    static const auto katalog = baueKatalog();
    return katalog;
}

const TSchnittschema* FindSchnittschema(const std::string& code) {
    const auto& katalog = Schnittschemata();
    // The codes have gaps and letters ("71R", "85" followed by "87"), so the position cannot be
    // worked out from the code. The search starts at 1 to pass over the unfilled entry 0.
    for (int i = 1; i <= AnzahlSchnittschemata; ++i)
        if (katalog[i].SchemaNr == code)
            return &katalog[i];
    return nullptr;
}

namespace {

// A tube shares the schemas of the solid bar of its outline.
Profilart Vollprofil(Profilart profil) {
    // Hexagon tubes are not mapped, which changes nothing for the catalogue: it has no hexagon
    // schema, solid or tube. Numbers outside the table pass through unchanged.
    switch (profil) {
    case Profilart::Rundrohr:
        return Profilart::Rundstahl;
    case Profilart::Vierkantrohr:
        return Profilart::Vierkantstahl;
    default:
        return profil;
    }
}

} // namespace

bool SchemaPasstZuProfil(Profilart auftragsprofil, Profilart schemaprofil) {
    // Mapping both sides makes the fit work in either direction: a round bar fits "71R", listed
    // for the round tube, and a square tube fits "136", listed for the square bar.
    return Vollprofil(auftragsprofil) == Vollprofil(schemaprofil);
}

std::vector<const TSchnittschema*>
PassendeSchnittschemata(std::optional<Profilart> auftragsprofil) {
    std::vector<const TSchnittschema*> passend;
    for (int i = 1; i <= AnzahlSchnittschemata; ++i) {
        const TSchnittschema& schema = Schnittschemata()[i];
        // The test for a missing profile must stand first, as it keeps the empty optional from
        // being dereferenced.
        if (!auftragsprofil || SchemaPasstZuProfil(*auftragsprofil, schema.profil))
            passend.push_back(&schema);
    }
    return passend;
}

long double GetSingleCutMatBreite(Profilart profil, Anordnungscode anordnung, long double abm1,
                                  long double abm2) {
    switch (profil) {
    case Profilart::Rundstahl:
    case Profilart::Rundrohr:
        return abm1;
    case Profilart::Sechskant:
    case Profilart::Sechskantrohr:
        // Turns the distance between two flats into the one between opposite corners: 30 gives
        // 34.64.
        return 2.0L * abm1 / std::sqrt(3.0L);
    case Profilart::Vierkantstahl:
    case Profilart::Vierkantrohr:
    case Profilart::UProfil:
    case Profilart::DoppelTTraeger:
        // Lying bars show the blade their first dimension, others the second: 100 and 50 give 100
        // for code 121 and 50 for 111.
        return Anordnungsziffer(anordnung) == '2' ? abm1 : abm2;
    default:
        // Angle sections end up here, and so does a profile number outside the table.
        return abm2;
    }
}

long double RoundDecimals(int n, long double x) {
    long double f = 1;
    for (int i = 0; i < n; ++i)
        f *= 10;
    // The extra 0.000000001 lifts halves that binary storage holds slightly too low: 1.005 at 2
    // decimals becomes 100.5 + 0.500000001, cut to 101, so 1.01. The negative branch mirrors this,
    // because trunc cuts towards zero: -1.005 gives -1.01.
    if (x >= 0)
        return std::trunc(x * f + 0.500000001L) / f;
    return std::trunc(x * f - 0.500000001L) / f;
}

} // namespace kavozr
