#pragma once

// What the order panel holds, without the widgets: order fields, profile block, the stock
// grid and the three finished-length groups, with the operations the panel's buttons and
// boxes run on them. A view binds widgets to these fields; captions and which labels,
// name edits and button panels show are the view's.

#include "order/Fixlaengentabelle.h"
#include "order/TextTabelle.h"
#include "base/qt/Zahlenformat.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string_view>

namespace kavozr {

// Columns of the stock grid g_hsl (no header row).
inline constexpr int NxC_Anzahl = 0;
inline constexpr int NxC_Laenge = 1;
inline constexpr int NxC_Prio = 2;
inline constexpr int LagerSpalten = 3;

// Cell text of the priority column.
QString PrioText(bool prio);
bool PrioAusText(const QString& text);

// Column headers of the stock grid, in column order.
QStringList LagerKopfzeile();

// Name of the finished-length grid of group 1, 2 or 3 on the form.
QString FixlRastername(int gruppe);

// A finished-length row as the finished-length dialog edits it.
struct TFixlDialogwerte {
    int32_t Anzahl = 0;
    long double Laenge = 0;
    QString Details;
    QString ID;
};

// One profile dimension: its name (catalogue id), whether the profile has it, and the text of
// edit nnAbm<i>.
struct TAbmessungsfeld {
    const char* Name = "";
    bool Sichtbar = true;
    QString nnAbm;

    bool operator==(const TAbmessungsfeld& o) const {
        return std::string_view(Name) == o.Name && Sichtbar == o.Sichtbar && nnAbm == o.nnAbm;
    }
};

// One finished-length group: its grid, whether the group is shown, and its name e_fixbez<i>.
struct TFixlGruppe {
    TTextTabelle Grid = NeueFixlTabelle();
    bool Sichtbar = false;
    QString e_fixbez;

    bool operator==(const TFixlGruppe&) const = default;
};

class TAuftragsdaten {
public:
    // The state after program start: a new order, neither profile nor arrangement chosen.
    explicit TAuftragsdaten(TZahlenformat zahlen = TZahlenformat(),
                            QString programmordner = QString());

    TZahlenformat Zahlen;   // separators of the number texts below
    QString Programmordner; // holds the images folder

    // Edit texts as typed, numbers in mm.
    QString E_ABez;                         // order name
    QString Datei;                          // file last read or written, empty: never saved
    QString E_ASL;                          // trim cut (Anschnittlänge)
    QString EToleranz;                      // tolerance ("+ Toleranz Fixlängen")
    QString E_WastToStock;                  // remnants from this length on go back to stock
    bool cb_gehrung = false;                // miter cuts: the grids take angles or cut schemas
    int cb_profil = -1;                     // index into ProfilListe, -1: none
    int cb_anordnung = -1;                  // index into the first two of AnordnungsListe, -1: none
    std::array<TAbmessungsfeld, 4> Abm;     // profile dimensions 1..4, mm
    QString I_Profil;                       // picture file shown, empty: none
    TTextTabelle g_hsl{LagerSpalten, 0, 0}; // stock grid: count, length in mm, priority
    std::array<TFixlGruppe, 3> Fixl;        // finished-length groups 1..3
    bool ACHanged = false;                  // the order was edited since the last computation

    TFixlGruppe& Gruppe(int nr) { return Fixl[nr - 1]; }
    const TFixlGruppe& Gruppe(int nr) const { return Fixl[nr - 1]; }
    TTextTabelle& G_Fixl() { return Fixl[0].Grid; }
    TTextTabelle& g_fixl2() { return Fixl[1].Grid; }
    TTextTabelle& g_fixl3() { return Fixl[2].Grid; }
    const TTextTabelle& G_Fixl() const { return Fixl[0].Grid; }
    const TTextTabelle& g_fixl2() const { return Fixl[1].Grid; }
    const TTextTabelle& g_fixl3() const { return Fixl[2].Grid; }

    // "Neuen Auftrag anlegen" and "Auftrag löschen". Leaves the trim cut as it is.
    void NeuerAuftrag();

    // With the flag, drops every stock row whose count is 0 (or empty), last row first.
    void BereinigeLagerlaengen(bool loescheLeere);
    // A new stock row: count 0, length 0, priority cleared. Returns its index.
    int LagerzeileHinzufuegen();
    // "Eintrag entfernen" at the stock grid.
    void LagerzeileEntfernen(int zeile);

    // The miter box: switches the three finished-length grids between their layouts.
    void SetzeGehrung(bool gehrung);

    // Change of the profile or arrangement box.
    void cb_profilChange();
    // Picture, dimension names and the dimensions the profile has, for profile number p and
    // arrangement number o.
    void ZeigeProfil(int p, int o);

    // Leaving a finished-length grid: drop empty rows, then sort all three grids.
    void G_FixlExit(int gruppe);
    void SortFixlGrids();

    // "Eintrag hinzufügen" of a group: the row to edit next (an empty current row or a new
    // last one).
    int FixlEintragHinzufuegen(int gruppe, int aktuelleZeile);
    // "Eintrag entfernen" of a group: removes the current row, or the group itself when its
    // grid holds nothing. Returns the cursor row.
    int FixlEintragEntfernen(int gruppe, int aktuelleZeile);
    // Double click on a row of a miter grid: its values for the dialog (a count or length
    // that is no number gives 0), and the dialog's saved values written back.
    TFixlDialogwerte FixlZeile(int gruppe, int zeile) const;
    void SetzeFixlZeile(int gruppe, int zeile, const TFixlDialogwerte& werte);
    // "Fixlängen": shows the next group.
    void btnNeueFLClick();
    // The groups shown after one was added or removed: names for the shown ones that have none.
    void UpdateFixlGroups();
    // The "Fixlängen" button is offered while a group is hidden.
    bool btnNeueFLSichtbar() const { return !(Fixl[1].Sichtbar && Fixl[2].Sichtbar); }

private:
    void entferneFixlGruppe(int gruppe);
    // Group 2 or 3 is shown: its name, and with group 2 the name of group 1, becomes the group
    // number while it is empty.
    void benenneGruppe(int nr);
    void benenneLeer(int nr);
};

} // namespace kavozr
