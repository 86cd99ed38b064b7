/*
 * Makes the small icon buttons and paints their symbols in code, so no image files are needed.
 * Symbolknopf sets up the button and has Bild draw the picture for the requested symbol.
 */
#include "views/order/Symbolknopf.h"

#include <QPainter>
#include <QPixmap>

namespace kavozr {

namespace {

QIcon Bild(TSymbol symbol) {
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5));
    switch (symbol) {
    // The plus is the minus with an upright stroke added, so this case draws only that stroke and
    // runs on into the next.
    case TSymbol::Hinzufuegen:
        p.drawLine(10, 3, 10, 17);
        [[fallthrough]];
    case TSymbol::Entfernen:
        p.drawLine(3, 10, 17, 10);
        break;
    case TSymbol::Einfuegen:
        // a clipboard
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 4, 12, 14));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(7, 2, 6, 4));
        p.drawLine(7, 10, 13, 10);
        p.drawLine(7, 14, 13, 14);
        break;
    case TSymbol::Importieren:
        // a sheet with an arrow into it
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 2, 10, 16));
        // The shaft and both strokes of the head meet at (13, 10), inside the sheet that spans x
        // from 8 to 18.
        p.drawLine(QPointF(2, 10), QPointF(13, 10));
        p.drawLine(QPointF(9, 6.5), QPointF(13, 10));
        p.drawLine(QPointF(9, 13.5), QPointF(13, 10));
        break;
    case TSymbol::Lager:
        // bars stacked in a rack
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::lightGray);
        // Bars 3 high at a distance of 5 leave gaps of 2 between them.
        for (int y : {4, 9, 14})
            p.drawRect(QRectF(2, y, 16, 3));
        break;
    }
    return QIcon(bild);
}

} // namespace

// The text is not painted, since only the icon shows, and reaches the user as tool tip. The parent
// owns the button.
QToolButton* Symbolknopf(const QString& text, const QString& name, TSymbol symbol,
                         QWidget* parent) {
    auto* knopf = new QToolButton(parent);
    knopf->setObjectName(name);
    knopf->setText(text);
    knopf->setToolTip(text);
    knopf->setIcon(Bild(symbol));
    knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    knopf->setFixedSize(26, 26);
    knopf->setFocusPolicy(Qt::NoFocus);
    return knopf;
}

} // namespace kavozr
