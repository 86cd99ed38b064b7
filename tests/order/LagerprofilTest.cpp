/*
 * Checks how an order's panel data meets the bar stock: reading the stock profile out of an order,
 * and taking stock rows over into its bar grid. The tests start from a fresh Vierkantrohr() order,
 * change it, and compare either the result or the text and field name of the error raised.
 */
#include "order/Lagerprofil.h"

#include "order/Eingabefehler.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

TAuftragsdaten Vierkantrohr() {
    TAuftragsdaten d{TZahlenformat(QLocale::c())};
    // The index is set before cb_profilChange() reacts to it. Index 3 comes out as profile number
    // 4 in the first test.
    d.cb_profil = 3;
    d.cb_anordnung = 0;
    d.cb_profilChange();
    d.Abm[0].nnAbm = "80";
    d.Abm[1].nnAbm = "40";
    d.Abm[2].nnAbm = "2.5";
    d.Abm[3].nnAbm = "7"; // hidden: the profile has three dimensions
    return d;
}

TEST(Lagerprofil, ProfilUndSichtbareAbmessungenDesAuftrags) {
    EXPECT_EQ(LagerprofilDesAuftrags(Vierkantrohr()), (TLagerprofil{4, {80, 40, 2.5L, 0}}));
}

TEST(Lagerprofil, FehlendesProfilOderFehlendeAbmessungWirdAbgelehnt) {
    TAuftragsdaten ohne = Vierkantrohr();
    ohne.cb_profil = -1;
    EXPECT_FALSE(ProfilDesAuftrags(ohne));
    try {
        LagerprofilDesAuftrags(ohne);
        FAIL() << "taken";
    } catch (const EEingabefehler& e) {
        EXPECT_EQ(e.Id(), "Die Angabe zum Profil fehlt!");
        EXPECT_EQ(e.Stelle.Control, "cb_profil");
    }
    TAuftragsdaten luecke = Vierkantrohr();
    luecke.Abm[1].nnAbm = "";
    try {
        LagerprofilDesAuftrags(luecke);
        FAIL() << "taken";
    } catch (const EEingabefehler& e) {
        // Field names count from 1, so the emptied Abm[1] is reported as nnAbm2.
        EXPECT_EQ(e.Stelle.Control, "nnAbm2");
    }
}

TEST(Lagerprofil, LagerbestandWirdZuLagerzeilenResteMitPrio) {
    // Stock lengths are in hundredths of the grid's unit: 250050 becomes "2500.5" and 600000
    // becomes "6000".
    const std::vector<TLagerbestand> bestand = {{250050, 3, true}, {600000, 12, false}};
    for (const bool anhaengen : {false, true}) {
        TAuftragsdaten d = Vierkantrohr();
        d.g_hsl.AppendRow({"4", "5000", PrioText(false)});
        UebernimmLagerbestand(d, bestand, anhaengen);
        QList<QStringList> zeilen;
        for (int r = 0; r < d.g_hsl.RowCount(); ++r)
            zeilen << d.g_hsl.Zeile(r);
        QList<QStringList> erwartet = {{"3", "2500.5", "True"}, {"12", "6000", "False"}};
        // Appending keeps the order's own bar row in front; without it the stock rows replace that
        // row.
        if (anhaengen)
            erwartet.prepend({"4", "5000", "False"});
        EXPECT_EQ(zeilen, erwartet) << anhaengen;
        EXPECT_TRUE(d.ACHanged);
    }
}

} // namespace
} // namespace kavozr
