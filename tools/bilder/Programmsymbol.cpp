#include "bilder/Programmsymbol.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <cmath>
#include <numbers>

namespace kavozr::bilder {

namespace {

// Drawn on a grid of 64 units, scaled to the picture.
constexpr double Raster = 64.0;
constexpr QPointF Nabe(32.0, 26.0);
constexpr int Zaehne = 36;
constexpr double Aussenradius = 22.0;
constexpr double Fussradius = 18.5;

const QColor Umriss(0x3b, 0x46, 0x52);
const QColor Stahlblau(0x4a, 0x78, 0xb0);
const QColor Stahlkante(0x1f, 0x3d, 0x63);

// Each tooth rises steeply at its front and falls back along its back, as on a rip blade.
QPolygonF saegeblatt() {
    QPolygonF blatt;
    const double schritt = 2.0 * std::numbers::pi / Zaehne;
    for (int i = 0; i < Zaehne; ++i) {
        const double w = i * schritt;
        blatt << Nabe + QPointF(std::cos(w), std::sin(w)) * Fussradius
              << Nabe + QPointF(std::cos(w + 0.15 * schritt), std::sin(w + 0.15 * schritt)) *
                            Aussenradius;
    }
    return blatt;
}

void stab(QPainter& p, const QRectF& rahmen) {
    p.setPen(QPen(Stahlkante, 1.5));
    p.setBrush(Stahlblau);
    p.drawRoundedRect(rahmen, 2.0, 2.0);
    // The light stripe reads as the bar's upper face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7f, 0xa6, 0xd6));
    p.drawRect(QRectF(rahmen.left() + 1.0, rahmen.top() + 2.0, rahmen.width() - 2.0, 3.0));
}

} // namespace

QImage ZeichneProgrammsymbol() {
    QImage bild(Symbolgroesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(bild.width() / Raster, bild.height() / Raster);

    p.setPen(QPen(Umriss, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xc9, 0xd1, 0xd9));
    p.drawPolygon(saegeblatt());
    p.setBrush(QColor(0xe3, 0xe8, 0xee));
    p.drawEllipse(Nabe, 12.0, 12.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Umriss);
    p.drawEllipse(Nabe, 3.5, 3.5);

    // The bar lies in two pieces on either side of the cut.
    stab(p, QRectF(2.0, 40.0, 28.5, 14.0));
    stab(p, QRectF(33.5, 40.0, 28.5, 14.0));
    return bild;
}

} // namespace kavozr::bilder
