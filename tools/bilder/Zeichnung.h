#pragma once

// A small technical drawing: material, edges, dimensions and angles in one style, laid out
// centred on a white picture.

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

class QPainter;

namespace kavozr::bilder {

// A length: measured between p1 and p2 on the object, the dimension line runs from m1 to m2.
// A small length (a wall) gets its arrows from outside and its text beyond m2.
struct TMass {
    QPointF p1, p2;
    QPointF m1, m2;
    QString text;
    bool klein = false;
};

// An angle at scheitel from the direction bezug to the direction schnitt (unit vectors).
struct TWinkelmass {
    QPointF scheitel;
    QPointF bezug;
    QPointF schnitt;
    double radius = 0;
    QString text;
};

struct TLinie {
    enum class Art { Kante, Verdeckt, Mittellinie, Bezug };
    QLineF linie;
    Art art = Art::Kante;
};

class TZeichnung {
public:
    QPainterPath koerper;       // the material; holes by odd-even fill
    std::vector<TLinie> linien; // edges and hidden edges are clipped to the material
    std::vector<TMass> masse;
    std::vector<TWinkelmass> winkel;

    void transformiere(const QTransform& t);
    QRectF grenzen() const;

    // The drawing centred on a white picture of the given size, a caption in the top-left
    // corner.
    QImage bild(QSize groesse, const QString& ueberschrift = {}) const;

private:
    void zeichne(QPainter& p) const;
};

} // namespace kavozr::bilder
