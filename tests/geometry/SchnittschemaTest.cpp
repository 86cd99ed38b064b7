/*
 * Tests the catalogue of cutting schemas and the helpers around it. FindSchnittschema and
 * PassendeSchnittschemata hand out pointers into the array behind Schnittschemata(), whose entries
 * start at index 1, so the tests compare addresses as well as contents. SchemaPasstZuProfil
 * decides whether a schema suits an order's profile, and PassendeSchnittschemata lists the schemas
 * for a profile. Two numeric helpers, for the material width of a single cut and for decimal
 * rounding, are checked against tables.
 */
#include "geometry/Schnittschema.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kavozr {
namespace {

TEST(Schnittschema, LookupIsExactAndCaseSensitive) {
    // Neither case nor surrounding blanks are forgiven, and a code that is not in the catalogue
    // gives null rather than a neighbour.
    for (const char* code : {"71r", " 71R", "71R ", "86", "", "0"})
        EXPECT_EQ(FindSchnittschema(code), nullptr) << '"' << code << '"';
    const TSchnittschema* s = FindSchnittschema("71R");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, &Schnittschemata()[18]);
    EXPECT_EQ(Nummer(s->profil), 3);
    EXPECT_EQ(s->CalcVariant, 1);
    EXPECT_EQ(FindSchnittschema("138"), &Schnittschemata()[51]);
    EXPECT_EQ(FindSchnittschema("11"), &Schnittschemata()[1]);
}

TEST(Schnittschema, CatalogueHoldsFiftyOneDistinctCodesWithTheirLabels) {
    std::set<std::string> codes;
    for (int i = 1; i <= AnzahlSchnittschemata; ++i) {
        const TSchnittschema& s = Schnittschemata()[i];
        // The set swallows duplicates, so a size of 51 after the loop proves that the codes are
        // distinct.
        codes.insert(s.SchemaNr);
        // AnzAbm serves as an index into the labels below, so its range is asserted first.
        ASSERT_GE(s.AnzAbm, 2);
        ASSERT_LE(s.AnzAbm, 5);
        EXPECT_EQ(s.label_abm[1], "Länge L");
        // Label 1 is the length and the angles follow, so the last label depends on the count:
        // with AnzAbm = 4 it is label 4, "Winkel C".
        EXPECT_EQ(s.label_abm[s.AnzAbm], s.AnzAbm == 2   ? "Winkel A"
                                         : s.AnzAbm == 3 ? "Winkel B"
                                         : s.AnzAbm == 4 ? "Winkel C"
                                                         : "Winkel D");
        // With five dimensions there is no further label to look at; otherwise the next one has to
        // be empty.
        if (s.AnzAbm < 5) {
            EXPECT_EQ(s.label_abm[s.AnzAbm + 1], "");
        }
        EXPECT_TRUE(s.IsLength_abm[1]);
        EXPECT_FALSE(s.IsLength_abm[2]);
    }
    EXPECT_EQ(codes.size(), 51u);
    const TSchnittschema& s75 = *FindSchnittschema("75");
    EXPECT_EQ(s75.AnzAbm, 5);
    EXPECT_EQ(s75.CalcVariant, 8);
    EXPECT_FALSE(s75.ausrichtung_stehend);
    EXPECT_TRUE(FindSchnittschema("102")->ausrichtung_stehend);
}

TEST(Schnittschema, ProfileFit) {
    struct Fall {
        int auftrag, schema;
        bool passt;
    };
    // Profiles 2 and 4 accept each other's schemas, and so do 1 and 3, but the two pairs do not
    // mix: 2/3 and 1/4 fail.
    for (const Fall& f :
         {Fall{2, 4, true}, Fall{4, 2, true}, Fall{3, 1, true}, Fall{1, 3, true}, Fall{7, 7, true},
          Fall{4, 3, false}, Fall{9, 7, false}, Fall{2, 3, false}, Fall{1, 4, false}})
        EXPECT_EQ(
            SchemaPasstZuProfil(AusNummer<Profilart>(f.auftrag), AusNummer<Profilart>(f.schema)),
            f.passt)
            << f.auftrag << "/" << f.schema;
}

// The schemas on offer for an order's profile, in catalogue order; no profile offers all.
TEST(Schnittschema, FittingSchemasOfAProfile) {
    struct Fall {
        std::optional<Profilart> profil;
        std::vector<std::string> codes;
    };
    // The vectors are compared whole, so a changed catalogue order fails just like a missing code.
    // Sechskant has no fitting schema and expects an empty list, not an error.
    const Fall faelle[] = {
        {Profilart::Winkel, {"101", "102", "103", "104", "105", "106", "107", "108", "115"}},
        {Profilart::Rundstahl, {"71R", "72R", "73R", "74R", "76R"}},
        {Profilart::DoppelTTraeger, {"11", "21"}},
        {Profilart::Vierkantstahl,
         {"12", "13", "22", "23", "71", "72", "73", "74", "75", "76",  "81",  "82", "83",
          "84", "85", "87", "91", "92", "93", "94", "95", "97", "136", "137", "138"}},
        {Profilart::Sechskant, {}},
    };
    for (const Fall& fall : faelle) {
        std::vector<std::string> codes;
        for (const TSchnittschema* schema : PassendeSchnittschemata(fall.profil))
            codes.push_back(schema->SchemaNr);
        EXPECT_EQ(codes, fall.codes) << Nummer(*fall.profil);
    }
    // No profile means no filter: the whole catalogue comes back, unlike the empty list for
    // Sechskant.
    const auto alle = PassendeSchnittschemata(std::nullopt);
    ASSERT_EQ(alle.size(), 51u);
    EXPECT_EQ(alle.front(), &Schnittschemata()[1]);
    EXPECT_EQ(alle.back(), &Schnittschemata()[51]);
}

TEST(Schnittschema, SingleCutMaterialWidth) {
    struct Fall {
        int profil, anordnung;
        long double abm1, abm2, breite;
    };
    // For profile 4 the arrangement decides: 121 takes the first dimension (80), 111 the second
    // (40). Profiles 5 and 6 need only the first, times 2 / sqrt(3): 30 becomes 34.641. Profile 1
    // keeps its 60 even with 111.
    for (const Fall& f : {Fall{4, 121, 80, 40, 80}, Fall{4, 111, 80, 40, 40},
                          Fall{5, 121, 30, 0, 34.64101615137754587L}, Fall{9, 121, 50, 5, 5},
                          Fall{1, 111, 60, 7, 60}, Fall{3, 121, 60, 7, 60}, Fall{8, 21, 80, 40, 80},
                          Fall{7, 11, 80, 40, 40}, Fall{0, 121, 80, 40, 40},
                          Fall{6, 111, 30, 3, 34.64101615137754587L}})
        EXPECT_NEAR(static_cast<double>(GetSingleCutMatBreite(
                        AusNummer<Profilart>(f.profil), AusNummer<Anordnungscode>(f.anordnung),
                        f.abm1, f.abm2)),
                    static_cast<double>(f.breite), 1e-12)
            << f.profil << " " << f.anordnung;
}

TEST(Schnittschema, RoundDecimalsRoundsHalvesAwayFromZero) {
    struct Fall {
        int n;
        long double x, ergebnis;
    };
    // 2.5 is an exact tie and goes to 3, where rounding to even would give 2; -2.5 mirrors it. A
    // negative n counts as 0: 7.5 with n = -1 gives 8, not the 10 that rounding to tens would
    // give.
    for (const Fall& f :
         {Fall{5, 1.234565L, 1.23457L}, Fall{5, -1.234565L, -1.23457L}, Fall{0, 2.5L, 3},
          Fall{0, -2.5L, -3}, Fall{2, 1.004L, 1.0L}, Fall{-1, 7.5L, 8}})
        EXPECT_NEAR(static_cast<double>(RoundDecimals(f.n, f.x)), static_cast<double>(f.ergebnis),
                    1e-15)
            << f.n << " " << static_cast<double>(f.x);
}

} // namespace
} // namespace kavozr
