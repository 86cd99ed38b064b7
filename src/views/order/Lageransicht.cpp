/*
 * Shows and edits the stock lengths held in the order's g_hsl table. Typed cells reach it through
 * the text model, which reports or refuses them; buttons, Tab and the focus hooks change the table
 * directly, then rebuild the model and, for completed edits, emit Bearbeitet. The table has no
 * header row of its own, so view rows and table rows are the same number. Entering the grid makes
 * sure there is a row to type in, and leaving it tidies the table.
 */
#include "views/order/Lageransicht.h"

#include "widgets/Meldung.h"
#include "widgets/PassendeKopfzeile.h"
#include "widgets/Uebersetzt.h"
#include "order/Lagerprofil.h"
#include "order/Zwischenablage.h"
#include "views/order/Einfuegefrage.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Symbolknopf.h"
#include "views/order/Textmodell.h"
#include "views/order/Zwischenablagetext.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace kavozr {

TLageransicht::TLageransicht(TAuftragsdaten& daten, QWidget* parent)
    : QWidget(parent), daten(daten),
      FModell(new TTextmodell(daten.g_hsl, daten.Zahlen, LagerKopfzeile(), NxC_Prio, this)) {
    FModell->Zellinhalt = [](int, int spalte) { return LagerZellinhalt(spalte); };
    auto* titel = new QLabel(Uebersetzt("Eingabe von Lagerlängen"), this);
    g_hsl = new TEingaberaster(this);
    g_hsl->setObjectName(QStringLiteral("g_hsl"));
    g_hsl->setModel(FModell);
    g_hsl->verticalHeader()->hide();
    g_hsl->verticalHeader()->setDefaultSectionSize(18);
    g_hsl->setColumnWidth(NxC_Anzahl, 55);
    g_hsl->setColumnWidth(NxC_Laenge, 70);
    g_hsl->setColumnWidth(NxC_Prio, 30);
    SpaltenFuerTitel(*g_hsl);
    g_hsl->setFixedWidth(175);
    // Its natural height is the least it takes; a taller window makes it taller.
    g_hsl->setMinimumHeight(g_hsl->sizeHint().height());

    auto* knoepfe = new QVBoxLayout;
    const auto knopf = [&](const char* text, const char* name, TSymbol symbol) {
        QToolButton* k = Symbolknopf(Uebersetzt(text), QLatin1String(name), symbol, this);
        knoepfe->addWidget(k);
        return k;
    };
    btn_hlneu = knopf("Eintrag hinzufügen", "btn_hlneu", TSymbol::Hinzufuegen);
    btn_hlentfernen = knopf("Eintrag entfernen", "btn_hlentfernen", TSymbol::Entfernen);
    btn_hlexceleinfuegen =
        knopf("Einträge aus Zwischenablage laden", "btn_hlexceleinfuegen", TSymbol::Einfuegen);
    btn_hllager = knopf("Lager übernehmen", "btn_hllager", TSymbol::Lager);
    // Stays hidden until SetzeLagerbestand supplies a query.
    btn_hllager->hide();
    knoepfe->addStretch();

    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(titel, 0, 0, 1, 2);
    raster->addWidget(g_hsl, 1, 0);
    raster->addLayout(knoepfe, 1, 1);
    raster->setRowStretch(1, 1);

    connect(FModell, &TTextmodell::Bearbeitet, this, [this] {
        // Set before the signal, so its receivers already see the order as changed.
        this->daten.ACHanged = true;
        emit Bearbeitet();
    });
    connect(FModell, &TTextmodell::Abgelehnt, g_hsl, &TEingaberaster::Ablehnen);
    connect(btn_hlneu, &QToolButton::clicked, this, &TLageransicht::btn_hlneuClick);
    connect(btn_hlentfernen, &QToolButton::clicked, this, &TLageransicht::btn_hlentfernenClick);
    connect(btn_hlexceleinfuegen, &QToolButton::clicked, this,
            &TLageransicht::btn_hlexceleinfuegenClick);
    connect(btn_hllager, &QToolButton::clicked, this, &TLageransicht::btn_hllagerClick);
    g_hsl->TabTaste = [this](bool rueckwaerts) { return g_hslKeyDown(rueckwaerts); };
    g_hsl->Betreten = [this] { g_hslEnter(); };
    // Runs when the focus moves to another widget of the same window, not when a message box opens
    // or a cell editor takes it.
    g_hsl->Verlassen = [this] {
        this->daten.BereinigeLagerlaengen(true);
        ZeigeDaten();
        emit Bearbeitet();
    };
}

void TLageransicht::ZeigeDaten() {
    // The chosen row stays chosen across a rebuild where it still exists, so "Eintrag
    // entfernen" after leaving the grid removes the row the user chose.
    const int zeile = g_hsl->Zeile();
    const int spalte = g_hsl->Spalte();
    FModell->NeuAufgebaut();
    // If row 5 was chosen and three rows remain, the cursor goes to row 2, the last. With no
    // cursor or no rows the value is -1, which GeheZu ignores.
    g_hsl->GeheZu(std::min(zeile, FModell->rowCount() - 1), spalte);
}

// Runs on each entry of the focus, also when a button handler calls setFocus, and puts the cursor
// on the first row. A row added here is not reported as an edit.
void TLageransicht::g_hslEnter() {
    if (daten.g_hsl.RowCount() == 0) {
        daten.LagerzeileHinzufuegen();
        FModell->NeuAufgebaut();
    }
    g_hsl->GeheZu(0, NxC_Anzahl);
}

// Takes over Tab at the end of a row and Shift+Tab at its count column; false leaves the step to
// the grid.
bool TLageransicht::g_hslKeyDown(bool rueckwaerts) {
    const int zeile = g_hsl->Zeile();
    const int spalte = g_hsl->Spalte();
    if (zeile < 0)
        return false;
    if (rueckwaerts) {
        if (spalte != NxC_Anzahl || zeile == 0)
            return false;
        g_hsl->GeheZu(zeile - 1, NxC_Laenge);
        return true;
    }
    if (spalte != LagerSpalten - 1)
        return false;
    if (zeile == daten.g_hsl.RowCount() - 1) {
        // Both count and length must read as 0: a last row with length 6000 and no count is not
        // empty, so Tab appends another row instead of leaving.
        const bool leer = daten.Zahlen.GanzzahlOder(daten.g_hsl.Cell(NxC_Anzahl, zeile)) == 0 &&
                          daten.Zahlen.ZahlOder(daten.g_hsl.Cell(NxC_Laenge, zeile)) == 0;
        if (leer && TabZiel) {
            TabZiel->setFocus(Qt::TabFocusReason);
            return true;
        }
        daten.LagerzeileHinzufuegen();
        FModell->NeuAufgebaut();
    }
    g_hsl->GeheZu(zeile + 1, NxC_Anzahl);
    return true;
}

void TLageransicht::btn_hlneuClick() {
    if (daten.g_hsl.RowCount() == 0 && !g_hsl->hasFocus()) {
        // Its enter handler adds the first row.
        g_hsl->setFocus();
        // Going on would append a second row.
        return;
    }
    // Must come before the cursor is placed: gaining the focus runs g_hslEnter, which jumps to row
    // 0.
    g_hsl->setFocus();
    const int zeile = daten.LagerzeileHinzufuegen();
    daten.ACHanged = true;
    FModell->NeuAufgebaut();
    g_hsl->GeheZu(zeile, NxC_Anzahl);
    emit Bearbeitet();
    // Opened last, after the new row has been reported, so that the text typed into it counts as
    // an edit of its own.
    g_hsl->edit(g_hsl->currentIndex());
}

// Leaves the focus alone, since entering the grid would move the cursor to row 0 and the wrong row
// would go.
void TLageransicht::btn_hlentfernenClick() {
    daten.LagerzeileEntfernen(g_hsl->Zeile());
    daten.BereinigeLagerlaengen(false);
    ZeigeDaten();
    emit Bearbeitet();
}

void TLageransicht::btn_hlexceleinfuegenClick() {
    const std::optional<QString> text = Zwischenablagetext();
    std::optional<EEinfuegen> art = EEinfuegen::Ersetzen;
    // The question comes only when there is text and the table is in use; otherwise the choice
    // stays at replacing.
    if (text && LagerBelegt(daten))
        art = FrageEinfuegen(this);
    if (!art)
        return;
    Meldungen(this, LagerlaengenEinfuegen(daten, text, *art == EEinfuegen::Anhaengen));
    ZeigeDaten();
    emit Bearbeitet();
}

void TLageransicht::SetzeLagerbestand(TLagerbestandAbfrage abfrage) {
    FLagerbestand = std::move(abfrage);
    // Tests the member, because the parameter has been moved from. An empty query hides the button
    // again.
    btn_hllager->setVisible(static_cast<bool>(FLagerbestand));
}

void TLageransicht::btn_hllagerClick() {
    if (!FLagerbestand)
        return;
    FuehreAktionAus(this, [this] {
        // The stock is queried anew on each click, for the profile the order has at that moment.
        const std::vector<TLagerbestand> bestand = FLagerbestand(LagerprofilDesAuftrags(daten));
        if (bestand.empty()) {
            Meldung(this, Uebersetzt("Im Lager gibt es keine Stäbe dieses Profils."));
            return;
        }
        std::optional<EEinfuegen> art = EEinfuegen::Ersetzen;
        if (LagerBelegt(daten))
            art = FrageEinfuegen(this, EHerkunft::Lager);
        // Returns from the action only; up to here the order has not been written.
        if (!art)
            return;
        UebernimmLagerbestand(daten, bestand, *art == EEinfuegen::Anhaengen);
        ZeigeDaten();
        emit Bearbeitet();
    });
}

} // namespace kavozr
