#include "bilder/Schemabild.h"

#include "bilder/Schemaumriss.h"
#include "bilder/Zeichnung.h"

#include <QPolygonF>

#include <algorithm>
#include <array>

namespace kavozr::bilder {

namespace {

// Example values: a length and angles that make every shape of the catalogue clear.
constexpr double Gesamtlaenge = 220;
constexpr std::array<double, 4> Beispielwinkel{45, 30, 45, 30};
constexpr double BreiteLiegend = 60;
constexpr double BreiteStehend = 44;
constexpr double Wand = 5;
constexpr double Massabstand = 24;

// Lines along the piece that show its profile from above, as offsets from the bottom edge.
void profilkanten(TZeichnung& z, const TSchemaumriss& u, Profilart profil, bool stehend) {
    const double W = u.breite;
    const double x0 = u.massVon.x() - W;
    const double x1 = u.massBis.x() + W;
    const auto linie = [&](double y, TLinie::Art art) {
        z.linien.push_back({QLineF(x0, y, x1, y), art});
    };
    using Art = TLinie::Art;
    switch (profil) {
    case Profilart::Rundrohr: // tubes: the inner walls are hidden; a round one has its axis marked
        linie(W / 2, Art::Mittellinie);
        [[fallthrough]];
    case Profilart::Vierkantrohr:
        linie(Wand, Art::Verdeckt);
        linie(W - Wand, Art::Verdeckt);
        break;
    case Profilart::UProfil: // U lying: the flanges stand up; standing: the web lies under the top
                             // flange
        if (stehend) {
            linie(Wand, Art::Verdeckt);
        } else {
            linie(Wand, Art::Kante);
            linie(W - Wand, Art::Kante);
        }
        break;
    case Profilart::DoppelTTraeger: // I-beam lying: flanges at both edges; standing: the web under
                                    // the top flange
        if (stehend) {
            linie(W / 2 - Wand / 2, Art::Verdeckt);
            linie(W / 2 + Wand / 2, Art::Verdeckt);
        } else {
            linie(Wand, Art::Kante);
            linie(W - Wand, Art::Kante);
        }
        break;
    case Profilart::Winkel: // angle: the edge of the upright leg
        linie(W - Wand, Art::Kante);
        break;
    default:
        break;
    }
}

// The outline as a drawing with its angles and the length between massVon and massBis.
TZeichnung zeichnung(const TSchemaumriss& u, const QString& laenge) {
    TZeichnung z;
    QPolygonF umriss(u.punkte.begin(), u.punkte.end());
    z.koerper.addPolygon(umriss);
    z.koerper.closeSubpath();
    const double radius = std::min(0.6 * u.breite, 32.0);
    for (const TWinkelangabe& w : u.winkel) {
        const double y = w.scheitel.y();
        const bool spitze = y > 0 && y < u.breite;
        z.linien.push_back({spitze ? QLineF(w.scheitel.x(), 0, w.scheitel.x(), u.breite)
                                   : QLineF(w.scheitel, w.scheitel + w.bezug * u.breite),
                            TLinie::Art::Bezug});
        const QPointF schnitt = w.schnittpunkt - w.scheitel;
        z.winkel.push_back({w.scheitel, w.bezug, schnitt, radius, w.text});
    }
    const double ymass = -Massabstand;
    z.masse.push_back({u.massVon, u.massBis, QPointF(u.massVon.x(), ymass),
                       QPointF(u.massBis.x(), ymass), laenge, false});
    return z;
}

// Drawn with y upwards; pictures have y downwards.
QImage bild(TZeichnung z, const QString& titel) {
    z.transformiere(QTransform::fromScale(1, -1));
    return z.bild(Schemagroesse, titel);
}

} // namespace

QImage ZeichneSchema(const TSchnittschema& schema) {
    const bool stehend = schema.ausrichtung_stehend;
    const TSchemaumriss u = BaueSchemaumriss(
        schema.CalcVariant, stehend ? BreiteStehend : BreiteLiegend, Gesamtlaenge, Beispielwinkel);
    TZeichnung z = zeichnung(u, QStringLiteral("L"));
    profilkanten(z, u, schema.profil, stehend);
    return bild(std::move(z), QString::fromStdString(schema.SchemaNr));
}

QImage ZeichneFreieWinkel() {
    using Art = TSchnittende::Art;
    const TSchnittende links{Art::Schraeg, 30, 0, true, QStringLiteral("Winkel 2"), {}};
    const TSchnittende rechts{Art::Schraeg, 45, 0, false, QStringLiteral("Winkel 1"), {}};
    const TSchemaumriss u = BaueUmriss(links, rechts, BreiteLiegend, 120);
    return bild(zeichnung(u, QStringLiteral("Länge")), {});
}

} // namespace kavozr::bilder
