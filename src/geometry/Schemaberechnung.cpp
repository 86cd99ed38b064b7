/*
 * Computes the lengths and angles of a finished piece from its drawing dimensions.
 * BerechneKomplexschema clears the result, lets the schema's instruction number choose one set of
 * formulas in rechne, and then checks and rounds every value. Angles go in and out in degrees and
 * are turned into radians only inside the trigonometric calls. Errors leave as exceptions, and the
 * result may then be partly filled.
 */
#include "geometry/Schemaberechnung.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kavozr {

namespace {

constexpr long double GradInRad = 0.017453292519943295769L;

long double sinGrad(long double grad) {
    return std::sin(grad * GradInRad);
}

long double cosGrad(long double grad) {
    return std::cos(grad * GradInRad);
}

// Side opposite the angle `gegenueber` in a triangle with the side W between the angles x and
// y (law of sines): W * sin(gegenueber) / sin(180 - x - y).
long double sinussatz(long double W, long double gegenueber, long double x, long double y) {
    // The third angle of the triangle. With x = y = 90 it is 0 and so is its sine, which is caught
    // before the division.
    const long double nenner = sinGrad(180.0L - x - y);
    if (nenner == 0)
        throw std::domain_error("Division durch Null");
    return W * sinGrad(gegenueber) / nenner;
}

// False for an unknown instruction.
bool rechne(int variante, TKomplexschema& k, long double L, long double A, long double B,
            long double C, long double D, long double W) {
    // The length a slanted cut takes up along the bar across the width W: W = 100 and A = 45 give
    // 100. In case 1 a piece with L = 1000 then has l[1] = 1000 and l[2] = 900.
    const long double tA = W * std::tan(A * GradInRad);
    const long double tB = W * std::tan(B * GradInRad);
    // Each case sets only the fields it needs; the others keep the values the caller gave them
    // beforehand. anzwa becomes 2 where a[2] is set, and anzwb where b[2] is.
    switch (variante) {
    case 1:
        k.l[1] = L;
        k.l[2] = L - tA;
        k.a[1] = -A;
        break;
    case 2:
        k.l[1] = L;
        k.l[2] = L - tA - tB;
        k.a[1] = -B;
        k.b[1] = -A;
        break;
    case 3:
        k.l[1] = L - tA;
        k.l[2] = L - tB;
        k.a[1] = -B;
        k.b[1] = A;
        break;
    case 4:
        k.l[1] = L - tA;
        k.l[2] = L;
        k.a[1] = A;
        break;
    case 5:
        k.l[1] = L - tB;
        k.l[2] = L - tA;
        k.a[1] = B;
        k.b[1] = -A;
        break;
    case 6:
        k.l[1] = L - tA - tB;
        k.l[2] = L;
        k.a[1] = B;
        k.b[1] = -A;
        break;
    case 7: {
        // Two cuts meet in a tip, forming a triangle on the side W. Its height comes off the
        // length, and l[2] is where the tip lies across the width: W = 100 and A = B = 45 give Q7
        // = 70.71, so l[1] = L - 50 and l[2] = 50.
        const long double Q7 = sinussatz(W, B, A, B);
        k.l[1] = L - sinGrad(A) * Q7;
        k.l[2] = cosGrad(A) * Q7;
        k.l[3] = k.l[1];
        k.a[1] = A;
        k.a[2] = -B;
        k.anzwa = 2;
        break;
    }
    case 8: {
        // Both ends have a tip as in case 7. The one from C and D goes to l[2] and a, the one from
        // A and B to k1 and b; both heights shorten l[1].
        const long double P8 = sinussatz(W, B, A, B);
        const long double R8 = sinussatz(W, D, C, D);
        k.l[1] = L - sinGrad(A) * P8 - sinGrad(C) * R8;
        k.l[2] = cosGrad(C) * R8;
        k.l[3] = k.l[1];
        k.a[1] = C;
        k.a[2] = -D;
        k.b[1] = A;
        k.b[2] = -B;
        k.k1 = cosGrad(A) * P8;
        k.anzwa = 2;
        k.anzwb = 2;
        break;
    }
    case 9: {
        const long double Q9 = sinussatz(W, C, B, C);
        // l[3] must be set before l[1], which takes the slanted cut at the other end off it. L =
        // 1000, W = 100 and 45 degrees throughout give 950 and 850.
        k.l[3] = L - sinGrad(B) * Q9;
        k.l[1] = k.l[3] - tA;
        k.l[2] = cosGrad(C) * Q9;
        k.a[1] = B;
        k.a[2] = -C;
        k.b[1] = A;
        k.anzwa = 2;
        break;
    }
    case 10: {
        const long double Q9 = sinussatz(W, C, B, C);
        const long double P10 = sinussatz(W, B, B, C);
        k.l[1] = L - sinGrad(B) * Q9;
        k.l[2] = (W * W - P10 * P10 - Q9 * Q9) / (2 * W);
        k.l[3] = k.l[1] - tA;
        k.a[1] = B;
        k.a[2] = -C;
        k.b[1] = -A;
        k.anzwa = 2;
        break;
    }
    case 11:
        k.l[1] = L;
        k.l[2] = L - tA;
        k.b[1] = -A;
        break;
    case 12:
        k.l[1] = L - tA;
        k.l[2] = L;
        k.b[1] = A;
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

void InitKomplexschema(TKomplexschema& k) {
    k = TKomplexschema{};
}

void BerechneKomplexschema(const TSchnittschema& schema, TKomplexschema& k, long double L,
                           long double A, long double B, long double C, long double D,
                           long double W) {
    // Must come first, or fields the instruction does not set would keep values of an earlier
    // piece.
    InitKomplexschema(k);
    // With a length as the only dimension there is no angle to apply, so both sides are L and
    // CalcVariant is not consulted.
    if (schema.AnzAbm == 1) {
        k.l[1] = L;
        k.l[2] = L;
    } else if (!rechne(schema.CalcVariant, k, L, A, B, C, D, W)) {
        throw std::invalid_argument("ungültige Calcschema-Rechenanweisung " + schema.SchemaNr +
                                    "/" + std::to_string(schema.CalcVariant));
    }
    const auto runde = [](long double& x) {
        // Catches infinity and NaN from any formula in one place, before they reach the caller as
        // lengths or angles.
        if (!std::isfinite(x))
            throw std::domain_error("Gleitkommafehler");
        x = RoundDecimals(5, x);
    };
    runde(k.b[1]);
    runde(k.b[2]);
    runde(k.k1);
    for (int i = 1; i <= 5; ++i)
        runde(k.l[i]);
    for (int i = 1; i <= 5; ++i)
        runde(k.a[i]);
}

} // namespace kavozr
