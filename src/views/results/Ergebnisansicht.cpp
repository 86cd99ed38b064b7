/*
 * Shows the display's plan as two grids, a box of figures and the drawings of its patterns, and
 * turns cursor moves, Enter and double clicks into calls on the display. Data flows one way: the
 * display signals a rebuild or a recalculation, and NeuAufgebaut or ZeigeWerte reads everything
 * from it again. ZeigeWerte ends by redrawing the patterns, and these in turn follow the grid's
 * cursor. FStabzeilen, which links drawings to grid rows, is therefore refilled before a drawing
 * is chosen. Edits are recorded as undo steps that hold the plan together with its mustsort value.
 */
#include "views/results/Ergebnisansicht.h"

#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"
#include "widgets/Verlaufsaktionen.h"
#include "results/Rastermodell.h"
#include "results/Zellfarbe.h"
#include "views/results/Rasteransicht.h"
#include "views/results/Schnittanweisung_DetForm.h"
#include "views/results/Stabbilder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace kavozr {

TErgebnisansicht::TErgebnisansicht(TErgebnisanzeige& anzeige, QWidget* parent)
    : QWidget(parent), anzeige(anzeige),
      Verlauf(
          [&anzeige] {
              // A step carries mustsort as well as the plan, so undo and redo put both back
              // together through SetzePlan.
              return TPlanstand{anzeige.Plan(), anzeige.mustsort};
          },
          [&anzeige](const TPlanstand& stand) { anzeige.SetzePlan(stand.plan, stand.mustsort); },
          std::equal_to<TPlanstand>()),
      FG_V(G_VModell(anzeige)), FG_S(G_SModell(anzeige)) {
    auto* titel = new QLabel(Uebersetzt("Vorgeschlagene Bearbeitung"), this);
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    LBerechName = new QLabel(this);
    LBerechName->setObjectName(QStringLiteral("LBerechName"));
    LBerechName->setFont(fett);

    G_V = new TRasteransicht(this);
    G_V->setObjectName(QStringLiteral("G_V"));
    G_V->setFont(QFont(QStringLiteral("Tahoma"), 8));
    G_V->SetzeModell(FG_V.get());
    // The parameter anzeige hides the member of that name in this constructor, hence this->anzeige
    // in the lambdas that capture only this.
    G_V->Zellfarbe = [this](int spalte, int zeile, bool ausgewaehlt) {
        return G_VZellfarbe(this->anzeige.G_V, this->anzeige.Zahlen(), this->anzeige.AnzProdl(),
                            spalte, zeile, ausgewaehlt);
    };
    G_V->Kopfzeilen = [this](int spalte) {
        // Turns a grid column into a 1-based number among the AnzFixl columns. With AnzProdl 3,
        // column 5 gives 5 - 3 - 1 = 1, the first with a mitre heading, while column 4 gives 0 and
        // gets an empty list.
        const int j = spalte - this->anzeige.AnzProdl() - 1;
        const TAuftrag* job = this->anzeige.GetAuftrag();
        if (!job || !job->ber_usegehrung || j < 1 || j > this->anzeige.AnzFixl())
            return QStringList();
        const auto [oben, unten] = this->anzeige.Gehrungskopf(j);
        return QStringList{oben, unten};
    };
    G_V->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    G_S = new TRasteransicht(this);
    G_S->setObjectName(QStringLiteral("G_S"));
    G_S->SetzeModell(FG_S.get());
    G_S->horizontalHeader()->hide();
    G_S->Zellfarbe = [this](int spalte, int zeile, bool) {
        return G_SZellfarbe(this->anzeige.G_S, this->anzeige.Zahlen(), spalte, zeile);
    };
    G_S->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Same width of viewport as G_V, so that both scroll alike.
    G_S->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    G_S->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With a frame width of 1 this is 30 + 2 + 1 = 33 pixels. The fixed height leaves the spare
    // height of the layout to G_V.
    G_S->setFixedHeight(2 * 15 + 2 * G_S->frameWidth() + 1);
    // G_S has no visible horizontal bar of its own and follows G_V here, in this direction only.
    connect(G_V->horizontalScrollBar(), &QScrollBar::valueChanged, G_S->horizontalScrollBar(),
            &QScrollBar::setValue);

    auto* oben = new QWidget(this);
    auto* raster = new QGridLayout(oben);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(titel);
    kopf->addSpacing(20);
    kopf->addWidget(LBerechName);
    kopf->addStretch();
    raster->addLayout(kopf, 0, 0, 1, 2);
    raster->addWidget(G_V, 1, 0);
    raster->addWidget(G_S, 2, 0);
    // The figures scroll rather than squeeze their lines when the drawings below leave the
    // grids little height.
    auto* info = new QScrollArea(oben);
    info->setObjectName(QStringLiteral("InfoboxRahmen"));
    info->setFrameShape(QFrame::NoFrame);
    info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    info->setWidgetResizable(true);
    // Infobox creates the labels that ZeigeWerte writes to, so it has to run before the first
    // NeuAufgebaut at the end of this constructor.
    info->setWidget(Infobox());
    info->setFixedWidth(300);
    // Starts in row 1 and spans two rows, so the figures stand beside both G_V and G_S.
    raster->addWidget(info, 1, 1, 2, 1);
    raster->setColumnStretch(0, 1);

    // Below the grids the drawings: the selected pattern, then all patterns of the plan one
    // below the other on one scale, so that their lengths and remnants compare at a glance.
    auto* zeichnungen = new QWidget(this);
    auto* spalte = new QVBoxLayout(zeichnungen);
    spalte->setContentsMargins(0, 0, 0, 0);
    Stabbild = new TStabbilder(36, zeichnungen);
    Stabbild->setObjectName(QStringLiteral("Stabbild"));
    // Taken once, before a drawing is set, so the height stays the same whichever pattern is
    // selected.
    Stabbild->setFixedHeight(Stabbild->minimumSizeHint().height());
    Stabbilder = new TStabbilder(20, zeichnungen);
    Stabbilder->setObjectName(QStringLiteral("Stabbilder"));
    StabbilderRahmen = new QScrollArea(zeichnungen);
    StabbilderRahmen->setWidget(Stabbilder);
    StabbilderRahmen->setWidgetResizable(true);
    spalte->addWidget(Stabbild);
    spalte->addWidget(StabbilderRahmen, 1);
    auto* teilung = new QSplitter(Qt::Vertical, this);
    teilung->addWidget(oben);
    teilung->addWidget(zeichnungen);
    // When the window grows, the extra height goes to the grids; the drawings keep theirs until
    // the user moves the handle.
    teilung->setStretchFactor(0, 1);
    teilung->setStretchFactor(1, 0);
    teilung->setSizes({400, 200});
    auto* ganz = new QVBoxLayout(this);
    ganz->setContentsMargins(0, 0, 0, 0);
    ganz->addWidget(teilung);

    connect(&anzeige, &TErgebnisanzeige::G_VNeuAufgebaut, this, &TErgebnisansicht::NeuAufgebaut);
    connect(&anzeige, &TErgebnisanzeige::Neuberechnet, this, &TErgebnisansicht::ZeigeWerte);
    // Qt gives a view a new selection model when its model is set, so these connections come after
    // SetzeModell. Slots run in the order they were connected: G_VSelectCell may move the cursor
    // first, and WaehleStabbild then reads where it ended up.
    connect(G_V->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TErgebnisansicht::G_VSelectCell);
    connect(G_V->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TErgebnisansicht::WaehleStabbild);
    connect(G_V, &QAbstractItemView::doubleClicked, this, &TErgebnisansicht::G_VDblClick);
    G_V->EnterGedrueckt = [this] { this->anzeige.G_VEnterGedrueckt(); };

    // The keystrokes in one cell are one step; the sort they bring about belongs to it. A
    // cell is known by its row's number, which moves with the row.
    connect(&anzeige, &TErgebnisanzeige::ZelleBearbeitet, this, [this](int spalte, int zeile) {
        constexpr int SpaltenJeZeile = 1024;
        // Row number and column are packed into one key: number 3, column 5 gives 3 * 1024 + 5 =
        // 3077. Columns must stay below 1024, or a key would run into that of the next number.
        Verlauf.Merke(this->anzeige.Nummer(zeile) * SpaltenJeZeile + spalte);
    });
    connect(&anzeige, &TErgebnisanzeige::NachBearbeitungSortiert, this,
            [this] { Verlauf.MerkeNachtrag(); });
    connect(&anzeige, &TErgebnisanzeige::PlanGezeigt, this, [this] { Verlauf.Beginne(); });
    SetzeVerlaufsaktionen(this, Verlauf.Stapel);
    // Signals sent before the connections above were missed, so the current state of the display
    // is fetched once here.
    NeuAufgebaut();
}

TErgebnisansicht::~TErgebnisansicht() = default;

QWidget* TErgebnisansicht::Infobox() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("PInfoBox"));
    auto* raster = new QGridLayout(box);
    raster->setVerticalSpacing(2);
    // Adds one line, caption left and value right, and returns both labels, because some lines
    // later hide their caption too. The name becomes the value label's object name.
    const auto wert = [&](int zeile, const char* caption, const char* name) {
        auto* label = new QLabel(Uebersetzt(caption), box);
        auto* w = new QLabel(box);
        w->setObjectName(QLatin1String(name));
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        raster->addWidget(label, zeile, 0);
        raster->addWidget(w, zeile, 1);
        return std::pair{label, w};
    };
    L_HLSumme = wert(0, "verplanter Verbrauch LL", "L_HLSumme").second;
    L_FIXLSumme = wert(1, "Summe verplanter FL", "L_FIXLSumme").second;
    L_LagerRest = wert(2, "Restlängen zurück ins Lager", "L_LagerRest").second;
    L_Maschrest = wert(3, "Maschinenbedingter Entfall", "L_Maschrest").second;
    L_Rest = wert(4, "Entfall", "L_Rest").second;
    L_AnzSchnitte = wert(5, "Anzahl Schnitte", "L_AnzSchnitte").second;
    const auto dauer = wert(6, "Dauer", "L_EstTime");
    LDauer = dauer.first;
    LDauer->setObjectName(QStringLiteral("LDauer"));
    L_EstTime = dauer.second;
    const auto untergrenze = wert(7, "Untergrenze", "L_Untergrenze");
    const auto abstand = wert(8, "Abstand zur Untergrenze", "L_Abstand");
    // Both captions and both values are kept together, since ZeigeWerte shows or hides these two
    // lines as one.
    Untergrenzenzeilen = {untergrenze.first, untergrenze.second, abstand.first, abstand.second};
    L_Untergrenze = untergrenze.second;
    L_Abstand = abstand.second;
    L_Ausbeute = wert(9, "Ausbeute", "L_Ausbeute").second;
    L_Schrott = wert(10, "Schrott", "L_Schrott").second;
    L_Reste = wert(11, "Wiederverwendbare Reste", "L_Reste").second;
    // One line per stock length, under its caption across the box.
    auto* verbrauch = new QLabel(Uebersetzt("Verbrauch je Lagerlänge"), box);
    raster->addWidget(verbrauch, 12, 0, 1, 2);
    L_Lagerverbrauch = new QLabel(box);
    L_Lagerverbrauch->setObjectName(QStringLiteral("L_Lagerverbrauch"));
    L_Lagerverbrauch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    raster->addWidget(L_Lagerverbrauch, 13, 0, 1, 2);
    L_AuftragNichtErfuellt = new QLabel(box);
    L_AuftragNichtErfuellt->setObjectName(QStringLiteral("L_AuftragNichtErfuellt"));
    L_AuftragNichtErfuellt->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    L_AuftragNichtErfuellt->hide();
    raster->addWidget(L_AuftragNichtErfuellt, 14, 0, 1, 2);
    L_Grund = new QLabel(box);
    L_Grund->setObjectName(QStringLiteral("L_Grund"));
    L_Grund->setWordWrap(true);
    L_Grund->setStyleSheet(QStringLiteral("color: red;"));
    raster->addWidget(L_Grund, 15, 0, 1, 2);
    // The empty row 16 takes up spare height, so the lines above stay packed at the top.
    raster->setRowStretch(16, 1);
    return box;
}

void TErgebnisansicht::NeuAufgebaut() {
    // The sums below keep the columns of the grid above.
    G_V->UebernimmMasse(anzeige.G_V, *G_V);
    G_S->UebernimmMasse(anzeige.G_S, *G_V);
    // The connection between the bars reacts only to a change of value. After a rebuild G_V's bar
    // may stand where it stood, so G_S is brought into line explicitly.
    G_S->horizontalScrollBar()->setValue(G_V->horizontalScrollBar()->value());
    ZeigeWerte();
}

void TErgebnisansicht::UebernimmEditor() {
    G_V->UebernimmEditor();
}

// Reads every text anew from the display and keeps none of its own, so it can be called at any
// time and as often as needed.
void TErgebnisansicht::ZeigeWerte() {
    const TPlantexte& texte = anzeige.Texte;
    const std::pair<QLabel*, QString> werte[] = {
        {L_HLSumme, texte.hlSumme},
        {L_FIXLSumme, texte.fixlSumme},
        {L_LagerRest, texte.lagerRest},
        {L_Maschrest, texte.maschrest},
        {L_Rest, texte.rest},
        {L_AnzSchnitte, texte.anzSchnitte},
        {L_EstTime, texte.estTime},
        {L_Untergrenze, anzeige.Untergrenze},
        {L_Abstand, anzeige.Abstand},
        {L_Ausbeute, texte.ausbeute},
        {L_Schrott, texte.schrott},
        {L_Reste, texte.reste},
        {L_Lagerverbrauch, texte.lagerverbrauch},
        {L_AuftragNichtErfuellt, Erfuellungstext(anzeige.Erfuellung)},
        {L_Grund, anzeige.Grund}};
    for (const auto& [label, text] : werte)
        label->setText(text);
    // The test is on Untergrenze alone; the line for Abstand goes with it, whatever its own text.
    for (QLabel* zeile : Untergrenzenzeilen)
        zeile->setVisible(!anzeige.Untergrenze.isEmpty());
    // Only the caption needs hiding: with an empty estTime the value label is blank anyway.
    LDauer->setVisible(!texte.estTime.isEmpty());
    L_AuftragNichtErfuellt->setVisible(anzeige.Erfuellung != TErfuellung::Erfuellt);
    L_Grund->setVisible(!anzeige.Grund.isEmpty());
    // The name of the job last taken on, kept while no job is shown.
    if (const TAuftrag* job = anzeige.GetAuftrag())
        LBerechName->setText(Laufname(*job));
    // In expert mode the cell editor opens as soon as a cell is selected.
    G_V->setEditTriggers(anzeige.G_VEditierbar ? QAbstractItemView::AllEditTriggers |
                                                     QAbstractItemView::CurrentChanged
                                               : QAbstractItemView::NoEditTriggers);
    // The cell colours are computed by callbacks while painting, so new figures show only after a
    // repaint, even where no cell text has changed.
    G_V->viewport()->update();
    G_S->viewport()->update();
    ZeigeStabbilder();
}

// Builds three lists that run in step: drawing, number and grid row at the same index belong
// together. Rows without a pattern are left out, so if row 2 of four has none, FStabzeilen becomes
// 1, 3, 4 and index 1 stands for grid row 3.
void TErgebnisansicht::ZeigeStabbilder() {
    std::vector<TStabbild> bilder;
    std::vector<int> nummern;
    FStabzeilen.clear();
    const TAuftrag* job = anzeige.GetAuftrag();
    const int zeilen = static_cast<int>(anzeige.Plan().Zeilen().size());
    // Grid rows count from 1 here. Without a job the loop does not run, and the empty lists clear
    // the drawings.
    for (int zeile = 1; job && zeile <= zeilen; ++zeile)
        if (const std::optional<TStab> stab = anzeige.Zeilenmuster(zeile)) {
            // The qualification is needed because the member Stabbild hides the function of the
            // same name.
            bilder.push_back(kavozr::Stabbild(*job, *stab));
            nummern.push_back(anzeige.Nummer(zeile));
            FStabzeilen.push_back(zeile);
        }
    Stabbilder->Setze(std::move(bilder), std::move(nummern));
    // Comes after Setze and the refilled FStabzeilen, since the chosen index refers to the new
    // lists.
    WaehleStabbild();
}

// Finds the drawing for the cursor's row. With FStabzeilen 1, 3, 4 a cursor in row 3 gives index
// 1. A cursor in row 2, or no cursor at all, falls back to the first drawing, and -1 is left for a
// plan without drawings.
void TErgebnisansicht::WaehleStabbild() {
    const QModelIndex aktuell = G_V->currentIndex();
    const int zeile = aktuell.isValid() ? FG_V->Rasterzeile(aktuell.row()) : -1;
    const auto gefunden = std::find(FStabzeilen.begin(), FStabzeilen.end(), zeile);
    const int index = gefunden != FStabzeilen.end()
                          ? static_cast<int>(gefunden - FStabzeilen.begin())
                          : (FStabzeilen.empty() ? -1 : 0);
    Stabbilder->Waehle(index);
    if (index < 0) {
        Stabbild->Setze({}, {});
        return;
    }
    const std::size_t i = static_cast<std::size_t>(index);
    // Reuses the drawing already made for the list, so both views show the same one.
    Stabbild->Setze({Stabbilder->Bilder()[i]}, {anzeige.Nummer(FStabzeilen[i])});
    Stabbild->Waehle(0);
    const QRect ort = Stabbilder->Zeile(index);
    // The margin of half the height around the centre brings the whole drawing into view, not just
    // its middle: at centre 100 and height 40, the range from 80 to 120.
    StabbilderRahmen->ensureVisible(ort.center().x(), ort.center().y(), 0, ort.height() / 2);
}

// Asks the display whether the cell may be selected and puts the cursor back on the previous cell
// if not. Setting the cursor sends currentChanged again; FWaehlt makes that nested call return at
// once.
void TErgebnisansicht::G_VSelectCell(const QModelIndex& neu, const QModelIndex& alt) {
    if (FWaehlt || !neu.isValid())
        return;
    FWaehlt = true;
    // Kept as plain numbers, because neu no longer points into the model once the call below has
    // rebuilt it.
    const int spalte = neu.column();
    const int zeile = neu.row();
    const bool erlaubt = anzeige.G_VSelectCell(spalte, FG_V->Rasterzeile(zeile));
    // A sort rebuilds the model and takes the cursor with it; it stays at the same place.
    const QModelIndex ziel =
        erlaubt ? FG_V->index(zeile, spalte)
                : (alt.isValid() ? FG_V->index(alt.row(), alt.column()) : QModelIndex());
    // After a sort, a cursor at view row 4 goes back to row 4, which may now hold another pattern.
    if (ziel != G_V->currentIndex())
        G_V->selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect);
    FWaehlt = false;
}

void TErgebnisansicht::G_VDblClick() {
    const QModelIndex aktuell = G_V->currentIndex();
    if (!aktuell.isValid())
        return;
    const int zeile = FG_V->Rasterzeile(aktuell.row());
    const TStab* stab = anzeige.G_VStab(zeile);
    // Nothing opens for a row without a pattern or for a pattern without cutting instructions.
    if (stab && !stab->fl_sawanw.empty())
        FuehreAktionAus(this, [&] {
            ShowCuttingInstructions(stab->fl_sawanw, kavozr::Stabbild(*anzeige.GetAuftrag(), *stab),
                                    anzeige.Nummer(zeile), this);
        });
}

} // namespace kavozr
