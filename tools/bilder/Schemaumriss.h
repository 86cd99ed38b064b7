#pragma once

// Outline of a finished piece as a cut schema draws it: a strip of width W seen from above,
// bottom edge on y = 0, top edge on y = W (y upwards), with its cuts at both ends.

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace kavozr::bilder {

struct TSchnittende {
    enum class Art { Gerade, Schraeg, Spitze };
    Art art = Art::Gerade;
    double winkel = 0;       // degrees from the perpendicular; at a point: the lower cut
    double winkelOben = 0;   // at a point: the upper cut
    bool spitzeOben = false; // mitre whose top corner reaches further out than the bottom one
    QString text;            // label of winkel
    QString textOben;        // label of winkelOben
};

// One angle to mark: measured at scheitel between the perpendicular (direction bezug, a unit
// vector) and the cut towards schnittpunkt.
struct TWinkelangabe {
    QPointF scheitel;
    QPointF bezug;
    QPointF schnittpunkt;
    QString text;
};

struct TSchemaumriss {
    std::vector<QPointF> punkte; // counter-clockwise from the bottom-left corner
    double breite = 0;           // W
    double unten = 0;            // length of the bottom edge
    double oben = 0;             // length of the top edge
    double spitzeLinks = 0;      // height of the left point above the bottom edge, 0 without
    double spitzeRechts = 0;
    QPointF massVon, massBis; // the points the length is measured between
    std::vector<TWinkelangabe> winkel;
};

// Left end at the bottom-left corner (0, 0), bottom edge of the given length; the length is
// measured along the bottom edge.
TSchemaumriss BaueUmriss(const TSchnittende& links, const TSchnittende& rechts, double W,
                         double unten);

// The piece of a calculation variant (1 to 12) with the overall length L between its outermost
// points and the angles A to D in degrees. Throws std::invalid_argument for another variant.
TSchemaumriss BaueSchemaumriss(int variante, double W, double L,
                               const std::array<double, 4>& winkelAbisD);

} // namespace kavozr::bilder
