#include "views/results/Rasteransicht.h"

#include "widgets/PassendeKopfzeile.h"
#include "widgets/Verlaufsaktionen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace kavozr {

QColor Farbe(const TZellfarbe& farbe, const QPalette& palette) {
    switch (farbe.art) {
    case TZellfarbe::Art::Hervorhebung:
        return palette.color(QPalette::Highlight);
    case TZellfarbe::Art::Schaltflaeche:
        return palette.color(QPalette::Button);
    case TZellfarbe::Art::Fenster:
        return palette.color(QPalette::Base);
    case TZellfarbe::Art::Fest:
        break;
    }
    return QColor(farbe.rot, farbe.gruen, farbe.blau);
}

namespace {

constexpr int Rand = 2;

int Rasterzeile(const TRasteransicht& ansicht, int zeile) {
    return ansicht.Modell() ? ansicht.Modell()->Rasterzeile(zeile) : zeile;
}

// Paints the cells of both views of a grid; the editor hands every keystroke to the model.
class TZellmaler : public QStyledItemDelegate {
public:
    explicit TZellmaler(TRasteransicht& ansicht)
        : QStyledItemDelegate(&ansicht), ansicht(ansicht) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool ausgewaehlt = option.state & QStyle::State_Selected;
        const int zeile = Rasterzeile(ansicht, index.row());
        painter->save();
        if (ansicht.Zellfarbe)
            painter->fillRect(
                option.rect,
                Farbe(ansicht.Zellfarbe(index.column(), zeile, ausgewaehlt), option.palette));
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(Rand, 0, -1, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data().toString());
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect fokus;
            fokus.QStyleOption::operator=(option);
            fokus.rect = option.rect.adjusted(1, 1, -1, -1);
            ansicht.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, painter, &ansicht);
        }
    }

    // In expert mode the editor opens with the first click, so the second of a double
    // click lands in it; it still means the grid's double click (the cutting instructions).
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MouseButtonDblClick) {
            emit ansicht.doubleClicked(ansicht.currentIndex());
            return true;
        }
        return QStyledItemDelegate::eventFilter(objekt, ereignis);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            zeile->setFrame(false);
            // The cells hold counts. Nothing else may be typed: the machine file carries the
            // cells as they stand, and a ";" would shift the saw's columns; four digits keep
            // every layout and product of counts small.
            static const QRegularExpression Anzahl(QStringLiteral("[0-9]{0,4}"));
            zeile->setValidator(new QRegularExpressionValidator(Anzahl, zeile));
            // Every keystroke is in the plan already; undo is the page's.
            LasseVerlaufstastenDurch(zeile);
            auto* self = const_cast<TZellmaler*>(this);
            connect(zeile, &QLineEdit::textEdited, self,
                    [self, zeile] { emit self->commitData(zeile); });
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The model's text is what was typed; setting it again would move the cursor.
        auto* zeile = qobject_cast<QLineEdit*>(editor);
        if (zeile && zeile->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

private:
    TRasteransicht& ansicht;
};

// A header row painted in the cell colours of row 0, its text centred, in up to two lines.
class TKopfzeile : public QHeaderView {
public:
    explicit TKopfzeile(TRasteransicht& ansicht, QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent), ansicht(ansicht) {
        setSectionResizeMode(QHeaderView::Fixed);
        setHighlightSections(false);
        setMinimumSectionSize(0);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int spalte) const override {
        if (!rect.isValid())
            return;
        painter->save();
        const QColor hintergrund = ansicht.Zellfarbe
                                       ? Farbe(ansicht.Zellfarbe(spalte, 0, false), palette())
                                       : palette().color(QPalette::Button);
        painter->fillRect(rect, hintergrund);
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setPen(Qt::black);
        const QStringList zeilen = ansicht.Titelzeilen(spalte);
        const QRect text = rect.adjusted(1, 0, -1, 0);
        painter->setFont(PassendeKopfschrift(painter->font(), zeilen, text.width()));
        painter->drawText(text, Qt::AlignCenter | Qt::TextWordWrap, zeilen.join(QLatin1Char('\n')));
        painter->restore();
    }

private:
    TRasteransicht& ansicht;
};

void Einrichten(QTableView& view) {
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view.setShowGrid(true);
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(0);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace

TRasteransicht::TRasteransicht(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new TZellmaler(*this));
    setHorizontalHeader(new TKopfzeile(*this, this));
    Einrichten(*this);

    // The first column is a second view on the same model, laid over the first column.
    FesteSpalte = new QTableView(this);
    // A painter of its own: an editor's commits go to the view that opened it.
    FesteSpalte->setItemDelegate(new TZellmaler(*this));
    FesteSpalte->setHorizontalHeader(new TKopfzeile(*this, FesteSpalte));
    Einrichten(*FesteSpalte);
    FesteSpalte->setFocusPolicy(Qt::NoFocus);
    FesteSpalte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FesteSpalte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FesteSpalte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FesteSpalte->setFrameShape(QFrame::NoFrame);
    viewport()->stackUnder(FesteSpalte);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, FesteSpalte->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(FesteSpalte->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(FesteSpalte, &QTableView::doubleClicked, this, &QTableView::doubleClicked);
}

void TRasteransicht::SetzeModell(TRastermodell* modell) {
    FModell = modell;
    setModel(modell);
    FesteSpalte->setModel(modell);
    FesteSpalte->setSelectionModel(selectionModel());
    // Columns come and go with every rebuild; the fixed view shows only the first.
    const auto spalten = [this] {
        for (int s = 0; s < FModell->columnCount(); ++s)
            FesteSpalte->setColumnHidden(s, s != 0);
        PlatziereFesteSpalte();
    };
    connect(modell, &QAbstractItemModel::modelReset, this, spalten);
    spalten();
}

QStringList TRasteransicht::Titelzeilen(int spalte) const {
    QStringList zeilen = Kopfzeilen ? Kopfzeilen(spalte) : QStringList();
    if (zeilen.isEmpty() && model())
        zeilen << model()->headerData(spalte, Qt::Horizontal).toString();
    return zeilen;
}

void TRasteransicht::UebernimmMasse(const TZellraster& raster, const TRasteransicht& titel) {
    const QHeaderView& kopf = *titel.horizontalHeader();
    for (QTableView* view : {static_cast<QTableView*>(this), FesteSpalte}) {
        for (int s = 0; s < raster.Spalten(); ++s)
            view->setColumnWidth(
                s, std::max(raster.Spaltenbreite(s), Titelbreite(kopf, titel.Titelzeilen(s))));
        view->verticalHeader()->setDefaultSectionSize(raster.Zeilenhoehe);
        view->horizontalHeader()->setFixedHeight(raster.Kopfzeilenhoehe + 2);
    }
    PlatziereFesteSpalte();
}

void TRasteransicht::PlatziereFesteSpalte() {
    const int hoehe =
        viewport()->height() + (horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height());
    FesteSpalte->horizontalHeader()->setHidden(horizontalHeader()->isHidden());
    FesteSpalte->setGeometry(frameWidth(), frameWidth(), columnWidth(0), hoehe);
}

void TRasteransicht::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    PlatziereFesteSpalte();
}

void TRasteransicht::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The first column never scrolls; a cell right of it must not slide under it.
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
    if (index.column() > 0 && columnViewportPosition(index.column()) < columnWidth(0))
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() -
                                        (columnWidth(0) - columnViewportPosition(index.column())));
}

void TRasteransicht::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QTableView::keyPressEvent(event);
    if (enter && EnterGedrueckt)
        EnterGedrueckt();
}

void TRasteransicht::UebernimmEditor() {
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TRasteransicht::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // Enter in the cell editor commits the cell and ends editing with this hint.
    if (hint == QAbstractItemDelegate::SubmitModelCache && EnterGedrueckt)
        EnterGedrueckt();
}

} // namespace kavozr
