#include "results/ExcelStandard.h"

#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "base/Token.h"
#include "results/Ablagenzuordnung.h"
#include "results/Planraster.h"
#include "results/Planzahlen.h"

#include <string>

namespace kavozr {

namespace {

constexpr uint32_t Leerbar = 0xFFC7CE; // RGB (255, 199, 206): the tray can be emptied

QString text(const char* deutsch) {
    return QString::fromUtf8(_(deutsch));
}

// What both sheets read: the job, its plan and the number format.
struct Ergebnis {
    const TAuftrag& a;
    const TErgebnisplan& plan;
    const TZahlenformat& zahlen;

    QString Laenge(Hundertstel laenge) const { return zahlen.Kurz(InMillimeter(laenge)); }
};

// "V150050" is a feed of 1500,5 units, any other token an angle: "S45" gives "45 °".
QString anweisung(const Ergebnis& e, const std::string& token) {
    if (!token.empty() && token[0] == 'V')
        return e.zahlen.Kurz(InMillimeter(std::stoll(token.substr(1)))) + QLatin1Char(' ') +
               QString::fromStdString(e.a.ber_Einheit);
    return QString::fromStdString(token).mid(1) + QStringLiteral(" °");
}

void schreibeAnweisungen(const Ergebnis& e, TExcelBlatt& blatt, int zeile, int ersteSpalte,
                         std::string anweisungen) {
    for (int spalte = ersteSpalte; !anweisungen.empty(); ++spalte)
        blatt.Setze(zeile, spalte, anweisung(e, NextToken(anweisungen, ";")));
}

// The grids as the result view draws them.
void schreibeOptimierung(const Ergebnis& e, TExcelBlatt& blatt) {
    const TAuftrag& a = e.a;
    TZellraster raster, summen;
    ZeichnePlan(raster, &a, e.plan, e.zahlen);
    ZeichneSummen(summen, &a, Planzahlen(a, e.plan), e.zahlen);
    const int C = raster.Spalten();

    blatt.Setze(1, 1, QString::fromStdString(a.masch_bez), true);
    for (int c = 0; c < C; ++c)
        blatt.Setze(3, c + 1, raster.Zelle(c, 0), true);
    blatt.Setze(4, 1, QStringLiteral("ID"), true);
    for (int j = 1; j <= a.anzfixl; ++j)
        blatt.Setze(4, a.anzprodl + 2 + j, QString::fromStdString(a.fixOrgIDS[j]), true);
    if (a.ber_usegehrung)
        blatt.Setze(3, C + 2, text("Schneidanweisungen"), true);

    for (int r = 1; r < raster.Zeilen(); ++r) {
        for (int c = 0; c < C; ++c)
            blatt.Setze(r + 4, c + 1, raster.Zelle(c, r), c == 0);
        const TStab* stab = r <= static_cast<int>(e.plan.Zeilen().size())
                                ? Planstab(a, e.plan.Zeilen()[r - 1])
                                : nullptr;
        if (stab)
            schreibeAnweisungen(e, blatt, r + 4, C + 2, stab->fl_sawanw);
    }
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < summen.Spalten(); ++c)
            blatt.Setze(raster.Zeilen() + 4 + r, c + 1, summen.Zelle(c, r), c == 0);

    // "&S" would switch strikethrough on and print no number; "&P" is the page number.
    blatt.Fusszeile = text("Seite") + QStringLiteral(" &P");
    blatt.GitternetzDrucken = true;
}

// Sheet "Sägeplan": the bars in displayed order, each pattern on one line (more when a tray
// cell is taken already), its pieces assigned to the trays.
class Saegeplan : public TAblagenfolge {
public:
    Saegeplan(const Ergebnis& e, TExcelBlatt& blatt) : e(e), a(e.a), blatt(blatt) {}

    // Returns the message when the trays do not suffice for a pattern, else the empty text.
    QString Schreibe() {
        blatt.Setze(1, 1, QString::fromStdString(a.masch_bez), true);
        blatt.Setze(3, 1, text("Lagerlänge"), true);
        blatt.Setze(3, 2, text("Anzahl"), true);
        for (int t = 1; t <= a.ber_ablageplaetze + 1; ++t)
            blatt.Setze(3, spalte(t), text("Ablage") + QLatin1Char(' ') + QString::number(t), true);
        if (OrdneAblagenZu(a, e.plan, *this))
            return {};
        const QString meldung = text("Der Sägeplan ist ungültig - die Ablagen reichen nicht aus!");
        blatt.Setze(line + 1, 1, meldung);
        return meldung;
    }

    void Muster(std::size_t, const TPlanzeile& stab) override {
        blatt.Setze(line, 1, e.Laenge(a.prodOrglaenge[stab.hl]));
        blatt.Setze(line, 2, QString::number(stab.Staebe()) + x);
    }

    void Gelegt(int j, int t, int32_t stueck, bool leerbar) override {
        if (blatt.HatWert(line, spalte(t)))
            ++line;
        blatt.Setze(line, spalte(t), e.Laenge(a.fixOrglaengen[j]));
        blatt.Setze(line, spalte(t) + 1, QString::number(stueck) + x);
        if (leerbar)
            blatt.Faerbe(line, spalte(t), Leerbar);
    }

    void DurchgangFertig() override { ++line; }

private:
    static int spalte(int t) { return 3 * t + 1; }

    const QString x = QStringLiteral("x");
    const Ergebnis& e;
    const TAuftrag& a;
    TExcelBlatt& blatt;
    int line = 4;
};

} // namespace

TExcelMappe ExcelMappeStandard(const TAuftrag& job, const TErgebnisplan& plan,
                               const TZahlenformat& zahlen, QString& meldung) {
    const Ergebnis e{job, plan, zahlen};
    TExcelMappe mappe;
    schreibeOptimierung(e, mappe.NeuesBlatt(text("Optimierung")));
    meldung = Saegeplan(e, mappe.NeuesBlatt(text("Sägeplan"))).Schreibe();
    mappe.AktivesBlatt = 1;
    return mappe;
}

} // namespace kavozr
