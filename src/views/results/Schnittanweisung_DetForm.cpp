/*
 * Turns a bar's instruction string into a grid and shows it in a modal dialog, alone or together
 * with the bar's drawing. The version with a drawing first runs the plain constructor, then adds a
 * column to the grid, builds the model again and replaces the fixed positions with a layout. From
 * then on the grid's current row drives the step marked in the drawing.
 */
#include "views/results/Schnittanweisung_DetForm.h"

#include "widgets/Knopffarben.h"
#include "widgets/Uebersetzt.h"
#include "results/Rastermodell.h"
#include "results/Schnittanweisung.h"
#include "views/results/Stabbilder.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavozr {

namespace {

const QColor Dunkel(62, 62, 62);
const QColor Hell(254, 254, 254);
const QColor Blau(134, 170, 208);

// The grid's column naming the piece each step completes.
void SetzeTeile(TZellraster& raster, const TStabbild& bild, const TZahlenformat& zahlen) {
    raster.SetzeSpalten(3);
    raster.SetzeSpaltenbreite(2, 200);
    raster.SetzeZelle(2, 0, Uebersetzt("Fertigteil"));
    for (std::size_t i = 0; i < bild.schritte.size(); ++i) {
        const TSchrittbild& schritt = bild.schritte[i];
        // This test has to come before the cast below, where a negative teil would become a huge
        // index. Steps that complete no piece get no text.
        if (!schritt.vollendet || schritt.teil < 0)
            continue;
        const TTeilbild& teil = bild.teile[static_cast<std::size_t>(schritt.teil)];
        // Row 0 holds the caption, so step 0 goes to row 1; bild.schritte must therefore run in
        // the same order as the instruction rows.
        raster.SetzeZelle(2, static_cast<int>(i) + 1,
                          QString::fromStdString(teil.id) + QStringLiteral("  ") +
                              zahlen.Kurz(InMillimeter(teil.nennlaenge)) + QStringLiteral(" mm"));
    }
}

QString Kopfzeile(const TStabbild& bild, int nr, const TZahlenformat& zahlen) {
    const QString abstand = QStringLiteral("     ");
    return Uebersetzt("Stab") + QLatin1Char(' ') + QString::number(nr) + abstand +
           Uebersetzt("Lagerlänge") + QLatin1Char(' ') +
           zahlen.Kurz(InMillimeter(bild.laenge)) + QStringLiteral(" mm") + abstand +
           Uebersetzt("Anzahl") + QLatin1Char(' ') + QString::number(bild.anzahl) + abstand +
           Uebersetzt("Rest") + QLatin1Char(' ') + zahlen.Kurz(InMillimeter(bild.rest)) +
           QStringLiteral(" mm");
}

} // namespace

Tschnittanweisung_DetForm::Tschnittanweisung_DetForm(const std::string& anweisungen,
                                                     const TStabbild& bild, int nr,
                                                     QWidget* parent)
    : Tschnittanweisung_DetForm(anweisungen, parent) {
    const TZahlenformat zahlen;
    SetzeTeile(FRaster, bild, zahlen);
    // The first model was built before the piece column existed, so a new one is made from the
    // widened grid.
    FModell = std::make_unique<TRastermodell>(FRaster, 1);
    // setModel gives the view a new selection model, so the currentChanged connection below has to
    // come after it.
    G->setModel(FModell.get());
    for (int s = 0; s < FRaster.Spalten(); ++s)
        G->setColumnWidth(s, FRaster.Spaltenbreite(s));

    Kopf = new QLabel(Kopfzeile(bild, nr, zahlen), this);
    Kopf->setObjectName(QStringLiteral("Kopf"));
    Zeichnung = new TStabbilder(40, this);
    Zeichnung->setObjectName(QStringLiteral("Zeichnung"));
    Zeichnung->Setze({bild}, {nr});
    // Only the chosen picture shows a highlighted step, so the single picture must be chosen.
    Zeichnung->Waehle(0);

    // Drawing and grid share the dialog's width and follow its size; the piece column takes
    // what the step columns leave.
    Zeichnung->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    G->horizontalHeader()->setStretchLastSection(true);
    // Pins the 121 x 22 pixels set by the plain constructor; the layout would otherwise use the
    // button's size hint.
    BtCancel->setFixedSize(BtCancel->size());
    constexpr int Rand = 16;
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(Rand, 10, Rand, Rand);
    spalte->setSpacing(8);
    spalte->addWidget(Kopf);
    spalte->addWidget(Zeichnung);
    spalte->addWidget(G, 1);
    spalte->addWidget(BtCancel, 0, Qt::AlignRight);
    // Lifts the fixed size of 381 x 513 set by the plain constructor, which would otherwise clamp
    // the resize below.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Top margin, the four widgets, three gaps of 8 between them and the bottom margin; 433 is the
    // grid's height from the plain constructor.
    resize(820, 10 + Kopf->sizeHint().height() + Zeichnung->sizeHint().height() + 433 +
                    BtCancel->height() + 3 * 8 + Rand);

    // The operator steps through the list; the drawing shows where the saw is.
    connect(G->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& aktuell) {
                // An invalid index becomes -1, which means no step. Schritt is a plain field, so
                // the repaint has to be requested separately.
                Zeichnung->Schritt = aktuell.isValid() ? aktuell.row() : -1;
                Zeichnung->update();
            });
    G->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Comes after the connection so that the first step is already marked when the dialog opens.
    G->setCurrentIndex(FModell->index(0, 0));
}

// FRaster is declared before FModell and so is ready when the model is built from it. A bad feed
// throws here, before any child widget exists.
Tschnittanweisung_DetForm::Tschnittanweisung_DetForm(const std::string& anweisungen,
                                                     QWidget* parent)
    : QDialog(parent), FRaster(Schnittanweisungen(anweisungen)),
      FModell(std::make_unique<TRastermodell>(FRaster, 1)) {
    setObjectName(QStringLiteral("schnittanweisung_DetForm"));
    setWindowTitle(Uebersetzt("Schnittanweisungen"));
    setFixedSize(381, 513);
    setAutoFillBackground(true);
    QPalette dunkel = palette();
    dunkel.setColor(QPalette::Window, Dunkel);
    dunkel.setColor(QPalette::WindowText, Hell);
    setPalette(dunkel);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    G = new QTableView(this);
    G->setObjectName(QStringLiteral("G"));
    G->setGeometry(40, 16, 305, 433);
    G->setModel(FModell.get());
    G->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G->verticalHeader()->hide();
    G->verticalHeader()->setMinimumSectionSize(0);
    G->verticalHeader()->setDefaultSectionSize(FRaster.Zeilenhoehe);
    G->horizontalHeader()->setFixedHeight(FRaster.Kopfzeilenhoehe + 2);
    for (int s = 0; s < FRaster.Spalten(); ++s)
        G->setColumnWidth(s, FRaster.Spaltenbreite(s));
    // The grid gets black on white of its own, independent of the surrounding palette.
    QPalette raster = G->palette();
    raster.setColor(QPalette::Text, Qt::black);
    raster.setColor(QPalette::Base, Qt::white);
    G->setPalette(raster);

    BtCancel = new QToolButton(this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setText(Uebersetzt("Zurück"));
    BtCancel->setGeometry(232, 466, 121, 22);
    SetzeKnopffarben(this, {Dunkel, Hell, Blau});
    connect(BtCancel, &QToolButton::clicked, this, &QDialog::accept);
}

// Defined here, where TRastermodell is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
Tschnittanweisung_DetForm::~Tschnittanweisung_DetForm() = default;

// Blocks until the dialog is closed; an EMeldung from the constructor passes to the caller before
// anything is shown.
void ShowCuttingInstructions(const std::string& anweisungen, QWidget* parent) {
    Tschnittanweisung_DetForm form(anweisungen, parent);
    form.exec();
}

void ShowCuttingInstructions(const std::string& anweisungen, const TStabbild& bild, int nr,
                             QWidget* parent) {
    Tschnittanweisung_DetForm form(anweisungen, bild, nr, parent);
    form.exec();
}

} // namespace kavozr
