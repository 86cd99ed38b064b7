/*
 * Turns a TZeichnung, made of a body outline, lines, dimensions and angle marks, into a picture.
 * Callers fill the drawing, may map it with transformiere, and then call bild, which centres it by
 * the extent from grenzen and paints it through zeichne. Measuring and painting share the
 * textrechteck functions and the beschriftung font, so the space reserved for a text is the space
 * it is painted in. Text positions are derived from the mapped points, so turning or mirroring a
 * drawing leaves its lettering readable.
 */
#include "bilder/Zeichnung.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace kavozr::bilder {

namespace {

const QColor Material(0xd6, 0xde, 0xe8);
const QColor Umriss(0x1c, 0x23, 0x2b);
const QColor VerdeckteKante(0x55, 0x60, 0x6b);
const QColor Masslinie(0x1f, 0x5f, 0xc4);
const QColor Ueberschrift(0x6b, 0x75, 0x80);

constexpr double Umrissbreite = 1.8;
constexpr double Pfeillaenge = 7;
// Half the width of the head: pfeil sets it off to both sides, giving 5.2 in all.
constexpr double Pfeilbreite = 2.6;
constexpr double Hilfslinienabstand = 2;    // gap between object and extension line
constexpr double Hilfslinienueberstand = 4; // extension line beyond the dimension line
constexpr double KleinesMassUeberstand = 11;
constexpr double Textrand = 2;

QFont beschriftung() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

QFont ueberschrift() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    return f;
}

// A zero vector comes back unchanged, which avoids dividing by zero; an arrowhead along it shrinks
// to a point.
QPointF einheit(QPointF v) {
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : v;
}

double skalar(QPointF a, QPointF b) {
    return a.x() * b.x() + a.y() * b.y();
}

// Rectangle of a text centred on a point.
QRectF textUm(QPointF mitte, const QString& text) {
    const QSizeF s = QFontMetricsF(beschriftung()).tightBoundingRect(text).size() +
                     QSizeF(2 * Textrand, 2 * Textrand);
    return {mitte - QPointF(s.width() / 2, s.height() / 2), s};
}

// Half the extent of a rectangle along a unit direction.
double halbeAusdehnung(QSizeF s, QPointF richtung) {
    // For a text of 20 by 12 this gives 10 along x, 6 along y and 0.6 * 10 + 0.8 * 6 = 10.8 along
    // (0.6, 0.8). Adding it to a gap keeps that gap whatever the direction.
    return std::abs(richtung.x()) * s.width() / 2 + std::abs(richtung.y()) * s.height() / 2;
}

QRectF textrechteck(const TMass& m) {
    if (!m.klein)
        return textUm((m.m1 + m.m2) / 2, m.text);
    const QPointF u = einheit(m.m2 - m.m1);
    const QSizeF s = textUm({}, m.text).size();
    // The text begins 1 beyond the end of the overshooting line: for a wall from x = 0 to 7 its
    // rectangle starts at 7 + 11 + 1 = 19.
    return textUm(m.m2 + u * (KleinesMassUeberstand + 1 + halbeAusdehnung(s, u)), m.text);
}

// The text sits beside the perpendicular, on the side away from the cut.
QRectF textrechteck(const TWinkelmass& w) {
    QPointF n(-w.bezug.y(), w.bezug.x());
    // A positive product means n points to the side of the cut, so it is flipped.
    if (skalar(n, w.schnitt) > 0)
        n = -n;
    const QSizeF s = textUm({}, w.text).size();
    return textUm(w.scheitel + w.bezug * (0.8 * w.radius) + n * (4 + halbeAusdehnung(s, n)),
                  w.text);
}

// Qt's angle (degrees, counter-clockwise on screen) of a direction.
double qtWinkel(QPointF v) {
    // The minus turns the picture's downward y around: straight up, (0, -1), gives 90. aufKreis
    // reverses this.
    return std::atan2(-v.y(), v.x()) * 180.0 / std::numbers::pi;
}

QPointF aufKreis(QPointF mitte, double radius, double grad) {
    const double r = grad * std::numbers::pi / 180.0;
    return mitte + QPointF(std::cos(r), -std::sin(r)) * radius;
}

// Filled arrowhead with its tip at spitze, pointing along richtung.
void pfeil(QPainter& p, QPointF spitze, QPointF richtung, double laenge = Pfeillaenge) {
    const QPointF u = einheit(richtung);
    const QPointF n(-u.y(), u.x());
    const QPointF basis = spitze - u * laenge;
    p.drawPolygon(QPolygonF{spitze, basis + n * Pfeilbreite, basis - n * Pfeilbreite});
}

void text(QPainter& p, const QRectF& r, const QString& t) {
    // The white ground interrupts the line beneath the text, so the text has to be drawn after the
    // line.
    p.fillRect(r, Qt::white);
    p.drawText(r, Qt::AlignCenter, t);
}

void zeichneMass(QPainter& p, const TMass& m) {
    const QPointF u = einheit(m.m2 - m.m1);
    for (const auto& [objekt, linie] : {std::pair{m.p1, m.m1}, std::pair{m.p2, m.m2}}) {
        const QPointF d = linie - objekt;
        // Skips the extension line where the dimension sits on the object, as for wall
        // thicknesses. Otherwise an object at x = 0 with its dimension line at -18 gets a line
        // from -2 to -22.
        if (std::hypot(d.x(), d.y()) < Hilfslinienabstand)
            continue;
        const QPointF r = einheit(d);
        p.drawLine(objekt + r * Hilfslinienabstand, linie + r * Hilfslinienueberstand);
    }
    if (m.klein) {
        // There is little room between the faces, so the heads stand outside and point inwards at
        // them, with the line running on behind.
        p.drawLine(m.m1 - u * KleinesMassUeberstand, m.m2 + u * KleinesMassUeberstand);
        pfeil(p, m.m1, u, 5);
        pfeil(p, m.m2, -u, 5);
    } else {
        p.drawLine(m.m1, m.m2);
        pfeil(p, m.m1, -u);
        pfeil(p, m.m2, u);
    }
    text(p, textrechteck(m), m.text);
}

void zeichneWinkel(QPainter& p, const TWinkelmass& w) {
    const double von = qtWinkel(w.bezug);
    double bogen = qtWinkel(w.schnitt) - von;
    // Brings the sweep into -180 to 180 so that the arc takes the short way round: from 180 to
    // -150 the difference is -330, which becomes 30.
    bogen = std::remainder(bogen, 360.0);
    const QRectF kreis(w.scheitel - QPointF(w.radius, w.radius), QSizeF(2, 2) * w.radius);
    // Starting on the arc's first point keeps arcTo from adding a joining line.
    QPainterPath pfad(aufKreis(w.scheitel, w.radius, von));
    pfad.arcTo(kreis, von, bogen);
    // With a brush set, drawPath would fill the area under the arc; the arrowheads need the brush
    // back.
    p.setBrush(Qt::NoBrush);
    p.drawPath(pfad);
    p.setBrush(Masslinie);
    // Tangents at both ends, pointing out of the arc.
    const double s = bogen > 0 ? 1 : -1;
    // Direction of increasing angle on the circle; at 90, the top, it points left.
    const auto tangente = [](double grad) {
        const double r = grad * std::numbers::pi / 180.0;
        return QPointF(-std::sin(r), -std::cos(r));
    };
    pfeil(p, aufKreis(w.scheitel, w.radius, von + bogen), tangente(von + bogen) * s, 5);
    pfeil(p, aufKreis(w.scheitel, w.radius, von), tangente(von) * -s, 5);
    text(p, textrechteck(w), w.text);
}

QPen stift(const QColor& farbe, double breite, Qt::PenStyle art = Qt::SolidLine) {
    QPen pen(farbe, breite, art, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths count in pen widths, which equal pixels for the width 1 used with these styles.
    if (art == Qt::DashLine)
        pen.setDashPattern({4, 3});
    else if (art == Qt::DashDotLine)
        pen.setDashPattern({12, 3, 2, 3});
    return pen;
}

} // namespace

void TZeichnung::transformiere(const QTransform& t) {
    koerper = t.map(koerper);
    for (TLinie& l : linien)
        l.linie = t.map(l.linie);
    for (TMass& m : masse)
        for (QPointF* q : {&m.p1, &m.p2, &m.m1, &m.m2})
            *q = t.map(*q);
    // Subtracting the mapped origin removes any shift, and einheit removes any scale. The radius
    // stays as it was.
    const auto richtung = [&t](QPointF v) { return einheit(t.map(v) - t.map(QPointF())); };
    for (TWinkelmass& w : winkel) {
        w.scheitel = t.map(w.scheitel);
        w.bezug = richtung(w.bezug);
        w.schnitt = richtung(w.schnitt);
    }
}

QRectF TZeichnung::grenzen() const {
    QRectF r = koerper.boundingRect();
    // The other kinds are clipped to the body when painted, so they can't extend the drawing.
    for (const TLinie& l : linien)
        if (l.art == TLinie::Art::Bezug)
            r |= QRectF(l.linie.p1(), l.linie.p2()).normalized();
    for (const TMass& m : masse) {
        const QPointF u = einheit(m.m2 - m.m1);
        const double ueber = m.klein ? KleinesMassUeberstand : 0;
        // The second point may lie left of or above the first, which gives negative sizes until
        // normalized.
        r |= QRectF(m.m1 - u * ueber, m.m2 + u * ueber).normalized();
        r |= textrechteck(m);
    }
    for (const TWinkelmass& w : winkel) {
        r |= QRectF(w.scheitel - QPointF(w.radius, w.radius), QSizeF(2, 2) * w.radius);
        r |= textrechteck(w);
    }
    return r;
}

QImage TZeichnung::bild(QSize groesse, const QString& titel) const {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!titel.isEmpty()) {
        p.setFont(ueberschrift());
        p.setPen(Ueberschrift);
        p.drawText(QRectF(6, 4, groesse.width() - 12, 16), Qt::AlignLeft | Qt::AlignTop, titel);
    }
    // Nothing is scaled, so a drawing larger than the picture is cut off. Rounding keeps whole
    // coordinates on whole pixels. The title is drawn before the shift and stays in its corner.
    const QPointF versatz = QRectF(QPointF(), QSizeF(groesse)).center() - grenzen().center();
    p.translate(std::round(versatz.x()), std::round(versatz.y()));
    zeichne(p);
    return bild;
}

void TZeichnung::zeichne(QPainter& p) const {
    p.fillPath(koerper, Material);
    p.save();
    // Lines may run past the piece, as the profile edges of the schemas do; the clip ends them at
    // slanted cuts.
    p.setClipPath(koerper);
    for (const TLinie& l : linien) {
        if (l.art == TLinie::Art::Kante)
            p.setPen(stift(Umriss, 1));
        else if (l.art == TLinie::Art::Verdeckt)
            p.setPen(stift(VerdeckteKante, 1, Qt::DashLine));
        else if (l.art == TLinie::Art::Mittellinie)
            p.setPen(stift(VerdeckteKante, 1, Qt::DashDotLine));
        else
            continue;
        p.drawLine(l.linie);
    }
    // The clip has to go before the outline is stroked, or the outer half of the stroke would be
    // lost, along with the dimensions outside the body.
    p.restore();
    p.strokePath(koerper, stift(Umriss, Umrissbreite));

    p.setPen(stift(Masslinie, 1, Qt::DashLine));
    for (const TLinie& l : linien)
        if (l.art == TLinie::Art::Bezug)
            p.drawLine(l.linie);
    // zeichneMass and zeichneWinkel rely on this pen, brush and font being set.
    p.setPen(stift(Masslinie, 1));
    p.setBrush(Masslinie);
    p.setFont(beschriftung());
    for (const TMass& m : masse)
        zeichneMass(p, m);
    for (const TWinkelmass& w : winkel)
        zeichneWinkel(p, w);
}

} // namespace kavozr::bilder
