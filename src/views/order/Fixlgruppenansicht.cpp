/*
 * Shows and edits one finished-length group whose data stays in the order model. Cell edits go
 * through the text model into the group's grid; the buttons, Tab and the focus hooks change the
 * order directly, after which the text model must be rebuilt, either here or by the receiver of
 * Geaendert. The number of grid columns decides whether cells are edited in place or a row is
 * edited in the dialog. The order's methods count table rows including the fixed ones, the view
 * counts data rows only, so row numbers passed between them must be converted.
 */
#include "views/order/Fixlgruppenansicht.h"

#include "widgets/Dateiauswahl.h"
#include "widgets/Meldung.h"
#include "widgets/PassendeKopfzeile.h"
#include "widgets/Uebersetzt.h"
#include "widgets/Verlaufsaktionen.h"
#include "order/Fixlaengenimport.h"
#include "order/Fixlaengentabelle.h"
#include "order/Stuecklistendatei.h"
#include "order/Zwischenablage.h"
#include "views/order/Einfuegefrage.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Symbolknopf.h"
#include "views/order/Stuecklistenvorschau.h"
#include "views/order/Textmodell.h"
#include "views/order/Zwischenablagetext.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace kavozr {

namespace {

// Object names of a group's widgets, as the form has them.
QString Name(int nr, const char* eins, const char* zwei, const char* drei) {
    // The three names differ in spelling and case, not just in the digit, so they can't be built
    // from nr. A number other than 1 or 2 gets the third.
    return QLatin1String(nr == 1 ? eins : nr == 2 ? zwei : drei);
}

} // namespace

// The order is kept by reference and must outlive this widget.
TFixlgruppenansicht::TFixlgruppenansicht(TAuftragsdaten& daten, int nr, QWidget* parent)
    : QWidget(parent), daten(daten), nr(nr),
      FModell(new TTextmodell(daten.Gruppe(nr).Grid, daten.Zahlen, {}, -1, this)) {
    l_fix = new QLabel(Uebersetzt("Fixlängen"), this);
    l_fix->setObjectName(Name(nr, "l_fixl1", "l_fix2", "l_fix3"));
    e_fixbez = new QLineEdit(this);
    e_fixbez->setObjectName(Name(nr, "e_fixbez", "e_fixbez2", "e_fixbez3"));
    e_fixbez->setFixedWidth(60);
    LasseVerlaufstastenDurch(e_fixbez);
    G_Fixl = new TEingaberaster(this);
    G_Fixl->setObjectName(FixlRastername(nr));
    G_Fixl->setModel(FModell);
    G_Fixl->verticalHeader()->hide();
    G_Fixl->verticalHeader()->setDefaultSectionSize(16);
    G_Fixl->horizontalHeader()->setDefaultSectionSize(55);
    // The last column (the part number) takes the rest of the grid's width.
    G_Fixl->horizontalHeader()->setStretchLastSection(true);
    // This is only the least height; the stretch on layout row 1 gives the grid the height left
    // over.
    G_Fixl->setMinimumHeight(G_Fixl->sizeHint().height());

    p_enterFL = new QWidget(this);
    p_enterFL->setObjectName(Name(nr, "p_enterFL1", "p_EnterFL2", "p_enterfl3"));
    const QString n = QString::number(nr);
    btn_flneu = Symbolknopf(Uebersetzt("Eintrag hinzufügen"), QStringLiteral("btn_flneu") + n,
                            TSymbol::Hinzufuegen, p_enterFL);
    btn_fldel = Symbolknopf(Uebersetzt("Eintrag entfernen"), QStringLiteral("btn_fldel") + n,
                            TSymbol::Entfernen, p_enterFL);
    Btn_FLEinfuegen = Symbolknopf(Uebersetzt("Einträge aus Zwischenablage laden"),
                                  QStringLiteral("Btn_FLEinfuegen") + n, TSymbol::Einfuegen,
                                  p_enterFL);
    Btn_FLImport = Symbolknopf(Uebersetzt("Fixlängen importieren"),
                               QStringLiteral("Btn_FLImport") + n, TSymbol::Importieren, p_enterFL);
    auto* knoepfe = new QVBoxLayout(p_enterFL);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    for (QToolButton* knopf : {btn_flneu, btn_fldel, Btn_FLEinfuegen, Btn_FLImport})
        knoepfe->addWidget(knopf);
    knoepfe->addStretch();

    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(l_fix, 0, 0);
    raster->addWidget(e_fixbez, 0, 0, Qt::AlignRight);
    raster->addWidget(G_Fixl, 1, 0);
    raster->addWidget(p_enterFL, 1, 1);
    raster->setRowStretch(1, 1);

    // textEdited fires for typing only, so the setText in ZeigeDaten does not mark the order as
    // changed.
    connect(e_fixbez, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Needs this->, because the constructor parameter of the same name hides the member and is
        // not captured.
        this->daten.Gruppe(this->nr).e_fixbez = text;
        this->daten.ACHanged = true;
        emit Bearbeitet(Feldschluessel(e_fixbez));
    });
    connect(FModell, &TTextmodell::Bearbeitet, this, [this] {
        this->daten.ACHanged = true;
        emit Bearbeitet();
    });
    // The grid only stores the refusal here and shows it once the cell editor closes.
    connect(FModell, &TTextmodell::Abgelehnt, G_Fixl, &TEingaberaster::Ablehnen);
    connect(btn_flneu, &QToolButton::clicked, this, &TFixlgruppenansicht::btn_flneuClick);
    connect(btn_fldel, &QToolButton::clicked, this, &TFixlgruppenansicht::btn_fldelClick);
    connect(Btn_FLEinfuegen, &QToolButton::clicked, this,
            &TFixlgruppenansicht::Btn_FLEinfuegenClick);
    connect(Btn_FLImport, &QToolButton::clicked, this, &TFixlgruppenansicht::Btn_FLImportClick);
    connect(G_Fixl, &QAbstractItemView::doubleClicked, this, &TFixlgruppenansicht::G_FixlDblClick);
    G_Fixl->TabTaste = [this](bool rueckwaerts) { return G_FixlKeyDown(rueckwaerts); };
    G_Fixl->Betreten = [this] {
        if (this->daten.Gruppe(this->nr).Grid.DatenZeilen() >= 1)
            G_Fixl->GeheZu(0, 0);
    };
    // The order is tidied first, then the groups are shown anew, and only then is the edit
    // reported, so receivers of Bearbeitet find the finished state.
    G_Fixl->Verlassen = [this] {
        this->daten.G_FixlExit(this->nr);
        emit Geaendert();
        emit Bearbeitet();
    };
    ZeigeDaten();
}

// Table row of the cursor, as the order's row methods expect it.
int TFixlgruppenansicht::Tabellenzeile() const {
    // Like any string grid the grid is always on a row, the first data row at first.
    return FModell->Tabellenzeile(std::max(G_Fixl->Zeile(), 0));
}

void TFixlgruppenansicht::ZeigeDaten() {
    const TFixlGruppe& g = daten.Gruppe(nr);
    // The column count may have changed with the order, so the model is rebuilt before the columns
    // are sized.
    FModell->NeuAufgebaut();
    const bool gehrung = g.Grid.ColCount() > FixlSpaltenOhneGehrung;
    FModell->Editierbar = !gehrung;
    G_Fixl->setSelectionBehavior(gehrung ? QAbstractItemView::SelectRows
                                         : QAbstractItemView::SelectItems);
    // With miter a row is edited in the finished-length dialog, not in the cells.
    G_Fixl->setColumnWidth(1, 60);
    G_Fixl->setColumnWidth(2, gehrung ? 100 : 60);
    SpaltenFuerTitel(*G_Fixl);
    G_Fixl->setFixedWidth(gehrung ? 302 : 200);
    setVisible(g.Sichtbar);
    G_Fixl->setVisible(g.Sichtbar);
    // Caption and buttons show with the group, the names once a second group shows: group 1's
    // with group 2.
    l_fix->setVisible(g.Sichtbar);
    e_fixbez->setVisible(daten.Gruppe(nr == 1 ? 2 : nr).Sichtbar);
    p_enterFL->setVisible(g.Sichtbar);
    // Setting an equal text would still throw the cursor to the end while the user types in the
    // middle of the name.
    if (e_fixbez->text() != g.e_fixbez)
        e_fixbez->setText(g.e_fixbez);
}

// Handles Tab only where it crosses from one row to another or leaves the grid; false leaves the
// step to the grid's own cell navigation.
bool TFixlgruppenansicht::G_FixlKeyDown(bool rueckwaerts) {
    TTextTabelle& grid = daten.Gruppe(nr).Grid;
    const int zeile = G_Fixl->Zeile();
    const int spalte = G_Fixl->Spalte();
    if (zeile < 0)
        return false;
    if (rueckwaerts) {
        // In the very first cell there is no row to go back to.
        if (spalte != 0 || zeile == 0)
            return false;
        G_Fixl->GeheZu(zeile - 1, grid.ColCount() - 1);
        return true;
    }
    if (spalte != grid.ColCount() - 1)
        return false;
    const int t = FModell->Tabellenzeile(zeile);
    // The row is appended before the cursor moves, because GeheZu ignores rows the model does not
    // have. With one fixed row and a RowCount of 4, view row 2 is table row 3, the last one; after
    // appending, the cursor can go to view row 3.
    if (t == grid.RowCount() - 1) {
        grid.AppendRow();
        FModell->NeuAufgebaut();
    }
    // Only the first three columns count as content, and the test applies to whichever row the
    // cursor is in. Without a TabZiel, Tab goes on to the next row even from an empty one.
    if (grid.Cell(0, t).isEmpty() && grid.Cell(1, t).isEmpty() && grid.Cell(2, t).isEmpty() &&
        TabZiel) {
        TabZiel->setFocus(Qt::TabFocusReason);
        return true;
    }
    G_Fixl->GeheZu(zeile + 1, 0);
    return true;
}

void TFixlgruppenansicht::btn_flneuClick() {
    daten.ACHanged = true;
    G_Fixl->setFocus();
    const int t = daten.FixlEintragHinzufuegen(nr, Tabellenzeile());
    FModell->NeuAufgebaut();
    // Back from table row to view row: with one fixed row, table row 3 is view row 2.
    G_Fixl->GeheZu(t - daten.Gruppe(nr).Grid.FixedRows(), 0);
    emit Bearbeitet();
    // Takes its row from the cursor, so it must follow GeheZu; without miter it returns at once.
    // The new row has already been reported as an edit, so it stays when the dialog is cancelled.
    G_FixlDblClick();
}

void TFixlgruppenansicht::btn_fldelClick() {
    G_Fixl->setFocus();
    const int t = daten.FixlEintragEntfernen(nr, Tabellenzeile());
    // The grid is not rebuilt here but by the receiver of Geaendert. That has to happen before
    // GeheZu, which checks the row against the model's current count.
    emit Geaendert();
    G_Fixl->GeheZu(t - daten.Gruppe(nr).Grid.FixedRows(), 0);
    emit Bearbeitet();
}

void TFixlgruppenansicht::Btn_FLEinfuegenClick() {
    const std::optional<QString> text = Zwischenablagetext();
    std::optional<EEinfuegen> art = EEinfuegen::Ersetzen;
    // Without text there is nothing to ask about; PasteFixl is still called and its messages are
    // shown.
    if (text && !FixlTabelleLeer(daten.Gruppe(nr).Grid))
        art = FrageEinfuegen(this);
    if (!art)
        return;
    const QStringList meldungen =
        PasteFixl(daten, nr, text, *art == EEinfuegen::Anhaengen);
    Meldungen(this, meldungen);
    emit Geaendert();
    emit Bearbeitet();
}

// Reads the file, shows the preview and asks about existing rows before the group is written, so
// each early return leaves the order as it was.
void TFixlgruppenansicht::Btn_FLImportClick() {
    const QString datei =
        OeffneDatei(this, {Uebersetzt("Fixlängen importieren"),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                           Uebersetzt("Stücklisten (*.csv *.xlsx)"), QString()});
    if (datei.isEmpty())
        return;
    TStueckliste liste;
    TStuecklistenoptionen optionen;
    // Follows the table's present form: true only when the group has the miter columns.
    optionen.Winkel = daten.Gruppe(nr).Grid.ColCount() > FixlSpaltenOhneGehrung;
    if (!FuehreAktionAus(this, [&] { liste = LeseStuecklistendatei(datei, optionen); }))
        return;
    TStuecklistenvorschau vorschau(liste, QFileInfo(datei).fileName(), daten.Zahlen, this);
    if (vorschau.exec() != QDialog::Accepted)
        return;
    std::optional<EEinfuegen> art = EEinfuegen::Ersetzen;
    if (!FixlTabelleLeer(daten.Gruppe(nr).Grid))
        art = FrageEinfuegen(this, EHerkunft::Datei);
    if (!art)
        return;
    FixlaengenUebernehmen(daten, nr, liste.Zeilen, *art == EEinfuegen::Anhaengen);
    emit Geaendert();
    emit Bearbeitet();
}

void TFixlgruppenansicht::G_FixlDblClick() {
    const int t = Tabellenzeile();
    const TTextTabelle& grid = daten.Gruppe(nr).Grid;
    // Without miter the double click belongs to the grid's cell editor. Table row 0 is no data
    // row, and without a dialog set by the owner nothing opens.
    if (grid.ColCount() <= FixlSpaltenOhneGehrung || grid.DatenZeilen() < 1 || t < 1 || !FixlDialog)
        return;
    const std::optional<TFixlDialogwerte> werte = FixlDialog(daten.FixlZeile(nr, t), daten, this);
    if (!werte)
        return;
    daten.SetzeFixlZeile(nr, t, *werte);
    FModell->NeuAufgebaut();
    // The rebuild does not keep the cursor, so it is put back on the edited row.
    G_Fixl->GeheZu(t - grid.FixedRows(), 0);
    emit Bearbeitet();
}

} // namespace kavozr
