/*
 * Turns a bar's instruction string into a grid and shows it in a fixed-size dark dialog. The
 * constructor parses the string into FRaster, builds FModell from it and gives the model to a
 * read-only table view, whose row and column sizes come from the same raster.
 * ShowCuttingInstructions runs the dialog modally and returns once it is closed.
 */
#include "results/ui/Schnittanweisung_DetForm.h"

#include "widgets/Knopffarben.h"
#include "widgets/Uebersetzt.h"
#include "results/Rastermodell.h"
#include "results/Schnittanweisung.h"

#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

namespace kavozr {

namespace {

const QColor Dunkel(62, 62, 62);
const QColor Hell(254, 254, 254);
const QColor Blau(134, 170, 208);

} // namespace

// FRaster is declared before FModell in the class, so it is filled before the model is built from
// it. A feed length that cannot be read throws here, before a child widget exists.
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
    // The view does not take ownership; FModell keeps the model. Set before the column widths
    // below, which have no effect while the header has no columns.
    G->setModel(FModell.get());
    G->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G->verticalHeader()->hide();
    G->verticalHeader()->setMinimumSectionSize(0);
    G->verticalHeader()->setDefaultSectionSize(FRaster.Zeilenhoehe);
    G->horizontalHeader()->setFixedHeight(FRaster.Kopfzeilenhoehe + 2);
    for (int s = 0; s < FRaster.Spalten(); ++s)
        G->setColumnWidth(s, FRaster.Spaltenbreite(s));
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

// Defined here because the header only forward-declares TRastermodell, and the unique_ptr needs
// the complete type to delete it.
Tschnittanweisung_DetForm::~Tschnittanweisung_DetForm() = default;

void ShowCuttingInstructions(const std::string& anweisungen, QWidget* parent) {
    Tschnittanweisung_DetForm form(anweisungen, parent);
    form.exec();
}

} // namespace kavozr
