/*
 * Takes real order files the whole way from disk to a job ready for calculation. Each file is
 * loaded once per number format, joined with one fixed machine by Initberechnung and then expanded
 * by FillArrays, in that order. Flags gathered over all runs make sure that the files together
 * still cover the different kinds of pieces.
 */
#include "order/Auftragsdatei.h"
#include "order/Initberechnung.h"

#include "TestHilfen.h"
#include "engine/Auftragsvorbereitung.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

// Every sample order shipped in data/ loads and builds a job, in a German and an English
// locale; together they hold plain, miter and schema pieces and several groups.
TEST(Beispielauftraege, LoadAndAssembleWithoutErrors) {
    const QDir data(QStringLiteral(KAVOZR_SOURCE_DIR "/data"));
    const QStringList dateien = data.entryList({"*.kza"}, QDir::Files);
    // A wrong directory gives an empty list and stops here, before the loop and the flags.
    ASSERT_GE(dateien.size(), 3);
    TMaschinendatensatz maschine;
    maschine.NR = 1;
    maschine.BEZ = "Bandsäge";
    maschine.SCHNITTKBREITE = 3;
    maschine.RESTSPANNL = 30;
    maschine.GEHVONWINKEL = -45;
    maschine.GEHBISWINKEL = 45;
    bool ohneGehrung = false, mitWinkeln = false, mitSchema = false, mehrereGruppen = false;
    for (const QString& datei : dateien) {
        for (const TZahlenformat& zahlen : {Deutsch(), Englisch()}) {
            SCOPED_TRACE(datei.toStdString() + " " + zahlen.Locale().name().toStdString());
            TAuftragsdaten d(zahlen);
            ASSERT_NO_THROW(AuftragLaden(d, data.filePath(datei)));
            std::unique_ptr<TAuftrag> a;
            ASSERT_NO_THROW(Initberechnung(d, maschine, {}, a));
            ASSERT_NO_THROW(FillArrays(*a, true));
            EXPECT_GT(a->anzprodl, 0);
            EXPECT_GT(a->anzfixl, 0);
            ohneGehrung |= !a->ber_usegehrung;
            mehrereGruppen |= a->cntfixorigins > 1;
            for (int g = 1; g <= a->cntfixorigins; ++g)
                for (const Tfixlaenge& f : a->source_fixl[g]) {
                    // A piece with a schema counts for the schema flag alone, even if it has
                    // angles, so mitWinkeln needs a piece with angles and no schema.
                    mitSchema |= !f.schnittschema.empty();
                    mitWinkeln |= f.schnittschema.empty() && (f.winkel1 != 0 || f.winkel2 != 0);
                }
        }
    }
    EXPECT_TRUE(ohneGehrung);
    EXPECT_TRUE(mitWinkeln);
    EXPECT_TRUE(mitSchema);
    EXPECT_TRUE(mehrereGruppen);
}

} // namespace
} // namespace kavozr
