/*
 * Tests how BerechneKomplexschema turns a cutting schema, a length L, up to four angles and the
 * material width into the lengths and signed angles of a TKomplexschema. The schema comes from the
 * catalogue through FindSchnittschema, and its CalcVariant picks the formula. Tests that need an
 * odd schema alter a copy, which leaves the shared catalogue as it is. Bad input is expected as an
 * exception: invalid_argument for an unknown variant, domain_error for impossible angles.
 */
#include "geometry/Schemaberechnung.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kavozr {
namespace {

// Far finer than the five decimals of the results, so a value left unrounded fails: 953.811978...
// is about 2e-6 away from 953.81198.
constexpr long double Genau = 1e-9L;

// Inputs A to D, followed by the expected results. Example for "12": 80 * tan 45 = 80 and 80 * tan
// 30 = 46.18802, so l2 = 1000 - 80 - 46.18802 = 873.81198.
struct Fall {
    const char* code; // a catalogue entry with the variant under test
    int variante;
    long double A, B, C, D;
    long double laenge, winkel1, winkel2; // l[1], -b[1], a[1]
    long double l2, l3, a2, b2, k1;
    int anzwa, anzwb;
};

// W = 80, L = 1000.
const Fall Faelle[] = {
    {"11", 1, 45, 0, 0, 0, 1000, 0, -45, 920, 0, 0, 0, 0, 1, 1},
    {"12", 2, 45, 30, 0, 0, 1000, 45, -30, 873.81198L, 0, 0, 0, 0, 1, 1},
    {"13", 3, 45, 30, 0, 0, 920, -45, -30, 953.81198L, 0, 0, 0, 0, 1, 1},
    {"65", 6, 45, 30, 0, 0, 873.81198L, 45, 30, 1000, 0, 0, 0, 0, 1, 1},
    {"74", 7, 45, 45, 0, 0, 960, 0, 45, 40, 960, -45, 0, 0, 2, 1},
    {"75", 8, 45, 45, 45, 45, 920, -45, 45, 40, 920, -45, -45, 40, 2, 2},
    {"76", 9, 10, 45, 45, 0, 945.89384L, -10, 45, 40, 960, -45, 0, 0, 2, 1},
    {"87", 10, 10, 45, 45, 0, 960, 10, 45, 0, 945.89384L, -45, 0, 0, 2, 1},
    {"101", 12, 30, 0, 0, 0, 953.81198L, -30, 0, 1000, 0, 0, 0, 0, 1, 1},
};

TEST(Schemaberechnung, WorkedValuesOfEveryVariant) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.code);
        const TSchnittschema* schema = FindSchnittschema(f.code);
        ASSERT_NE(schema, nullptr);
        // Ties the row to its formula: if the catalogue entry changed its variant, the expected
        // numbers would belong to another calculation.
        ASSERT_EQ(schema->CalcVariant, f.variante);
        TKomplexschema k;
        k.l[4] = 7; // stale values must go
        BerechneKomplexschema(*schema, k, 1000, f.A, f.B, f.C, f.D, 80);
        EXPECT_NEAR(k.l[1], f.laenge, Genau);
        EXPECT_NEAR(-k.b[1], f.winkel1, Genau);
        EXPECT_NEAR(k.a[1], f.winkel2, Genau);
        EXPECT_NEAR(k.l[2], f.l2, Genau);
        EXPECT_NEAR(k.l[3], f.l3, Genau);
        EXPECT_NEAR(k.a[2], f.a2, Genau);
        EXPECT_NEAR(k.b[2], f.b2, Genau);
        EXPECT_NEAR(k.k1, f.k1, Genau);
        EXPECT_EQ(k.l[4], 0);
        EXPECT_EQ(k.anzwa, f.anzwa);
        EXPECT_EQ(k.anzwb, f.anzwb);
    }
}

TEST(Schemaberechnung, ResultsAreRoundedToFiveDecimals) {
    TKomplexschema k;
    // The length lies 0.49 of a fifth-decimal step above 1000 and therefore rounds down to 1000.
    BerechneKomplexschema(*FindSchnittschema("11"), k, 1000.0000049L, 30, 0, 0, 0, 80);
    EXPECT_NEAR(k.l[1], 1000, Genau);
    EXPECT_NEAR(k.l[2], 953.81198L, Genau); // 953.811979...
}

TEST(Schemaberechnung, SingleDimensionGivesTheLengthTwice) {
    TSchnittschema schema = *FindSchnittschema("11");
    // With one dimension the angle is ignored as well. Variant 1 would give l[2] = 1234.5 - 80 =
    // 1154.5 for these 45 degrees.
    schema.AnzAbm = 1;
    schema.CalcVariant = 0; // not consulted
    TKomplexschema k;
    BerechneKomplexschema(schema, k, 1234.5L, 45, 0, 0, 0, 80);
    EXPECT_EQ(k.l[1], 1234.5L);
    EXPECT_EQ(k.l[2], 1234.5L);
    EXPECT_EQ(k.a[1], 0);
}

TEST(Schemaberechnung, UnknownInstructionNamesCodeAndNumber) {
    // 0 and 13 lie directly beside variants 1 and 12, which the table above uses.
    for (int variante : {0, -1, 13}) {
        TSchnittschema schema = *FindSchnittschema("73");
        schema.CalcVariant = variante;
        TKomplexschema k;
        try {
            BerechneKomplexschema(schema, k, 1000, 45, 30, 0, 0, 80);
            ADD_FAILURE() << variante;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "ungültige Calcschema-Rechenanweisung 73/" + std::to_string(variante));
        }
    }
}

TEST(Schemaberechnung, TriangleWithoutRoomIsAnError) {
    TKomplexschema k;
    EXPECT_THROW(BerechneKomplexschema(*FindSchnittschema("74"), k, 1000, 90, 90, 0, 0, 80),
                 std::domain_error);
    // 100 + 80 degrees, like 90 + 90 above, leave nothing for a triangle's third angle. The pair
    // 45/45 works in the table, so the second pair must be checked on its own.
    EXPECT_THROW(BerechneKomplexschema(*FindSchnittschema("75"), k, 1000, 45, 45, 100, 80, 80),
                 std::domain_error);
}

TEST(Schemaberechnung, InitResetsEverything) {
    TKomplexschema k;
    k.k1 = 1;
    k.l[5] = 2;
    k.a[3] = 3;
    k.b[2] = 4;
    k.anzwa = 2;
    // The counts return to 1, not 0, from above as well as from below.
    k.anzwb = 0;
    InitKomplexschema(k);
    EXPECT_EQ(k.k1, 0);
    EXPECT_EQ(k.l[5], 0);
    EXPECT_EQ(k.a[3], 0);
    EXPECT_EQ(k.b[2], 0);
    EXPECT_EQ(k.anzwa, 1);
    EXPECT_EQ(k.anzwb, 1);
}

} // namespace
} // namespace kavozr
