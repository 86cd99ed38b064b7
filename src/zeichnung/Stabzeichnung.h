#pragma once

// The drawing of one bar pattern to scale, the same for screen, printer and PDF: the trim cut,
// each piece as a box in its finished length's colour with ID and length, its faces at their
// angles, the kerfs, the remnant hatched as going back to stock or as waste, the machine's
// clamping remnant at the end, and the number of bars cut alike beside it.

#include "base/qt/Zahlenformat.h"
#include "zeichnung/Stabbild.h"

#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace kavozr {

class TStabzeichnung {
public:
    // A text and where it is drawn; aussen: above or below the bar, because its box is too
    // narrow.
    struct TBeschriftung {
        QRectF rechteck;
        QString text;
        bool aussen = false;
    };

    // ziel: the area of the drawing; massstab: pixels per millimetre along the bar, the bar
    // starting at ziel's left edge. Texts take a band above and below the bar.
    TStabzeichnung(const TStabbild& bild, const QRectF& ziel, double massstab, const QFont& schrift,
                   const TZahlenformat& zahlen);

    // The scale that fits a bar of this length, with its count beside it, into breite pixels.
    static double Massstab(double breite, Hundertstel laenge, const QFont& schrift);

    // Horizontal position of a point of the reference edge (hundredths from the bar's start).
    double X(Hundertstel position) const;
    QRectF Stab() const { return stab; }
    QPolygonF Teil(int t) const;
    // The piece labels in the order of the pieces, then the remnant's when there is one.
    const std::vector<TBeschriftung>& Beschriftungen() const { return beschriftungen; }

    // schritt: the step to highlight, -1 for none.
    void Male(QPainter& p, int schritt = -1) const;

private:
    double versatz(Hundertstel versatz) const;
    QPolygonF flaeche(Hundertstel von, Hundertstel bis, Hundertstel vorn, Hundertstel hinten) const;
    void beschrifte(const QRectF& innen, const QString& text, const QString& kurz);
    void maleSchritt(QPainter& p, int schritt) const;

    const TStabbild& bild;
    QRectF ziel, stab;
    double massstab;
    QFont schrift;
    std::vector<TBeschriftung> beschriftungen;
    QString anzahlText;
    // Right end of the last text moved out above and below the bar.
    double obenFrei, untenFrei;
    bool nachOben = true;
};

} // namespace kavozr
