#include "order/Auftragsdatei.h"

#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Texte.h"
#include "order/Auftragswerte.h"
#include "order/Profilliste.h"
#include "order/Zellpruefung.h"
#include "base/qt/Textdatei.h"
#include "base/qt/Textzeilen.h"

#include <QFileInfo>

#include <string>

namespace kavozr {

namespace {

const QString Tab = QStringLiteral("\t");
constexpr const char* Kennung = "KAVO_ADATA V";
constexpr int AktuelleVersion = 5;

// The lines of a file read one after the other.
class TZeilenleser {
public:
    TZeilenleser(const QStringList& zeilen, int& zeile, const TZahlenformat& zahlen)
        : FZeilen(zeilen), FZeile(zeile), FZahlen(zahlen) {}

    bool Uebrig() const { return FZeile < FZeilen.size(); }

    QString Naechste() {
        if (!Uebrig())
            throw EFehlschlag(N_("Die Auftragsdaten enden vor Zeile %d."),
                              {std::to_string(FZeile + 1)});
        return FZeilen[FZeile++];
    }

    // The next line as the fields of a grid row. Each field must be what a typed cell of
    // that column takes (inhalt: the column's content); otherwise the file is refused,
    // naming the line.
    template <class TInhalt> QStringList Zeile(int felder, TInhalt inhalt) {
        const int nummer = FZeile + 1;
        QStringList f = Felder(Naechste(), Tab, felder);
        for (int spalte = 0; spalte < felder; ++spalte)
            if (const auto m = PruefeZelle(FZahlen, inhalt(spalte), nummer - 1, f[spalte]))
                throw EMeldung(N_("Auftragsdatei: %s"), {m->what()});
        return f;
    }

    // A line holding a count of rows of a grid, at most MaxEintraege (else `grenzmeldung`).
    int Anzahl(const char* grenzmeldung) {
        const QString text = Naechste();
        const auto n = FZahlen.Ganzzahl(text);
        if (!n || *n < 0)
            throw EFehlschlag(N_("\"%s\" ist keine gültige ganze Zahl."), {text.toStdString()});
        if (*n > MaxEintraege)
            throw EFehlschlag(grenzmeldung, {std::to_string(MaxEintraege)});
        return *n;
    }

    // A list index; -1 when it is no whole number or no index of a list of `anzahl` items.
    int Index(int anzahl) {
        const int i = FZahlen.GanzzahlOder(Naechste(), -1);
        return i >= 0 && i < anzahl ? i : -1;
    }

private:
    const QStringList& FZeilen;
    int& FZeile;
    const TZahlenformat& FZahlen;
};

// Version of a magic line, 0 when it names none.
int versionAus(const QString& zeile) {
    for (int v = 1; v <= AktuelleVersion; ++v)
        if (zeile == QString::fromLatin1(Kennung) + QString::number(v))
            return v;
    return 0;
}

void leseLagerblock(TAuftragsdaten& daten, TZeilenleser& leser) {
    const int n = leser.Anzahl(LagerlaengenBegrenzt);
    daten.g_hsl.SetRowCount(n);
    for (int r = 0; r < n; ++r) {
        const QStringList f = leser.Zeile(LagerSpalten, LagerZellinhalt);
        daten.g_hsl.SetCell(NxC_Prio, r, PrioText(PrioAusText(f[2])));
        daten.g_hsl.SetCell(NxC_Anzahl, r, f[0]);
        daten.g_hsl.SetCell(NxC_Laenge, r, f[1]);
    }
}

void leseFixlblock(TTextTabelle& grid, TZeilenleser& leser, int version) {
    if (!leser.Uebrig()) {
        LeereFixlTabelle(grid);
        return;
    }
    const int m = leser.Anzahl(N_("Die Anzahl der Fixlängen ist auf maximal %d begrenzt!"));
    grid.SetRowCount(m + 1);
    const int felder = version <= 2 ? FixlSpaltenOhneGehrung : grid.ColCount();
    const auto inhalt = [felder](int spalte) { return FixlZellinhalt(felder, spalte); };
    for (int r = 1; r <= m; ++r)
        grid.SetZeile(r, leser.Zeile(felder, inhalt));
}

void zeigeGeladeneGruppen(TAuftragsdaten& daten) {
    const auto belegt = [&](int nr) {
        const TTextTabelle& grid = daten.Gruppe(nr).Grid;
        return grid.DatenZeilen() > 0 && !grid.Cell(FixlSpalteAnzahl, 1).isEmpty();
    };
    daten.Gruppe(2).Sichtbar = belegt(2);
    daten.Gruppe(3).Sichtbar = belegt(3);
}

// Count and length as the shortest text of their number; a text that is none stays as is.
QString lagerzahl(const TZahlenformat& zahlen, const QString& text, bool ganz) {
    if (ganz) {
        const auto n = zahlen.Ganzzahl(text);
        return n ? QString::number(*n) : text;
    }
    const auto x = zahlen.Zahl(text);
    return x ? zahlen.Kurz(*x) : text;
}

void leseAuftrag(TAuftragsdaten& daten, TZeilenleser& leser, int version) {
    daten.NeuerAuftrag();
    daten.E_ABez = leser.Naechste();
    daten.EToleranz = leser.Naechste();
    daten.E_WastToStock = leser.Naechste();
    leser.Naechste();
    if (version >= 3) {
        daten.SetzeGehrung(leser.Naechste() == u"1");
        daten.cb_profil = leser.Index(AnzahlProfile);
        if (version >= 4)
            daten.cb_profilChange();
        const int abmessungen = version >= 4 ? 4 : 1;
        for (int i = 0; i < abmessungen; ++i)
            daten.Abm[i].nnAbm = leser.Naechste();
        if (version >= 4)
            daten.cb_anordnung = leser.Index(AnzahlAnordnungenImFeld);
        if (version >= 5)
            daten.E_ASL = leser.Naechste();
    }
    leseLagerblock(daten, leser);
    for (TFixlGruppe& gruppe : daten.Fixl)
        leseFixlblock(gruppe.Grid, leser, version);
    if (leser.Uebrig())
        for (TFixlGruppe& gruppe : daten.Fixl)
            gruppe.e_fixbez = leser.Naechste();
    zeigeGeladeneGruppen(daten);
}

// Magic and unit from line zeile on, zeile then past them; the version read. Throws before
// the order is touched: EMeldung for a line that names no version, EFehlschlag for a list that
// does not reach zeile and for a unit other than "mm".
int leseKopf(const QStringList& zeilen, int& zeile, const TZahlenformat& zahlen) {
    if (zeilen.size() <= zeile)
        throw EFehlschlag(N_("Die Auftragsdaten sind ungültig."));
    const int version = versionAus(zeilen[zeile]);
    if (version == 0)
        throw EMeldung(N_("Die Auftragsdaten sind ungültig."));
    ++zeile;
    TZeilenleser leser(zeilen, zeile, zahlen);
    if (version >= 2 && leser.Naechste() != u"mm")
        throw EFehlschlag(N_("Die Maßeinheit von Auftrag und Maschine stimmen nicht überein!"));
    return version;
}

// The order after the header, read into a copy: a row refused by the gate leaves the order as
// it was, a file cut short leaves what was read up to there.
void leseRumpf(TAuftragsdaten& daten, const QStringList& zeilen, int& zeile, int version) {
    TZeilenleser leser(zeilen, zeile, daten.Zahlen);
    TAuftragsdaten gelesen = daten;
    try {
        leseAuftrag(gelesen, leser, version);
    } catch (const EFehlschlag&) {
        daten = std::move(gelesen);
        throw;
    }
    daten = std::move(gelesen);
}

} // namespace

void AuftragToStrings(const TAuftragsdaten& daten, QStringList& zeilen) {
    zeilen << QString::fromLatin1(Kennung) + QString::number(AktuelleVersion)
           << QStringLiteral("mm") << daten.E_ABez << daten.EToleranz << daten.E_WastToStock
           << QString() << QString::number(daten.cb_gehrung ? 1 : 0)
           << QString::number(daten.cb_profil);
    for (const TAbmessungsfeld& abm : daten.Abm)
        zeilen << abm.nnAbm;
    zeilen << QString::number(daten.cb_anordnung) << daten.E_ASL;

    const TTextTabelle& lager = daten.g_hsl;
    zeilen << QString::number(lager.RowCount());
    for (int r = 0; r < lager.RowCount(); ++r)
        zeilen << lagerzahl(daten.Zahlen, lager.Cell(NxC_Anzahl, r), true) + Tab +
                      lagerzahl(daten.Zahlen, lager.Cell(NxC_Laenge, r), false) + Tab +
                      PrioText(PrioAusText(lager.Cell(NxC_Prio, r)));

    for (const TFixlGruppe& gruppe : daten.Fixl) {
        zeilen << QString::number(gruppe.Grid.DatenZeilen());
        for (int r = gruppe.Grid.FixedRows(); r < gruppe.Grid.RowCount(); ++r)
            zeilen << gruppe.Grid.Zeile(r).join(Tab);
    }
    for (const TFixlGruppe& gruppe : daten.Fixl)
        zeilen << gruppe.e_fixbez;
}

void StringsToAuftrag(TAuftragsdaten& daten, const QStringList& zeilen, int& zeile) {
    const int version = leseKopf(zeilen, zeile, daten.Zahlen);
    leseRumpf(daten, zeilen, zeile, version);
}

void AuftragSpeichern(TAuftragsdaten& daten, const QString& datei) {
    // The file's name becomes the order's name; only a new name is an edit, so saving under
    // the same name keeps the computed plans.
    const QString name = QFileInfo(datei).completeBaseName();
    if (daten.E_ABez != name) {
        daten.E_ABez = name;
        daten.ACHanged = true;
    }
    QStringList zeilen;
    AuftragToStrings(daten, zeilen);
    SchreibeTextdatei(datei, zeilen);
    daten.Datei = QFileInfo(datei).absoluteFilePath();
}

void AuftragLaden(TAuftragsdaten& daten, const QString& datei) {
    const QStringList zeilen = LeseTextdatei(datei);
    int zeile = 0;
    int version = 0;
    try {
        version = leseKopf(zeilen, zeile, daten.Zahlen);
    } catch (const EFehlschlag&) {
        // A refused list or unit leaves the order as it was, tidied as after a load.
        daten.BereinigeLagerlaengen(true);
        throw;
    }
    leseRumpf(daten, zeilen, zeile, version);
    daten.BereinigeLagerlaengen(true);
    daten.Datei = QFileInfo(datei).absoluteFilePath();
}

} // namespace kavozr
