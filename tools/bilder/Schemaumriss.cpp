#include "bilder/Schemaumriss.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace kavozr::bilder {

namespace {

using Art = TSchnittende::Art;

double bogenmass(double grad) {
    return grad * std::numbers::pi / 180.0;
}

// A pointed end is a triangle on the end's perpendicular: base W, base angles the two cuts.
struct Spitze {
    double tiefe; // how far the point reaches beyond the shoulders
    double hoehe; // height of the point above the bottom edge
};

Spitze spitzeVon(const TSchnittende& e, double W) {
    const double seite = W * std::sin(bogenmass(e.winkelOben)) /
                         std::sin(bogenmass(180.0 - e.winkel - e.winkelOben));
    return {std::sin(bogenmass(e.winkel)) * seite, std::cos(bogenmass(e.winkel)) * seite};
}

// Horizontal offset of the top corner against the bottom corner, outwards positive.
double versatzOben(const TSchnittende& e, double W) {
    if (e.art != Art::Schraeg)
        return 0;
    const double t = W * std::tan(bogenmass(e.winkel));
    return e.spitzeOben ? t : -t;
}

// How far the end reaches beyond its bottom corner.
double ueberstand(const TSchnittende& e, double W) {
    if (e.art == Art::Spitze)
        return spitzeVon(e, W).tiefe;
    return std::max(0.0, versatzOben(e, W));
}

// Appends the points of one end, walking from its bottom corner (x0, 0) to its top corner
// when richtung is +1 (right end), from the top corner to the bottom one when it is -1.
void fuegeEndeAn(TSchemaumriss& u, const TSchnittende& e, double x0, int richtung) {
    const double W = u.breite;
    const QPointF unten(x0, 0);
    const QPointF oben(x0 + richtung * versatzOben(e, W), W);
    if (e.art == Art::Spitze) {
        const Spitze s = spitzeVon(e, W);
        const QPointF spitze(x0 + richtung * s.tiefe, s.hoehe);
        if (richtung > 0) {
            u.punkte.insert(u.punkte.end(), {unten, spitze, oben});
            u.spitzeRechts = s.hoehe;
        } else {
            u.punkte.insert(u.punkte.end(), {oben, spitze, unten});
            u.spitzeLinks = s.hoehe;
        }
        u.winkel.push_back({spitze, {0, -1}, unten, e.text});
        u.winkel.push_back({spitze, {0, 1}, oben, e.textOben});
        return;
    }
    if (richtung > 0)
        u.punkte.insert(u.punkte.end(), {unten, oben});
    else
        u.punkte.insert(u.punkte.end(), {oben, unten});
    if (e.art == Art::Schraeg) {
        if (e.spitzeOben)
            u.winkel.push_back({oben, {0, -1}, unten, e.text});
        else
            u.winkel.push_back({unten, {0, 1}, oben, e.text});
    }
}

// The outermost point on one side; of equally far points the lowest, nearest the length's
// dimension line below the piece.
QPointF aeusserster(const std::vector<QPointF>& punkte, int richtung) {
    QPointF best = punkte.front();
    for (const QPointF& p : punkte) {
        const double d = richtung * (p.x() - best.x());
        if (d > 1e-9 || (d > -1e-9 && p.y() < best.y()))
            best = p;
    }
    return best;
}

TSchnittende gerade() {
    return {};
}

TSchnittende schraeg(double winkel, const char* text, bool spitzeOben) {
    return {Art::Schraeg, winkel, 0, spitzeOben, QString::fromLatin1(text), {}};
}

TSchnittende spitze(double unten, const char* textUnten, double oben, const char* textOben) {
    return {Art::Spitze,
            unten,
            oben,
            false,
            QString::fromLatin1(textUnten),
            QString::fromLatin1(textOben)};
}

// Left and right end of each variant's piece; which corner of a mitre reaches out follows
// from the computed lengths of the bottom and top edges.
std::pair<TSchnittende, TSchnittende> endenDerVariante(int variante,
                                                       const std::array<double, 4>& w) {
    const auto [A, B, C, D] = w;
    // clang-format off
    switch (variante) {
    case 1: return {gerade(), schraeg(A, "A", false)};
    case 2: return {schraeg(A, "A", false), schraeg(B, "B", false)};
    case 3: return {schraeg(A, "A", true), schraeg(B, "B", false)};
    case 4: return {gerade(), schraeg(A, "A", true)};
    case 5: return {schraeg(A, "A", false), schraeg(B, "B", true)};
    case 6: return {schraeg(A, "A", true), schraeg(B, "B", true)};
    case 7: return {gerade(), spitze(A, "A", B, "B")};
    case 8: return {spitze(A, "A", B, "B"), spitze(C, "C", D, "D")};
    case 9: return {schraeg(A, "A", true), spitze(B, "B", C, "C")};
    case 10: return {schraeg(A, "A", false), spitze(B, "B", C, "C")};
    case 11: return {schraeg(A, "A", false), gerade()};
    case 12: return {schraeg(A, "A", true), gerade()};
    // clang-format on
    default:
        throw std::invalid_argument("unknown calculation variant " + std::to_string(variante));
    }
}

} // namespace

TSchemaumriss BaueUmriss(const TSchnittende& links, const TSchnittende& rechts, double W,
                         double unten) {
    TSchemaumriss u;
    u.breite = W;
    u.unten = unten;
    fuegeEndeAn(u, rechts, unten, 1);
    fuegeEndeAn(u, links, 0, -1);
    // Start at the bottom-left corner: it was appended last.
    std::rotate(u.punkte.begin(), u.punkte.end() - 1, u.punkte.end());
    u.oben = unten + versatzOben(links, W) + versatzOben(rechts, W);
    u.massVon = {0, 0};
    u.massBis = {unten, 0};
    return u;
}

TSchemaumriss BaueSchemaumriss(int variante, double W, double L,
                               const std::array<double, 4>& winkelAbisD) {
    const auto [links, rechts] = endenDerVariante(variante, winkelAbisD);
    TSchemaumriss u =
        BaueUmriss(links, rechts, W, L - ueberstand(links, W) - ueberstand(rechts, W));
    u.massVon = aeusserster(u.punkte, -1);
    u.massBis = aeusserster(u.punkte, 1);
    return u;
}

} // namespace kavozr::bilder
