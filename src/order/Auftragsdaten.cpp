/*
 * Keeps the state of the order panel and carries out its operations on plain texts and grids.
 * Edits set ACHanged, which marks computed plans as outdated. Choosing a profile or arrangement
 * runs from list index to name to number and ends in ZeigeProfil, which sets the picture and the
 * dimensions. The finished-length groups are fixed slots: adding one shows a slot, removing one
 * moves the later rows forward and hides a slot.
 */
#include "order/Auftragsdaten.h"

#include "base/Texte.h"
#include "order/Profilliste.h"

#include <QFileInfo>

#include <utility>

namespace kavozr {

QString PrioText(bool prio) {
    return prio ? QStringLiteral("True") : QStringLiteral("False");
}

// The match is exact: "true" or an empty cell counts as no priority.
bool PrioAusText(const QString& text) {
    return text == u"True";
}

QStringList LagerKopfzeile() {
    return StueckUndLaengeKopf() << QString::fromUtf8(_("Prio"));
}

QString FixlRastername(int gruppe) {
    return gruppe == 1 ? QStringLiteral("G_Fixl") : QStringLiteral("g_fixl%1").arg(gruppe);
}

TAuftragsdaten::TAuftragsdaten(TZahlenformat zahlen, QString programmordner)
    : Zahlen(std::move(zahlen)), Programmordner(std::move(programmordner)) {
    static const char* const namen[4] = {N_("Abm 1"), N_("Abm 2"), N_("Abm 3"), N_("Abm 4")};
    for (int i = 0; i < 4; ++i)
        Abm[i].Name = namen[i];
    // NeuerAuftrag changes the visibility of groups 2 and 3 only, so group 1 stays shown from here
    // on.
    Fixl[0].Sichtbar = true;
    NeuerAuftrag();
    // The boxes are filled after the reset, so neither has a selection.
    cb_profil = -1;
    cb_anordnung = -1;
}

// The picture and the names and visibility of the dimensions are not reset here; they change in
// ZeigeProfil.
void TAuftragsdaten::NeuerAuftrag() {
    E_ABez.clear();
    Datei.clear();
    ACHanged = true;
    g_hsl.SetRowCount(0);
    SetzeGehrung(false);
    cb_profil = -1;
    cb_anordnung = 0;
    for (TAbmessungsfeld& abm : Abm)
        abm.nnAbm.clear();
    for (TFixlGruppe& gruppe : Fixl) {
        LeereFixlTabelle(gruppe.Grid);
        gruppe.e_fixbez.clear();
    }
    Fixl[1].Sichtbar = Fixl[2].Sichtbar = false;
    EToleranz = QStringLiteral("0");
    E_WastToStock = QStringLiteral("0");
}

void TAuftragsdaten::BereinigeLagerlaengen(bool loescheLeere) {
    if (!loescheLeere)
        return;
    // Going from the last row up keeps the indexes of the rows still to be checked valid after a
    // deletion.
    for (int r = g_hsl.RowCount() - 1; r >= 0; --r) {
        const QString& anzahl = g_hsl.Cell(NxC_Anzahl, r);
        // A count that is no whole number yields an empty optional, which does not equal 0, so
        // such a row stays.
        if (anzahl.trimmed().isEmpty() || Zahlen.Ganzzahl(anzahl) == 0)
            g_hsl.DeleteRow(r);
    }
}

int TAuftragsdaten::LagerzeileHinzufuegen() {
    g_hsl.AppendRow({QStringLiteral("0"), QStringLiteral("0"), PrioText(false)});
    return g_hsl.RowCount() - 1;
}

void TAuftragsdaten::LagerzeileEntfernen(int zeile) {
    if (zeile >= 0 && zeile < g_hsl.RowCount())
        g_hsl.DeleteRow(zeile);
    ACHanged = true;
}

// A file reader must call this before it fills the grids, since from version 3 on the number of
// fields per row is taken from the grid's column count.
void TAuftragsdaten::SetzeGehrung(bool gehrung) {
    cb_gehrung = gehrung;
    ACHanged = true;
    for (TFixlGruppe& gruppe : Fixl) {
        WendeGehrungslayoutAn(gruppe.Grid, gehrung);
        SetzeFixlKopfzeile(gruppe.Grid);
    }
}

// The box indexes are positions in the lists, while ZeigeProfil wants catalogue numbers, so each
// index is translated through its entry's name. The range checks keep -1 from indexing a list.
void TAuftragsdaten::cb_profilChange() {
    ACHanged = true;
    const bool mitAnordnung = cb_anordnung >= 0 && cb_anordnung < AnzahlAnordnungenImFeld;
    const bool mitProfil = cb_profil >= 0 && cb_profil < AnzahlProfile;
    const int o = AnordnungNrAusText(
        mitAnordnung ? QString::fromUtf8(AnordnungsListe()[cb_anordnung].Name) : QString());
    const int p =
        ProfilNrAusText(mitProfil ? QString::fromUtf8(ProfilListe()[cb_profil].Name) : QString());
    ZeigeProfil(p, o);
}

void TAuftragsdaten::ZeigeProfil(int p, int o) {
    QString basis = Programmordner + QStringLiteral("/images/Profil") + QString::number(p);
    // For p = 3 and a lying arrangement the picture is Profil3c.jpg if that file exists, otherwise
    // Profil3.jpg; if that is absent too, I_Profil stays empty.
    if (AusNummer<Anordnung>(o) == Anordnung::Liegend &&
        QFileInfo::exists(basis + QStringLiteral("c.jpg")))
        basis += u'c';
    const QString bild = basis + QStringLiteral(".jpg");
    I_Profil = QFileInfo::exists(bild) ? bild : QString();
    const TProfil* profil = ProfilEintrag(AusNummer<Profilart>(p));
    // For a number without a catalogue entry the dimensions keep their previous names and
    // visibility, although the picture has already changed.
    if (!profil)
        return;
    for (int i = 0; i < 4; ++i) {
        const char* name = profil->Abmessungen[i];
        // A null name marks a dimension the profile does not have. It is hidden, but its old name
        // and typed text are kept.
        Abm[i].Sichtbar = name != nullptr;
        if (name)
            Abm[i].Name = name;
    }
}

// Only the grid being left is cleaned, but all three are sorted. A grid without data rows ends the
// call before either step.
void TAuftragsdaten::G_FixlExit(int gruppe) {
    TTextTabelle& grid = Gruppe(gruppe).Grid;
    if (grid.DatenZeilen() < 1)
        return;
    BereinigeFixlaengen(grid);
    SortFixlGrids();
}

void TAuftragsdaten::SortFixlGrids() {
    for (TFixlGruppe& gruppe : Fixl)
        SortiereFixlaengen(gruppe.Grid, Zahlen);
}

int TAuftragsdaten::FixlEintragHinzufuegen(int gruppe, int aktuelleZeile) {
    ACHanged = true;
    TTextTabelle& grid = Gruppe(gruppe).Grid;
    if (aktuelleZeile >= grid.FixedRows() && aktuelleZeile < grid.RowCount() &&
        grid.ZeileLeer(aktuelleZeile))
        return aktuelleZeile;
    grid.AppendRow();
    return grid.RowCount() - 1;
}

int TAuftragsdaten::FixlEintragEntfernen(int gruppe, int aktuelleZeile) {
    ACHanged = true;
    TTextTabelle& grid = Gruppe(gruppe).Grid;
    // The group itself goes only when its grid holds nothing, so a filled group has to be emptied
    // first. The cursor then returns to the first data row.
    if (!FixlTabelleLeer(grid))
        return DeleteFixlRow(grid, aktuelleZeile);
    entferneFixlGruppe(gruppe);
    return grid.FixedRows();
}

void TAuftragsdaten::entferneFixlGruppe(int gruppe) {
    TFixlGruppe& zwei = Fixl[1];
    TFixlGruppe& drei = Fixl[2];
    // Group n takes the rows of group n + 1 while that one is shown; the last shown group
    // is hidden. Group 1 stays when it is the only one.
    if (gruppe == 1 && !zwei.Sichtbar)
        return;
    // Group 2 has to move to group 1 before group 3 moves into group 2, or its rows would be
    // overwritten. With all three shown, removing group 1 gives 2 to 1, 3 to 2, and hides group 3.
    if (gruppe == 1)
        MoveFixlGroup(zwei.Grid, Fixl[0].Grid);
    if (gruppe <= 2 && drei.Sichtbar) {
        MoveFixlGroup(drei.Grid, zwei.Grid);
        drei.Sichtbar = false;
    } else if (gruppe <= 2) {
        zwei.Sichtbar = false;
    } else {
        drei.Sichtbar = false;
    }
    UpdateFixlGroups();
}

// The ID is read from its column in the miter layout, so the grid must be in that layout.
TFixlDialogwerte TAuftragsdaten::FixlZeile(int gruppe, int zeile) const {
    const TTextTabelle& grid = Gruppe(gruppe).Grid;
    return {Zahlen.GanzzahlOder(grid.Cell(FixlSpalteAnzahl, zeile)),
            Zahlen.ZahlOder(grid.Cell(FixlSpalteLaenge, zeile)),
            grid.Cell(FixlSpalteDetails, zeile), grid.Cell(FixlSpalteIDMitGehrung, zeile)};
}

void TAuftragsdaten::SetzeFixlZeile(int gruppe, int zeile, const TFixlDialogwerte& werte) {
    // The values must follow the column order of the miter layout: count, length, details, ID.
    Gruppe(gruppe).Grid.SetZeile(
        zeile, {QString::number(werte.Anzahl), Zahlen.Kurz(werte.Laenge), werte.Details, werte.ID});
    ACHanged = true;
}

void TAuftragsdaten::benenneLeer(int nr) {
    TFixlGruppe& g = Gruppe(nr);
    if (g.e_fixbez.isEmpty())
        g.e_fixbez = QString::number(nr);
}

// Group 1 needs a name only once a second group stands beside it, so showing group 2 names both. A
// name already typed is kept.
void TAuftragsdaten::benenneGruppe(int nr) {
    benenneLeer(nr);
    if (nr == 2)
        benenneLeer(1);
}

void TAuftragsdaten::btnNeueFLClick() {
    // With groups 2 and 3 both shown this picks group 3 again, which stays as it is apart from an
    // empty name being filled.
    const int nr = Fixl[1].Sichtbar ? 3 : 2;
    Gruppe(nr).Sichtbar = true;
    benenneGruppe(nr);
    UpdateFixlGroups();
}

void TAuftragsdaten::UpdateFixlGroups() {
    if (Fixl[1].Sichtbar)
        benenneGruppe(Fixl[2].Sichtbar ? 3 : 2);
}

} // namespace kavozr
