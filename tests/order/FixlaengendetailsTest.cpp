/*
 * Drives the dialog for the details of one finished length through its public fields, as a user
 * would fill its edits. Lade() spreads a grid row over the edits and picks the page,
 * SetzeSchemaNr() and PCChange() switch code and page, Pruefe() throws for the first wrong edit,
 * and Ergebnis() turns the edits back into a row. The edits hold text in the German number format,
 * so 12,5 is a number and 12.5 is not.
 */
#include "order/Fixlaengendetails.h"

#include "TestHilfen.h"
#include "base/Fehler.h"
#include "order/Eingabefehler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kavozr {
namespace {

// The folder given here is the root of the picture paths, so the tests can expect
// /prog/images/73.png.
TFixlaengendetails Dialog() {
    return TFixlaengendetails(Deutsch(), QStringLiteral("/prog"));
}

// The first token of the details text decides the page; the other tokens fill the angles or
// the dimensions, the length goes to the length or to dimension 1 unless it is 0.
TEST(Fixlaengendetails, OpensOnThePageTheDetailsName) {
    struct Fall {
        // The values are count, length, details and part number, in this order.
        TFixlDialogwerte zeile;
        int seite;
        QString schema, winkel2, laenge, winkel1, anzahl;
        std::array<QString, 6> abm;
    };
    // In "WSW 30 15" the first number is angle 2 and the second angle 1. Angles that are missing
    // become 0, while a count or length of 0 leaves its edit empty. In "73 45 30" the length 812,5
    // becomes dimension 1, and 45 and 30 become dimensions 2 and 3.
    const Fall faelle[] = {
        {{4, 1200, "WSW 30 15", "A-1"}, SeiteLaengeWinkel, "", "30", "1200", "15", "4", {}},
        {{0, 0, "", ""}, SeiteLaengeWinkel, "", "0", "", "0", "", {}},
        {{2, 812.5L, "73 45 30", ""},
         SeiteSchema,
         "73",
         "",
         "",
         "",
         "2",
         {"", "812,5", "45", "30", "", ""}},
        {{1, 500, "76 10", ""}, SeiteSchema, "76", "", "", "", "1", {"", "500", "10", "", "", ""}},
        // codes are case-sensitive: a small r names no schema
        {{1, 500, "73r 5 6", ""}, SeiteLaengeWinkel, "", "5", "500", "6", "1", {}},
        {{1, 500, "WSW", ""}, SeiteLaengeWinkel, "", "0", "500", "0", "1", {}},
    };
    for (const Fall& fall : faelle) {
        // Names the row by its details text when an expectation below fails.
        SCOPED_TRACE(fall.zeile.Details.toStdString());
        TFixlaengendetails d = Dialog();
        d.Lade(fall.zeile);
        EXPECT_EQ(d.PC, fall.seite);
        EXPECT_EQ(d.E_SchemaNr, fall.schema);
        EXPECT_EQ(d.e_winkel2, fall.winkel2);
        EXPECT_EQ(d.e_laenge, fall.laenge);
        EXPECT_EQ(d.E_Winkel1, fall.winkel1);
        EXPECT_EQ(d.E_Anzahl, fall.anzahl);
        EXPECT_EQ(d.E_Teilenummer, fall.zeile.ID);
        EXPECT_EQ(d.e_schabm, fall.abm);
    }
}

// Labels and drawing follow the code; an unknown code hides every dimension but keeps the
// typed values.
TEST(Fixlaengendetails, SchemaCodeShowsItsDimensions) {
    TFixlaengendetails d = Dialog();
    d.Lade({1, 900, "73 45 30", ""});
    // The index is the number of the dimension, and entry 0 stays empty and hidden.
    EXPECT_EQ(d.l_schabm, (std::array<QString, 6>{"", "Länge L", "Winkel A", "Winkel B", "", ""}));
    EXPECT_EQ(d.schabmSichtbar, (std::array<bool, 6>{false, true, true, true, false, false}));
    EXPECT_EQ(d.img_schema, "/prog/images/73.png");

    // A typed code is put into upper case first, so 71r finds 71R. Lade() does not do this, as the
    // 73r row above shows.
    d.SetzeSchemaNr("71r");
    EXPECT_EQ(d.E_SchemaNr, "71R");
    EXPECT_EQ(d.schabmSichtbar, (std::array<bool, 6>{false, true, true, false, false, false}));
    EXPECT_EQ(d.img_schema, "/prog/images/71R.png");

    // No schema has this code, so labels, visibility and picture all have to be reset. Otherwise
    // those of 71R would remain.
    d.SetzeSchemaNr("86");
    EXPECT_EQ(d.schabmSichtbar, (std::array<bool, 6>{}));
    EXPECT_EQ(d.l_schabm, (std::array<QString, 6>{}));
    EXPECT_TRUE(d.img_schema.isEmpty());
    EXPECT_EQ(d.e_schabm[3], "30");
    // The picture of the angle page does not depend on the code.
    EXPECT_EQ(d.WswBild(), "/prog/images/schema_wsw.png");
}

// The first failing check names itself; a complete page passes.
TEST(Fixlaengendetails, SaveChecksInTheirOrder) {
    struct Fall {
        const char* name;
        // Gets a dialog that is already loaded and valid, and changes only what the case is about.
        std::function<void(TFixlaengendetails&)> aendere;
        const char* meldung; // nullptr: passes
        const char* edit;    // where the focus goes
    };
    // The angle page with its three edits as given.
    const auto winkelseite = [](const char* winkel2, const char* laenge, const char* winkel1) {
        // Captures by value because the returned function outlives this call. The copied pointers
        // refer to string literals, which live as long as the program.
        return [=](TFixlaengendetails& d) {
            // The page decides which edits Pruefe() looks at: here the two angles and the length,
            // not the schema code.
            d.PCChange(SeiteLaengeWinkel);
            d.e_winkel2 = winkel2;
            d.e_laenge = laenge;
            d.E_Winkel1 = winkel1;
        };
    };
    // The first case also clears dimension 2, which shows that the count is checked before the
    // dimensions. On the angle page the order is angle 2, length, angle 1: with 12.5 as the
    // length, an empty angle 2 is still reported first.
    const Fall faelle[] = {
        {"empty count first",
         [](auto& d) {
             d.E_Anzahl.clear();
             d.e_schabm[2].clear();
         },
         "Die Anzahl fehlt oder ist ungültig", "E_Anzahl"},
        {"count not whole", [](auto& d) { d.E_Anzahl = "1,5"; },
         "Die Anzahl fehlt oder ist ungültig", "E_Anzahl"},
        {"count negative", [](auto& d) { d.E_Anzahl = "-3"; }, "Die Anzahl fehlt oder ist ungültig",
         "E_Anzahl"},
        {"count 0", [](auto& d) { d.E_Anzahl = "0"; }, nullptr, nullptr},
        {"dimension 2 empty", [](auto& d) { d.e_schabm[2].clear(); },
         "Die Abmessungen sind unvollständig oder fehlerhaft", "e_schabm2"},
        {"hidden dimension ignored", [](auto& d) { d.e_schabm[4] = "x"; }, nullptr, nullptr},
        {"unknown code", [](auto& d) { d.SetzeSchemaNr("86"); },
         "Das Schema fehlt oder ist ungültig", "E_SchemaNr"},
        {"no code", [](auto& d) { d.SetzeSchemaNr(""); }, "Das Schema fehlt oder ist ungültig",
         "E_SchemaNr"},
        // The schema row leaves both angles empty; angle 2 is checked first.
        {"angle page length", winkelseite("", "12.5", ""),
         "Die Länge oder Winkel sind unvollständig oder fehlerhaft", "e_winkel2"},
        {"angle page empty angle", winkelseite("", "1", ""),
         "Die Länge oder Winkel sind unvollständig oder fehlerhaft", "e_winkel2"},
        {"angle page length only", winkelseite("30", "12.5", "0"),
         "Die Länge oder Winkel sind unvollständig oder fehlerhaft", "e_laenge"},
        {"angle page angle 1", winkelseite("30", "12,5", ""),
         "Die Länge oder Winkel sind unvollständig oder fehlerhaft", "E_Winkel1"},
        {"angle page complete", winkelseite("-30", "12,5", "0"), nullptr, nullptr},
        // What the gate refuses is refused here already, at its edit.
        {"count beyond the bound", [](auto& d) { d.E_Anzahl = "1000001"; },
         "Die Anzahl fehlt oder ist ungültig", "E_Anzahl"},
        {"negative length", winkelseite("0", "-7", "0"),
         "Die Länge oder Winkel sind unvollständig oder fehlerhaft", "e_laenge"},
        {"length 0", winkelseite("0", "0", "0"),
         "Die Länge oder Winkel sind unvollständig oder fehlerhaft", "e_laenge"},
        {"angle along the bar", winkelseite("0", "500", "90"),
         "Die Länge oder Winkel sind unvollständig oder fehlerhaft", "E_Winkel1"},
        {"schema length below a hundredth", [](auto& d) { d.e_schabm[1] = "0,001"; },
         "Die Abmessungen sind unvollständig oder fehlerhaft", "e_schabm1"},
        {"part number with a control character", [](auto& d) { d.E_Teilenummer = "A\tB"; },
         "Die Teilenummer darf höchstens 20 Zeichen und keine Steuerzeichen enthalten.",
         "E_Teilenummer"},
        {"part number of 21 characters", [](auto& d) { d.E_Teilenummer = "ABCDEFGHIJKLMNOPQRSTU"; },
         "Die Teilenummer darf höchstens 20 Zeichen und keine Steuerzeichen enthalten.",
         "E_Teilenummer"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new dialog for each case keeps one change from leaking into the next.
        TFixlaengendetails d = Dialog();
        // Schema 73 needs dimensions 1 to 3, and this row fills them with 900, 45 and 30. It
        // passes as it stands, so a refusal comes from the change made next.
        d.Lade({3, 900, "73 45 30", ""});
        fall.aendere(d);
        // Stays without a value when nothing is thrown, which keeps "passed" apart from an empty
        // message.
        std::optional<std::string> gezeigt;
        QString edit;
        try {
            d.Pruefe();
        } catch (const EEingabefehler& e) {
            gezeigt = e.what();
            // The exception carries the name of the edit next to the message.
            edit = e.Stelle.Control;
        }
        if (fall.meldung) {
            EXPECT_EQ(gezeigt, std::string(fall.meldung));
            EXPECT_EQ(edit, fall.edit);
        } else {
            // The text after the arrows is evaluated only when the expectation fails, that is when
            // there is a message, so an empty optional is not dereferenced.
            EXPECT_FALSE(gezeigt) << *gezeigt;
        }
    }
}

// A schema writes its code and the visible dimensions 2 to 5 with dimension 1 as the length;
// the angle page writes "WSW" with the angles as typed, also after a code was typed.
TEST(Fixlaengendetails, SavedRow) {
    TFixlaengendetails d = Dialog();
    d.Lade({3, 900, "76 10 20 30", "alt"});
    // Replaces the 900 from the loaded row. Dimension 1 goes into the length and does not appear
    // in the details text.
    d.e_schabm[1] = "1234,5";
    d.e_schabm[5] = "99"; // dimension 5 is hidden for 76
    d.E_Anzahl = "7";
    d.E_Teilenummer = "T-9";
    const TFixlDialogwerte schema = d.Ergebnis({});
    EXPECT_EQ(schema.Details, "76 10 20 30");
    // 1234.5 has an exact binary value, so comparing for equality is sound here.
    EXPECT_EQ(schema.Laenge, 1234.5L);
    EXPECT_EQ(schema.Anzahl, 7);
    EXPECT_EQ(schema.ID, "T-9");

    // Leaving the schema page drops the code and hides its dimensions, so the details below begin
    // with WSW and not with 76.
    d.PCChange(SeiteLaengeWinkel);
    EXPECT_TRUE(d.E_SchemaNr.isEmpty());
    EXPECT_EQ(d.schabmSichtbar, (std::array<bool, 6>{}));
    d.e_winkel2 = "22,5";
    d.e_laenge = "800";
    d.E_Winkel1 = "0";
    const TFixlDialogwerte winkel = d.Ergebnis({});
    // Angle 2 stands first, in the order in which Lade() reads it, and keeps its decimal comma.
    EXPECT_EQ(winkel.Details, "WSW 22,5 0");
    EXPECT_EQ(winkel.Laenge, 800);
}

} // namespace
} // namespace kavozr
