/*
 * Paints bar pictures as equally high rows, each with its number on the left. Setze and Waehle
 * change the state and request a repaint; paintEvent then derives one scale from the longest bar
 * and applies it to each row. The size hints grow with the number of pictures.
 */
#include "views/results/Stabbilder.h"

#include "widgets/Uebersetzt.h"
#include "zeichnung/Stabzeichnung.h"

#include <QPainter>

#include <algorithm>

namespace kavozr {

namespace {

constexpr int Rand = 6;

} // namespace

TStabbilder::TStabbilder(int hoehe, QWidget* parent) : QWidget(parent), hoehe(hoehe) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// Both lists must be equally long, since paintEvent looks up the number by the picture's index.
void TStabbilder::Setze(std::vector<TStabbild> neu, std::vector<int> neueNummern) {
    bilder = std::move(neu);
    nummern = std::move(neueNummern);
    // The choice is kept by index, not by content: index 3 survives with four pictures but is
    // dropped with three.
    if (gewaehlt >= static_cast<int>(bilder.size()))
        gewaehlt = -1;
    updateGeometry();
    update();
}

void TStabbilder::Waehle(int index) {
    gewaehlt = index >= 0 && index < static_cast<int>(bilder.size()) ? index : -1;
    update();
}

// With hoehe 40 and a font height of 15 this gives 40 + 2 * 17 + 6 = 80.
int TStabbilder::zeilenhoehe() const {
    // The bar, a band of text above and below it, and a gap.
    return hoehe + 2 * (fontMetrics().height() + 2) + Rand;
}

// Measured on a fixed four-digit sample, so the drawings start at the same x whatever the numbers
// are.
int TStabbilder::nummernbreite() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("Nr. 9999")) + Rand;
}

QRect TStabbilder::Zeile(int i) const {
    return QRect(0, i * zeilenhoehe(), width(), zeilenhoehe());
}

// An empty list still takes the height of one row.
QSize TStabbilder::sizeHint() const {
    return {600, std::max(1, static_cast<int>(bilder.size())) * zeilenhoehe()};
}

// All rows: in a scroll area the list scrolls instead of being cut off.
QSize TStabbilder::minimumSizeHint() const {
    return {200, sizeHint().height()};
}

void TStabbilder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Hundertstel laengster = 0;
    for (const TStabbild& bild : bilder)
        laengster = std::max(laengster, bild.laenge);
    const int links = nummernbreite();
    const double breite = width() - links - Rand;
    const double massstab = TStabzeichnung::Massstab(breite, laengster, font());
    for (int i = 0; i < static_cast<int>(bilder.size()); ++i) {
        const QRect zeile = Zeile(i);
        if (i == gewaehlt)
            p.fillRect(zeile, palette().color(QPalette::AlternateBase));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(Rand, zeile.top(), links - Rand, zeile.height() - Rand),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   Uebersetzt("Nr.") + QLatin1Char(' ') + QString::number(nummern[static_cast<std::size_t>(i)]));
        const QRectF ziel(links, zeile.top(), breite, zeile.height() - Rand);
        TStabzeichnung(bilder[static_cast<std::size_t>(i)], ziel, massstab, font(), zahlen)
            .Male(p, i == gewaehlt ? Schritt : -1);
    }
}

} // namespace kavozr
