#pragma once

// The upper half of the result frame without its widgets: the displayed plan with the expert's
// edits, the bar pattern grid G_V and the sums grid G_S drawn from it, the information box and
// the "order not fulfilled" label, with the editing rules of expert mode.

#include "base/Fehler.h"
#include "base/qt/Zahlenformat.h"
#include "engine/Bearbeitung.h"
#include "results/Ergebnisplan.h"
#include "results/Laufsteuerung.h"
#include "results/Planzahlen.h"
#include "results/Zellraster.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace kavozr {

// A plan against its order: every piece cut, some missing (or a bar that cannot be cut), or
// more pieces than ordered.
enum class TErfuellung { Erfuellt, NichtErfuellt, Ueberliefert };
// "Auftrag nicht erfüllt!", "Auftrag überliefert!"; empty for a fulfilled order.
QString Erfuellungstext(TErfuellung erfuellung);

class TErgebnisanzeige : public QObject {
    Q_OBJECT

public:
    explicit TErgebnisanzeige(TLaufsteuerung& lauf, const QLocale& locale = QLocale::system());

    TAuftrag* GetAuftrag() const { return lauf.GetAuftrag(); }
    const TZahlenformat& Zahlen() const { return zahlen; }
    TLaufsteuerung& Laufsteuerung() const { return lauf; }
    // The plan shown, the expert's edits included; every output of the result reads it.
    const TErgebnisplan& Plan() const { return plan; }

    // Shows a->bdisplay anew, grids and information box with it; only for the displayed job,
    // or while no job is displayed.
    void UpdateDisplayBewertung(TAuftrag* a);
    // Displays a copy of b (patterns and candidates); b stays the caller's.
    void ShowPlan(const TBearbeitung& b);
    void init_grid_texts();
    void Init_Grid_Width();
    void Summieren();
    // Replaces the patterns of b by the rows of the plan that cut bars.
    void LadeBewertung(TBearbeitung& b) const { plan.Lade(b); }
    void CheckRestBtn();
    void SortRowsByRest();

    // Editing, in grid coordinates. G_VSelectCell answers whether the cell may be selected.
    bool G_VSelectCell(int spalte, int zeile);
    // A text typed into a cell in expert mode: the count it gives goes into the plan, the row
    // is laid out anew and the sums follow. An empty text empties the cell. Returns the
    // refusal of a text that is no count from 0 up; then nothing changes.
    std::optional<EMeldung> G_VSetEditText(int spalte, int zeile, const QString& Value);
    // The typed edit behind it: field feld of plan row zeile (from 0), for TPlanfeld::Teile of
    // finished length j; the row is laid out anew and the sums follow.
    void Bearbeite(std::size_t zeile, TPlanfeld feld, TAnzahlzelle wert, int j = 0);
    void G_VEnterGedrueckt();
    // Puts an earlier state of the plan back, with its sums: the undo of an edit.
    void SetzePlan(const TErgebnisplan& stand, bool sortieren);
    // The plan row that grid row zeile shows; null for the header and the empty row.
    const TPlanzeile* Planzeile(int zeile) const;

    // The instructions a double click on the row shows; empty: nothing to show.
    std::string G_VDblClick(int zeile) const;
    // The bar of the displayed plan that the row stands for; null for candidates, empty rows
    // and the header.
    const TStab* G_VStab(int zeile) const;
    // The pattern the row shows, expert edits included, laid out with its instructions and
    // with the row's bar count; none for a row without stock length or without pieces.
    std::optional<TStab> Zeilenmuster(int zeile) const;
    // The pattern of a row that cuts bars, expert edits included, laid out even when it does
    // not fit, with the row's bar count; none for candidates and empty rows.
    std::optional<TStab> Stabmuster(int zeile) const;

    // Columns of G_V for the displayed job.
    int AnzProdl() const;
    int AnzFixl() const;
    int SpalteMaxLL() const { return AnzProdl() + 1; }
    int SpalteFixl(int j) const { return AnzProdl() + 1 + j; }
    int SpalteRest() const { return AnzProdl() + AnzFixl() + 2; }
    // With miter cuts the header of finished-length column j is drawn in these two lines.
    std::pair<QString, QString> Gehrungskopf(int j) const;

    // The pattern number a grid row shows; 0 for the header and the empty row.
    int32_t Nummer(int zeile) const;

    TZellraster G_V{3, 2};
    TZellraster G_S{3, 2};
    bool mustsort = false;
    bool G_VEditierbar = false;

    // The totals of the plan shown; all empty without a job.
    TPlantexte Texte;
    // The run's lower bound of consumption and how far the complete displayed plan lies above
    // it ("optimal" when not at all); empty without a bound.
    QString Untergrenze, Abstand;
    // Whether the plan shown fulfils the order, and why not; Grund is empty when it does.
    TErfuellung Erfuellung = TErfuellung::Erfuellt;
    QString Grund;

signals:
    // Rows or columns of the grids were rebuilt or reordered.
    void G_VNeuAufgebaut();
    // Sums, information box or label changed.
    void Neuberechnet();
    // The grid shows a plan anew; edits of the one before are gone.
    void PlanGezeigt();
    // The user's edit of a cell has been applied; the rows were sorted after an edit.
    void ZelleBearbeitet(int spalte, int zeile);
    void NachBearbeitungSortiert();

private:
    // After an edit of the cell: rows redrawn, sums recounted, sorting due.
    void Bearbeitet(int spalte, int zeile);
    void ZeigeUntergrenze(const TAuftrag& job);
    // Redraws the rows of G_V from the plan; neuAufgebaut tells views that rows may differ.
    void ZeichneZeilen(bool neuAufgebaut = true);
    bool FaecherWieFixlaengen() const;
    void SortiereWennBearbeitet();

    TLaufsteuerung& lauf;
    TZahlenformat zahlen;
    TErgebnisplan plan;
    TPlanzahlen summen;
};

} // namespace kavozr
