#pragma once

// The upper half of the result frame: the bar pattern grid G_V, the sums grid G_S below it
// and the information box, bound to the result display.

#include "results/Ergebnisanzeige.h"
#include "widgets/Verlauf.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QScrollArea;

namespace kavozr {

class TRasteransicht;
class TRastermodell;
class TStabbilder;

class TErgebnisansicht : public QWidget {
    Q_OBJECT

public:
    TErgebnisansicht(TErgebnisanzeige& anzeige, QWidget* parent = nullptr);
    ~TErgebnisansicht() override;

    // Labels, editing and button states follow the display.
    void ZeigeWerte();
    // A value still in the pattern grid's cell editor goes into the plan.
    void UebernimmEditor();

private:
    void NeuAufgebaut();
    void G_VSelectCell(const QModelIndex& neu, const QModelIndex& alt);
    void G_VDblClick();
    // The drawings follow the grid's rows, edits included, and its current row.
    void ZeigeStabbilder();
    void WaehleStabbild();
    QWidget* Infobox();

    TErgebnisanzeige& anzeige;
    // What an expert edit changes: the plan and whether its rows await sorting.
    struct TPlanstand {
        TErgebnisplan plan;
        bool mustsort = false;
        bool operator==(const TPlanstand&) const = default;
    };
    // The undo history of the displayed plan's edits; a plan shown anew starts it again.
    TVerlauf<TPlanstand> Verlauf;
    std::unique_ptr<TRastermodell> FG_V;
    std::unique_ptr<TRastermodell> FG_S;
    bool FWaehlt = false;

    TRasteransicht* G_V;
    TRasteransicht* G_S;
    QLabel* LBerechName;
    QLabel* L_HLSumme;
    QLabel* L_FIXLSumme;
    QLabel* L_LagerRest;
    QLabel* L_Maschrest;
    QLabel* L_Rest;
    QLabel *L_Untergrenze, *L_Abstand;
    // Captions and values of the bound and the gap, shown only when there is a bound.
    std::array<QLabel*, 4> Untergrenzenzeilen{};
    QLabel* L_AnzSchnitte;
    QLabel* LDauer;
    QLabel* L_EstTime;
    QLabel *L_Ausbeute, *L_Schrott, *L_Reste, *L_Lagerverbrauch;
    QLabel* L_AuftragNichtErfuellt;
    QLabel* L_Grund;
    TStabbilder* Stabbild;
    TStabbilder* Stabbilder;
    QScrollArea* StabbilderRahmen;
    std::vector<int> FStabzeilen; // the grid row of each drawing
};

} // namespace kavozr
