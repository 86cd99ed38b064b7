#include "results/Schnittanweisung.h"

#include "base/Fehler.h"

#include <gtest/gtest.h>

namespace kavozr {
namespace {

QStringList Spalte(const TZellraster& G, int spalte) {
    QStringList texte;
    for (int z = 0; z < G.Zeilen(); ++z)
        texte << G.Zelle(spalte, z);
    return texte;
}

TEST(Schnittanweisung, RowsPerToken) {
    struct Fall {
        std::string anweisungen;
        QStringList art, wert;
    };
    const Fall faelle[] = {
        {"V150050;S0;V80000;S45",
         {"Anweisung", "Vorschub", "Schnitt", "Vorschub", "Schnitt"},
         {"", "1500,5 mm", "0 °", "800 mm", "45 °"}},
        // Feeds to a tenth, halves to even; a cut shows its number as written.
        {"V5;V15;V25;V-2000;S-45;V123456",
         {"Anweisung", "Vorschub", "Vorschub", "Vorschub", "Vorschub", "Schnitt", "Vorschub"},
         {"", "0 mm", "0,2 mm", "0,2 mm", "-20 mm", "-45 °", "1234,6 mm"}},
        // Short sequences leave the dialog's first rows empty; any letter but S is a feed.
        {"X100", {"Anweisung", "Vorschub", "", "", ""}, {"", "1 mm", "", "", ""}},
        {"", {"Anweisung", "", "", "", ""}, {"", "", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        const TZellraster G = Schnittanweisungen(f.anweisungen, QLocale(QLocale::German));
        EXPECT_EQ(Spalte(G, 0), f.art) << f.anweisungen;
        EXPECT_EQ(Spalte(G, 1), f.wert) << f.anweisungen;
    }
}

TEST(Schnittanweisung, FeedThatIsNoNumberIsRefused) {
    EXPECT_THROW(Schnittanweisungen("S0;Vabc", QLocale(QLocale::German)), EMeldung);
}

} // namespace
} // namespace kavozr
