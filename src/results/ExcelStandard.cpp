#include "results/ExcelStandard.h"

#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "base/Token.h"

#include <string>

namespace kavozr {

namespace {

constexpr uint32_t Leerbar = 0xFFC7CE; // RGB (255, 199, 206): the tray can be emptied

QString text(const char* deutsch) {
    return QString::fromUtf8(_(deutsch));
}

QString laenge(const TErgebnisanzeige& anzeige, Hundertstel laenge) {
    return anzeige.Zahlen().Kurz(InMillimeter(laenge));
}

// "V150050" is a feed of 1500,5 units, any other token an angle: "S45" gives "45 °".
QString anweisung(const TErgebnisanzeige& anzeige, const std::string& token) {
    if (!token.empty() && token[0] == 'V')
        return anzeige.Zahlen().Kurz(InMillimeter(std::stoll(token.substr(1)))) + QLatin1Char(' ') +
               QString::fromStdString(anzeige.GetAuftrag()->ber_Einheit);
    return QString::fromStdString(token).mid(1) + QStringLiteral(" °");
}

void schreibeAnweisungen(const TErgebnisanzeige& anzeige, TExcelBlatt& blatt, int zeile,
                         int ersteSpalte, std::string anweisungen) {
    for (int spalte = ersteSpalte; !anweisungen.empty(); ++spalte)
        blatt.Setze(zeile, spalte, anweisung(anzeige, NextToken(anweisungen, ";")));
}

void schreibeOptimierung(const TErgebnisanzeige& anzeige, TExcelBlatt& blatt) {
    const TAuftrag& a = *anzeige.GetAuftrag();
    const TZellraster& G_V = anzeige.G_V;
    const TZellraster& G_S = anzeige.G_S;
    const int C = G_V.Spalten();
    const TStabListe* staebe = a.bdisplay ? &a.bdisplay->Staebe : nullptr;

    blatt.Setze(1, 1, QString::fromStdString(a.masch_bez), true);
    for (int c = 0; c < C; ++c)
        blatt.Setze(3, c + 1, G_V.Zelle(c, 0), true);
    blatt.Setze(4, 1, QStringLiteral("ID"), true);
    for (int j = 1; j <= a.anzfixl; ++j)
        blatt.Setze(4, a.anzprodl + 2 + j, QString::fromStdString(a.fixOrgIDS[j]), true);
    if (a.ber_usegehrung)
        blatt.Setze(3, C + 2, text("Schneidanweisungen"), true);

    for (int r = 1; r < G_V.Zeilen(); ++r) {
        for (int c = 0; c < C; ++c)
            blatt.Setze(r + 4, c + 1, G_V.Zelle(c, r), c == 0);
        const int idx = anzeige.Anzahl(G_V, 0, r) - 1;
        if (staebe && idx >= 0 && idx < static_cast<int>(staebe->size()))
            schreibeAnweisungen(anzeige, blatt, r + 4, C + 2, (*staebe)[idx]->fl_sawanw);
    }
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < G_S.Spalten(); ++c)
            blatt.Setze(G_V.Zeilen() + 4 + r, c + 1, G_S.Zelle(c, r), c == 0);

    // "&S" would switch strikethrough on and print no number; "&P" is the page number.
    blatt.Fusszeile = text("Seite") + QStringLiteral(" &P");
    blatt.GitternetzDrucken = true;
}

// Sheet "Sägeplan": the bars in displayed order, each pattern on one line (more when a tray
// cell is taken already), its pieces assigned to the trays.
class Saegeplan : public TAblagenfolge {
public:
    Saegeplan(const TErgebnisanzeige& anzeige, TExcelBlatt& blatt)
        : anzeige(anzeige), a(*anzeige.GetAuftrag()), blatt(blatt) {}

    // Returns the message when the trays do not suffice for a pattern, else the empty text.
    QString Schreibe() {
        blatt.Setze(1, 1, QString::fromStdString(a.masch_bez), true);
        blatt.Setze(3, 1, text("Lagerlänge"), true);
        blatt.Setze(3, 2, text("Anzahl"), true);
        for (int t = 1; t <= a.ber_ablageplaetze + 1; ++t)
            blatt.Setze(3, spalte(t), text("Ablage") + QLatin1Char(' ') + QString::number(t), true);
        if (OrdneAblagenZu(anzeige, *this))
            return {};
        const QString meldung = text("Der Sägeplan ist ungültig - die Ablagen reichen nicht aus!");
        blatt.Setze(line + 1, 1, meldung);
        return meldung;
    }

    void Muster(int, const TStabzeile& stab) override {
        blatt.Setze(line, 1, laenge(anzeige, a.prodOrglaenge[stab.hl]));
        blatt.Setze(line, 2, QString::number(stab.anzahl) + x);
    }

    void Gelegt(int j, int t, int32_t stueck, bool leerbar) override {
        if (blatt.HatWert(line, spalte(t)))
            ++line;
        blatt.Setze(line, spalte(t), laenge(anzeige, a.fixOrglaengen[j]));
        blatt.Setze(line, spalte(t) + 1, QString::number(stueck) + x);
        if (leerbar)
            blatt.Faerbe(line, spalte(t), Leerbar);
    }

    void DurchgangFertig() override { ++line; }

private:
    static int spalte(int t) { return 3 * t + 1; }

    const QString x = QStringLiteral("x");
    const TErgebnisanzeige& anzeige;
    const TAuftrag& a;
    TExcelBlatt& blatt;
    int line = 4;
};

} // namespace

TExcelMappe ExcelMappeStandard(const TErgebnisanzeige& anzeige, QString& meldung) {
    TExcelMappe mappe;
    schreibeOptimierung(anzeige, mappe.NeuesBlatt(text("Optimierung")));
    meldung = Saegeplan(anzeige, mappe.NeuesBlatt(text("Sägeplan"))).Schreibe();
    mappe.AktivesBlatt = 1;
    return mappe;
}

} // namespace kavozr
