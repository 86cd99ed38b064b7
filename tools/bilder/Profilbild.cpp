/*
 * Builds a schematic cross-section with lettered dimensions for a profile and renders it as a
 * picture. ZeichneProfil gets the drawing from querschnitt, which picks the builder; the builder
 * fills koerper with the outline and masse with the dimensions. A lying picture is the standing
 * one turned before rendering. Coordinates have y downwards, with the object's left and top sides
 * on 0, and amount to picture pixels because TZeichnung::bild shifts the drawing without scaling
 * it.
 */
#include "bilder/Profilbild.h"

#include "bilder/Zeichnung.h"

#include <QPolygonF>

#include <cmath>
#include <stdexcept>
#include <string>

namespace kavozr::bilder {

namespace {

constexpr double Abstand = 18; // dimension line off the object

// Height between the points p1 and p2, measured left of the object's left side x0.
TMass links(QPointF p1, QPointF p2, double x0, const char* text) {
    // The ends of the dimension line keep the heights of the measured points, so the extension
    // lines run level; with x0 = 0 the line stands at x = -18.
    return {p1, p2, {x0 - Abstand, p1.y()}, {x0 - Abstand, p2.y()}, QString::fromLatin1(text)};
}

// Width between the points p1 and p2, measured below the object's bottom y0.
TMass unten(QPointF p1, QPointF p2, double y0, const char* text) {
    return {p1, p2, {p1.x(), y0 + Abstand}, {p2.x(), y0 + Abstand}, QString::fromLatin1(text)};
}

// A wall thickness from the face p1 to the face p2; the text stands beyond p2.
TMass wand(QPointF p1, QPointF p2, const char* text) {
    // The dimension line lies on the measured points themselves, so zeichneMass draws no extension
    // lines. Swapping p1 and p2 would move the text to the other side of the wall.
    return {p1, p2, p1, p2, QString::fromLatin1(text), true};
}

void flaeche(TZeichnung& z, const QPolygonF& umriss) {
    z.koerper.addPolygon(umriss);
    // addPolygon doesn't close the subpath itself; left open, the outline's stroke could miss its
    // last edge.
    z.koerper.closeSubpath();
}

QPolygonF rechteck(double x, double y, double b, double h) {
    return QPolygonF(QRectF(x, y, b, h));
}

// Hexagon with flats left and right, width across flats s, centred on (m, m).
QPolygonF sechseck(double s, QPointF mitte) {
    const double h = s / std::sqrt(3.0); // half the width across corners
    QPolygonF p;
    // Corners run clockwise on screen from the top one. For s = 76, h is about 43.9, so the flats
    // reach from 21.9 above the centre to 21.9 below it.
    for (const QPointF& e : {QPointF(0, -h), QPointF(s / 2, -h / 2), QPointF(s / 2, h / 2),
                             QPointF(0, h), QPointF(-s / 2, h / 2), QPointF(-s / 2, -h / 2)})
        p << mitte + e;
    return p;
}

TZeichnung rundstahl() {
    TZeichnung z;
    z.koerper.addEllipse(QPointF(42, 42), 42, 42);
    z.masse.push_back(unten({0, 42}, {84, 42}, 84, "A"));
    return z;
}

TZeichnung vierkantstahl() {
    TZeichnung z;
    flaeche(z, rechteck(0, 0, 52, 84));
    z.masse.push_back(links({0, 0}, {0, 84}, 0, "A"));
    z.masse.push_back(unten({0, 84}, {52, 84}, 84, "B"));
    return z;
}

TZeichnung rundrohr() {
    TZeichnung z;
    // Odd-even filling turns the inner circle into a hole. The radii 42 and 33 leave a wall of 9,
    // which B spans from 84 to 75.
    z.koerper.setFillRule(Qt::OddEvenFill);
    z.koerper.addEllipse(QPointF(42, 42), 42, 42);
    z.koerper.addEllipse(QPointF(42, 42), 33, 33);
    z.masse.push_back(unten({0, 42}, {84, 42}, 84, "A"));
    z.masse.push_back(wand({84, 42}, {75, 42}, "B"));
    return z;
}

TZeichnung vierkantrohr() {
    TZeichnung z;
    z.koerper.setFillRule(Qt::OddEvenFill);
    flaeche(z, rechteck(0, 0, 56, 84));
    // Inset by 8 all round: 8 + 40 + 8 = 56 and 8 + 68 + 8 = 84.
    flaeche(z, rechteck(8, 8, 40, 68));
    z.masse.push_back(links({0, 0}, {0, 84}, 0, "A"));
    z.masse.push_back(unten({0, 84}, {56, 84}, 84, "B"));
    z.masse.push_back(wand({56, 42}, {48, 42}, "C"));
    return z;
}

TZeichnung sechskant(bool hohl) {
    constexpr double s = 76;
    const QPointF mitte(s / 2, s / std::sqrt(3.0));
    TZeichnung z;
    z.koerper.setFillRule(Qt::OddEvenFill);
    flaeche(z, sechseck(s, mitte));
    const double flach = mitte.y() + s / (2 * std::sqrt(3.0)); // lower end of the flats
    // The extension lines start at the flats' lower ends, about y = 65.8, but the dimension line
    // has to clear the lowest corner at about 87.8.
    z.masse.push_back(unten({0, flach}, {s, flach}, 2 * mitte.y(), "A"));
    if (hohl) {
        // Taking 16 off the width across flats moves each flat in by 8, matching B's span from 76
        // to 68.
        flaeche(z, sechseck(s - 16, mitte));
        z.masse.push_back(wand({s, mitte.y()}, {s - 8, mitte.y()}, "B"));
    }
    return z;
}

// Standing U: the web on the left, the flanges open to the right.
TZeichnung uProfil() {
    constexpr double h = 84, b = 42, steg = 7, flansch = 9;
    TZeichnung z;
    flaeche(z, QPolygonF{{0, 0},
                         {b, 0},
                         {b, flansch},
                         {steg, flansch},
                         {steg, h - flansch},
                         {b, h - flansch},
                         {b, h},
                         {0, h}});
    z.masse.push_back(links({0, 0}, {0, h}, 0, "A"));
    z.masse.push_back(unten({0, h}, {b, h}, h, "B"));
    // At this height C's text stands in the opening, clear of D's text below the upper flange.
    z.masse.push_back(wand({0, 0.66 * h}, {steg, 0.66 * h}, "C"));
    z.masse.push_back(wand({b - 7, 0}, {b - 7, flansch}, "D"));
    return z;
}

// Standing I-beam: the web upright between the flanges.
TZeichnung doppelT() {
    constexpr double h = 84, b = 58, steg = 7, flansch = 9;
    constexpr double s1 = (b - steg) / 2, s2 = (b + steg) / 2;
    TZeichnung z;
    flaeche(z, QPolygonF{{0, 0},
                         {b, 0},
                         {b, flansch},
                         {s2, flansch},
                         {s2, h - flansch},
                         {b, h - flansch},
                         {b, h},
                         {0, h},
                         {0, h - flansch},
                         {s1, h - flansch},
                         {s1, flansch},
                         {0, flansch}});
    z.masse.push_back(links({0, 0}, {0, h}, 0, "A"));
    z.masse.push_back(unten({0, h}, {b, h}, h, "B"));
    z.masse.push_back(wand({s1, 0.6 * h}, {s2, 0.6 * h}, "C"));
    z.masse.push_back(wand({b - 6, 0}, {b - 6, flansch}, "D"));
    return z;
}

TZeichnung winkel() {
    constexpr double a = 80, t = 10;
    TZeichnung z;
    flaeche(z, QPolygonF{{0, 0}, {t, 0}, {t, a - t}, {a, a - t}, {a, a}, {0, a}});
    z.masse.push_back(unten({0, a}, {a, a}, a, "A"));
    z.masse.push_back(wand({0, 16}, {t, 16}, "B"));
    return z;
}

TZeichnung querschnitt(Profilart profil) {
    switch (profil) {
    case Profilart::Rundstahl:
        return rundstahl();
    case Profilart::Vierkantstahl:
        return vierkantstahl();
    case Profilart::Rundrohr:
        return rundrohr();
    case Profilart::Vierkantrohr:
        return vierkantrohr();
    case Profilart::Sechskant:
        return sechskant(false);
    case Profilart::Sechskantrohr:
        return sechskant(true);
    case Profilart::UProfil:
        return uProfil();
    case Profilart::DoppelTTraeger:
        return doppelT();
    case Profilart::Winkel:
        return winkel();
    // A profile without a builder ends in an exception, not in an empty picture.
    default:
        throw std::invalid_argument("unknown profile " + std::to_string(Nummer(profil)));
    }
}

} // namespace

bool HatLiegendesBild(Profilart profil) {
    switch (profil) {
    case Profilart::Vierkantstahl:
    case Profilart::Vierkantrohr:
    case Profilart::UProfil:
    case Profilart::DoppelTTraeger:
        return true;
    default:
        return false;
    }
}

QImage ZeichneProfil(Profilart profil, bool liegend) {
    TZeichnung z = querschnitt(profil);
    // For the other profiles liegend has no effect and the standing picture comes back. The turn
    // maps (x, y) to (y, -x), so x = 0 lands on y = 0 with the rest above it, and the U opens
    // upwards. Texts are placed while rendering and stay upright.
    if (liegend && HatLiegendesBild(profil))
        z.transformiere(QTransform().rotate(-90)); // the left side comes to lie at the bottom
    return z.bild(Profilgroesse);
}

} // namespace kavozr::bilder
