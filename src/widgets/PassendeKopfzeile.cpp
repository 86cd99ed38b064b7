/*
 * Fits header titles to their columns from two sides. SpaltenFuerTitel widens the columns of a
 * view once, while TPassendeKopfzeile picks a smaller font at each painting, by the section's
 * width at that moment. Both split the title at its line breaks and allow for the style's header
 * margin on either side, so a column just widened needs no smaller font.
 */
#include "widgets/PassendeKopfzeile.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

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
    // Steps down by half a point and stops exactly at the limit: 6.3 pt becomes 6, not 5.8. A font
    // sized in pixels reports -1 points and is returned unchanged.
    while (schrift.pointSizeF() > Kleinste && !passt())
        schrift.setPointSizeF(std::max(Kleinste, schrift.pointSizeF() - 0.5));
    return schrift;
}

int Titelbreite(const QHeaderView& kopf, const QStringList& zeilen) {
    const QFontMetrics masse(kopf.font());
    int breite = 0;
    for (const QString& zeile : zeilen)
        breite = std::max(breite, masse.horizontalAdvance(zeile));
    return breite + 2 * kopf.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &kopf);
}

void SpaltenFuerTitel(QTableView& view) {
    const QHeaderView& kopf = *view.horizontalHeader();
    const QAbstractItemModel* modell = view.model();
    // Without a model the loop does not run. Columns already wider than their title keep their
    // width.
    for (int s = 0; modell && s < modell->columnCount(); ++s) {
        const QString titel = modell->headerData(s, Qt::Horizontal).toString();
        view.setColumnWidth(s,
                            std::max(view.columnWidth(s), Titelbreite(kopf, titel.split(u'\n'))));
    }
}

TPassendeKopfzeile::TPassendeKopfzeile(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

// Uses the same margins as Titelbreite; without a model the title is empty and the header's own
// font comes back.
QFont TPassendeKopfzeile::Schrift(int spalte) const {
    const int rand = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QString titel =
        model() ? model()->headerData(spalte, orientation()).toString() : QString();
    return PassendeKopfschrift(font(), titel.split(u'\n'), sectionSize(spalte) - 2 * rand);
}

// The painter is shared by the sections, so the smaller font must not stay set for the next one.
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
