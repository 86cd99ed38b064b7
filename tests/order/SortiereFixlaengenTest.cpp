#include "order/Fixlaengentabelle.h"

#include "base/Grenzen.h"

#include "TestHilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace kavozr {
namespace {

// The order finished-length grids have always had: an exchange sort that parses both lengths
// at every comparison.
void AlteReihenfolge(TTextTabelle& grid, const TZahlenformat& zahlen) {
    const auto laenge = [&](int r) { return zahlen.ZahlOder(grid.Cell(FixlSpalteLaenge, r), 0); };
    for (int i = grid.FixedRows(); i < grid.RowCount(); ++i)
        for (int j = i + 1; j < grid.RowCount(); ++j)
            if (laenge(i) < laenge(j))
                grid.ExchangeRows(i, j);
}

// A grid whose rows have these lengths, each row named by its position.
TTextTabelle MitLaengen(const std::vector<const char*>& laengen) {
    TTextTabelle grid = NeueFixlTabelle();
    grid.SetRowCount(grid.FixedRows());
    for (std::size_t k = 0; k < laengen.size(); ++k)
        grid.AppendRow(
            {QStringLiteral("1"), QString::fromUtf8(laengen[k]), QStringLiteral("R%1").arg(k)});
    return grid;
}

TEST(SortiereFixlaengen, GivesTheOrderGridsHaveAlwaysHadTiesIncluded) {
    const std::vector<std::vector<const char*>> faelle = {
        {},
        {"1000"},
        {"500", "1000", "750"},
        {"1000", "750", "500"},
        {"0", "0", "1"}, // ties that a stable sort would keep in order, the exchange does not
        {"1", "1", "2", "2", "1", "3"},
        {"750", "750", "750"},
        {"", "abc", "600", "0", "600"}, // no number counts as 0
        {"1250,5", "1250,50", "1250", "1250,5"},
        {"-5", "5", "-5", "0"},
    };
    const TZahlenformat zahlen = Deutsch();
    for (const auto& laengen : faelle) {
        TTextTabelle neu = MitLaengen(laengen);
        TTextTabelle alt = MitLaengen(laengen);
        SortiereFixlaengen(neu, zahlen);
        AlteReihenfolge(alt, zahlen);
        EXPECT_EQ(Datenzeilen(neu), Datenzeilen(alt)) << laengen.size();
    }

    // The largest grid an order takes, lengths with many ties in a scrambled order.
    std::vector<QByteArray> texte;
    for (int k = 0; k < MaxEintraege; ++k)
        texte.push_back(QByteArray::number((k * 37) % 23 * 100));
    std::vector<const char*> laengen;
    for (const QByteArray& t : texte)
        laengen.push_back(t.constData());
    TTextTabelle neu = MitLaengen(laengen);
    TTextTabelle alt = MitLaengen(laengen);
    SortiereFixlaengen(neu, zahlen);
    AlteReihenfolge(alt, zahlen);
    EXPECT_EQ(Datenzeilen(neu), Datenzeilen(alt));
}

TEST(SortiereFixlaengen, AGridBeyondWhatAnOrderTakesIsLeftAsItIs) {
    std::vector<const char*> laengen(MaxEintraege + 1, "100");
    laengen.back() = "200";
    TTextTabelle grid = MitLaengen(laengen);
    const QList<QStringList> vorher = Datenzeilen(grid);
    SortiereFixlaengen(grid, Deutsch());
    EXPECT_EQ(Datenzeilen(grid), vorher);
}

} // namespace
} // namespace kavozr
