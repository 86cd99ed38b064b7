#include "widgets/PassendeKopfzeile.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace kavozr {

QFont PassendeKopfschrift(QFont schrift, const QStringList& zeilen, int breite) {
    constexpr qreal Kleinste = 6.0;
    const auto passt = [&] {
        const QFontMetrics masse(schrift);
        return std::all_of(zeilen.cbegin(), zeilen.cend(), [&](const QString& zeile) {
            return masse.horizontalAdvance(zeile) <= breite;
        });
    };
    while (schrift.pointSizeF() > Kleinste && !passt())
        schrift.setPointSizeF(std::max(Kleinste, schrift.pointSizeF() - 0.5));
    return schrift;
}

TPassendeKopfzeile::TPassendeKopfzeile(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QFont TPassendeKopfzeile::Schrift(int spalte) const {
    const int rand = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QString titel =
        model() ? model()->headerData(spalte, orientation()).toString() : QString();
    return PassendeKopfschrift(font(), titel.split(u'\n'), sectionSize(spalte) - 2 * rand);
}

void TPassendeKopfzeile::paintSection(QPainter* painter, const QRect& rect, int spalte) const {
    painter->save();
    painter->setFont(Schrift(spalte));
    QHeaderView::paintSection(painter, rect, spalte);
    painter->restore();
}

void TPassendeKopfzeile::initStyleOptionForIndex(QStyleOptionHeader* option, int spalte) const {
    QHeaderView::initStyleOptionForIndex(option, spalte);
    // The style measures the title for eliding with these metrics.
    option->fontMetrics = QFontMetrics(Schrift(spalte));
}

} // namespace kavozr
