#pragma once

// The upper half of the result frame without its widgets: the bar pattern grid G_V, the sums
// grid G_S, the information box and the "order not fulfilled" label of the displayed plan,
// with the editing rules of expert mode.

#include "engine/Bearbeitung.h"
#include "base/qt/Zahlenformat.h"
#include "results/Laufsteuerung.h"
#include "results/Zellraster.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace kavozr {

// "1h 2min ": hours, minutes, and seconds only up to ten minutes.
QString FormatDuration(int t);

// The order entry finished length j was made from; null when the job's entries were replaced
// since its last preparation.
const Tfixlaenge* Auftragseintrag(const TAuftrag& job, int j);

class TErgebnisanzeige : public QObject {
    Q_OBJECT

public:
    explicit TErgebnisanzeige(TLaufsteuerung& lauf, const QLocale& locale = QLocale::system());

    TAuftrag* GetAuftrag() const { return lauf.GetAuftrag(); }
    const TZahlenformat& Zahlen() const { return zahlen; }
    TLaufsteuerung& Laufsteuerung() const { return lauf; }

    // Rebuilds grids and information box from a->bdisplay; only for the displayed job, or
    // while no job is displayed.
    void UpdateDisplayBewertung(TAuftrag* a);
    // Displays a copy of b (patterns and candidates); b stays the caller's.
    void ShowPlan(const TBearbeitung& b);
    void init_grid_texts();
    void Init_Grid_Width();
    void Summieren();
    // Replaces the patterns of b by the bar rows of G_V.
    void LadeBewertung(TBearbeitung& b) const;
    void CheckRestBtn();
    void SortRowsByRest();
    void RecalcRowRest(int r);

    // Editing. G_VSelectCell answers whether the cell may be selected.
    bool G_VSelectCell(int spalte, int zeile);
    void G_VSetEditText(int spalte, int zeile, const QString& Value);
    void G_VEnterGedrueckt();
    // Puts an earlier state of the pattern grid back, with its sums: the undo of an edit.
    void SetzeG_V(const TZellraster& raster, bool sortieren);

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

    // A cell read as a count or as a number; 0 when it holds none.
    int32_t Anzahl(const TZellraster& raster, int spalte, int zeile) const;
    long double Zahl(const TZellraster& raster, int spalte, int zeile) const;

    TZellraster G_V{3, 2};
    TZellraster G_S{3, 2};
    bool mustsort = false;
    bool G_VEditierbar = false;

    QString L_HLSumme, L_FIXLSumme, L_LagerRest, L_Maschrest, L_Rest;
    // The run's lower bound of consumption and how far the complete displayed plan lies above
    // it ("optimal" when not at all); empty without a bound.
    QString L_Untergrenze, L_Abstand;
    QString L_AnzSchnitte, L_EstTime;
    // The figures of the plan the grid shows: yield, scrap, remnants back to stock and, one
    // line per stock length, the bars used; empty without a plan.
    QString L_Ausbeute, L_Schrott, L_Reste, L_Lagerverbrauch;
    bool LDauerVisible = false;
    bool L_AuftragNichtErfuelltVisible = false;
    QString L_AuftragNichtErfuelltCaption;
    QString L_GrundCaption; // why the order is not fulfilled; empty when it is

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
    // A total in m (or inches for an order in inches), from millimetres.
    QString Laengentext(const TAuftrag& job, long double millimeter) const;
    void ZeigeUntergrenze(const TAuftrag& job);
    void ZeigeKennzahlen(const TAuftrag& job, TBearbeitung& rasterplan);
    int ZeileAnhaengen();
    void SchreibeStabzeile(const TStab& stab, bool kandidat);
    // The stock-length column of a row that cuts bars and its bar count: the last
    // stock-length cell that holds a count other than 0; {0, 0} for candidates and empty rows.
    std::pair<int, int32_t> Stabanzahl(int zeile) const;
    // The pattern a row of G_V shows on stock length k, laid out even when it does not fit.
    TStab Zeilenstab(int zeile, int k) const;
    // Between a new order's entries and its preparation the grid still shows the old job,
    // whose pieces cannot be laid out then.
    bool EintraegeDa(int zeile) const;
    bool FaecherWieFixlaengen() const;
    void SortiereWennBearbeitet();
    void SortiereNachEingabe();

    TLaufsteuerung& lauf;
    TZahlenformat zahlen;
};

} // namespace kavozr
