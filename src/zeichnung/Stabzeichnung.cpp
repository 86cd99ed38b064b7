/*
 * Lays out and paints one bar pattern in a given rectangle. The constructor fixes the bar's
 * rectangle and places the texts once; painting changes nothing in the object and can be repeated
 * with another step highlighted. Lengths along the bottom edge go through one scale, while the
 * slant of a face depends on the drawn height. The picture is held by reference and must outlive
 * the drawing.
 */
#include "zeichnung/Stabzeichnung.h"

#include "base/Texte.h"
#include "zeichnung/Farben.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kavozr {

namespace {

constexpr double Innenabstand = 3;   // between a text and the edges of its box
constexpr double Textabstand = 6;    // between two texts side by side
constexpr double Anzahlabstand = 8;  // between the bar's end and its count
const QColor Lagerfarbe(0, 110, 0);  // hatch of a remnant that goes back to stock
const QColor Entfallfarbe(170, 0, 0); // cross hatch of waste
const QColor Hervorhebung(220, 0, 0);

QString Anzahltext(int32_t anzahl) {
    return QStringLiteral("× ") + QString::number(anzahl);
}

double textbreite(const QFont& schrift, const QString& text) {
    return QFontMetricsF(schrift).horizontalAdvance(text);
}

// Takes a copy, so the caller's font stays as it is. The count is measured and drawn with this
// font.
QFont fett(QFont schrift) {
    schrift.setBold(true);
    return schrift;
}

} // namespace

TStabzeichnung::TStabzeichnung(const TStabbild& bild, const QRectF& ziel, double massstab,
                               const QFont& schrift, const TZahlenformat& zahlen)
    : bild(bild), ziel(ziel), massstab(massstab), schrift(schrift),
      anzahlText(Anzahltext(bild.anzahl)), obenFrei(ziel.left()), untenFrei(ziel.left()) {
    // One line of text and a gap of 2 pixels, above and below alike: a font 14 pixels high gives
    // bands of 16.
    const double band = QFontMetricsF(schrift).height() + 2;
    // Must be set before the labels are placed, because versatz and beschrifte read its height and
    // its lower edge.
    stab = QRectF(QPointF(ziel.left(), ziel.top() + band),
                  QPointF(X(bild.laenge), ziel.bottom() - band));
    const auto mm = [&](Hundertstel h) { return zahlen.Kurz(InMillimeter(h)); };
    for (const TTeilbild& teil : bild.teile) {
        // The largest upright box between the two slanted faces. On a short piece the faces may
        // overlap so far that its width is negative; no text fits then, and the label moves
        // outside.
        const QRectF innen(
            QPointF(std::max(X(teil.von), X(teil.von) + versatz(teil.anfangsversatz)), stab.top()),
            QPointF(std::min(X(teil.bis), X(teil.bis) + versatz(teil.endversatz)), stab.bottom()));
        const QString id = QString::fromStdString(teil.id);
        beschrifte(innen, id + QLatin1Char(' ') + mm(teil.nennlaenge), id);
    }
    // A remnant of zero gets no label. A negative one is still labelled with its figure, though
    // Male draws no box for it.
    if (bild.rest != 0) {
        const char* art = bild.rest < 0 ? N_("Rest") : bild.restInsLager ? N_("Lagerrest")
                                                                          : N_("Entfall");
        beschrifte(QRectF(QPointF(X(bild.restVon), stab.top()), QPointF(X(bild.restBis), stab.bottom())),
                   QString::fromUtf8(_(art)) + QLatin1Char(' ') + mm(bild.rest), mm(bild.rest));
    }
}

double TStabzeichnung::Massstab(double breite, Hundertstel laenge, const QFont& schrift) {
    // Room is kept for a five-digit count in bold, whatever the real count, so bars of the same
    // length get the same scale. If that leaves 600 pixels for a bar of 6000 mm, the result is 0.1
    // pixels per millimetre; too narrow a width gives 0.
    const double rand = Anzahlabstand + textbreite(fett(schrift), Anzahltext(99999));
    return laenge > 0 ? std::max(0.0, breite - rand) / InMillimeter(laenge) : 0;
}

double TStabzeichnung::X(Hundertstel position) const {
    return ziel.left() + static_cast<double>(InMillimeter(position)) * massstab;
}

// Faces are drawn at their real angles: the offset across the drawn height as across the
// material width.
double TStabzeichnung::versatz(Hundertstel v) const {
    // An offset as large as the material width, a face at 45 degrees, shifts the top corner by the
    // full drawn height. A width of 0 is caught here before it could divide.
    return bild.breite > 0 ? static_cast<double>(v / InHundertstel(bild.breite)) * stab.height()
                           : 0;
}

QPolygonF TStabzeichnung::flaeche(Hundertstel von, Hundertstel bis, Hundertstel vorn,
                                  Hundertstel hinten) const {
    // The bottom edge is the reference edge and true to scale; only the top corners move by the
    // offsets. The corners go round in order, so that the outline does not cross itself.
    return QPolygonF({QPointF(X(von), stab.bottom()), QPointF(X(bis), stab.bottom()),
                      QPointF(X(bis) + versatz(hinten), stab.top()),
                      QPointF(X(von) + versatz(vorn), stab.top())});
}

QPolygonF TStabzeichnung::Teil(int t) const {
    // at() throws for an index outside the pieces, -1 included, so a step without a piece must not
    // be passed on.
    const TTeilbild& teil = bild.teile.at(static_cast<std::size_t>(t));
    return flaeche(teil.von, teil.bis, teil.anfangsversatz, teil.endversatz);
}

// Inside the box when the whole text fits, else its short form; otherwise above or below
// the bar, taking turns, behind the texts already there and cut short at the drawing's end.
void TStabzeichnung::beschrifte(const QRectF& innen, const QString& text, const QString& kurz) {
    const QFontMetricsF fm(schrift);
    // An empty short form, as from a piece without an ID, is skipped, so that the label goes
    // outside instead of vanishing.
    for (const QString& t : {text, kurz})
        if (!t.isEmpty() && fm.horizontalAdvance(t) + 2 * Innenabstand <= innen.width()) {
            const double breite = fm.horizontalAdvance(t);
            beschriftungen.push_back({QRectF(innen.center().x() - breite / 2,
                                             innen.center().y() - fm.height() / 2, breite,
                                             fm.height()),
                                      t, false});
            return;
        }
    // frei is a reference to the chosen row's end, taken before nachOben flips for the next text.
    double& frei = nachOben ? obenFrei : untenFrei;
    const double y = nachOben ? ziel.top() : stab.bottom() + 2;
    nachOben = !nachOben;
    // If the row is taken up to 120 and a text 60 wide would start at 100 when centred, it starts
    // at 120 and the row is then taken up to 186.
    const double links =
        std::max({innen.center().x() - fm.horizontalAdvance(text) / 2, frei, ziel.left()});
    const QString passend = fm.elidedText(text, Qt::ElideRight, ziel.right() - links);
    const double breite = fm.horizontalAdvance(passend);
    beschriftungen.push_back({QRectF(links, y, breite, fm.height()), passend, true});
    if (!passend.isEmpty())
        frei = links + breite + Textabstand;
}

void TStabzeichnung::Male(QPainter& p, int schritt) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen linie(Qt::black, 0);
    p.setPen(linie);
    p.setBrush(Qt::white);
    p.drawRect(stab);
    if (bild.anschnitt > 0)
        p.fillRect(QRectF(QPointF(X(0), stab.top()), QPointF(X(bild.anschnitt), stab.bottom())),
                   QBrush(Qt::darkGray, Qt::Dense4Pattern));
    // Later layers cover earlier ones: the cuts go over the pieces, then come the remnant and the
    // bar's end.
    for (std::size_t t = 0; t < bild.teile.size(); ++t) {
        p.setBrush(Fixlaengenfarbe(bild.teile[t].k));
        p.drawPolygon(Teil(static_cast<int>(t)));
    }
    p.setBrush(QColor(60, 60, 60));
    p.setPen(QPen(QColor(60, 60, 60), 0));
    for (const TSchrittbild& s : bild.schritte)
        if (s.schnitt)
            p.drawPolygon(flaeche(s.von, s.bis, s.versatz, s.versatz));
    if (bild.rest > 0) {
        const QColor farbe = bild.restInsLager ? Lagerfarbe : Entfallfarbe;
        p.setPen(QPen(farbe, 0));
        p.setBrush(QBrush(farbe, bild.restInsLager ? Qt::BDiagPattern : Qt::DiagCrossPattern));
        p.drawRect(QRectF(QPointF(X(bild.restVon), stab.top()), QPointF(X(bild.restBis), stab.bottom())));
    }
    if (bild.restBis < bild.laenge)
        p.fillRect(QRectF(QPointF(X(bild.restBis), stab.top()), stab.bottomRight()),
                   QBrush(Qt::darkGray, Qt::Dense6Pattern));
    p.setPen(linie);
    p.setBrush(Qt::NoBrush);
    // Drawn a second time because the fills have painted over the outline.
    p.drawRect(stab);

    p.setFont(schrift);
    for (const TBeschriftung& b : beschriftungen) {
        p.setPen(Qt::black);
        p.drawText(b.rechteck, Qt::AlignCenter, b.text);
    }
    p.setFont(fett(schrift));
    p.drawText(QRectF(stab.right() + Anzahlabstand, stab.top(), ziel.right() - stab.right(),
                      stab.height()),
               Qt::AlignLeft | Qt::AlignVCenter, anzahlText);
    // Comes last so that nothing covers the highlight; a step number out of range highlights
    // nothing.
    if (schritt >= 0 && schritt < static_cast<int>(bild.schritte.size()))
        maleSchritt(p, schritt);
    p.restore();
}

// A cut is outlined where the saw goes through, a feed marked under the bar over its length;
// the piece it works on is outlined too. Thick lines, so that it shows in grey print as well.
void TStabzeichnung::maleSchritt(QPainter& p, int schritt) const {
    const TSchrittbild& s = bild.schritte[static_cast<std::size_t>(schritt)];
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Hervorhebung, 2));
    // The trim cut has no piece and is outlined alone.
    if (s.teil >= 0)
        p.drawPolygon(Teil(s.teil));
    p.setPen(QPen(Hervorhebung, 3));
    if (s.schnitt) {
        p.drawPolygon(flaeche(s.von, s.bis, s.versatz, s.versatz));
    } else {
        // The line lies in the lower text band, just under the bar, and its short slanted stroke
        // at the end shows the direction of the feed.
        const double y = stab.bottom() + 3;
        p.drawLine(QPointF(X(s.von), y), QPointF(X(s.bis), y));
        p.drawLine(QPointF(X(s.bis), y), QPointF(X(s.bis) - 4, y + 3));
    }
}

} // namespace kavozr
