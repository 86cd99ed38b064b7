// A stand-in collision module for the tests. It records the arguments of its last call so
// that a test can read them through dlsym.

namespace QvtCollisionFcns {
struct Functions {
    static bool CF3(double restlaenge, double winkel, double matbreite, bool frei);
    static bool CF5(double restlaenge, double winkel, double matbreite, bool frei);
};
} // namespace QvtCollisionFcns

extern "C" {
// restlaenge, winkel, matbreite, the Boolean as 0 or 1; calls so far
double kz_letzte_argumente[4];
int kz_aufrufe;

// Renamed after linking to the Windows name of CF5 (an ELF linker refuses "@" in a name).
bool QCF5XFunctionsXQvtCollisionFcnsXXSA_NNNN_NXZ(double, double, double, bool);
}

namespace {

void merke(double restlaenge, double winkel, double matbreite, bool frei) {
    kz_letzte_argumente[0] = restlaenge;
    kz_letzte_argumente[1] = winkel;
    kz_letzte_argumente[2] = matbreite;
    kz_letzte_argumente[3] = frei ? 1 : 0;
    ++kz_aufrufe;
}

} // namespace

// Collides when less bar remains than the material is wide.
bool QvtCollisionFcns::Functions::CF3(double restlaenge, double winkel, double matbreite,
                                      bool frei) {
    merke(restlaenge, winkel, matbreite, frei);
    return restlaenge < matbreite;
}

// Under the Itanium name CF5 never collides, under the Windows name always: the result
// shows which of the two the loader took.
bool QvtCollisionFcns::Functions::CF5(double restlaenge, double winkel, double matbreite,
                                      bool frei) {
    merke(restlaenge, winkel, matbreite, frei);
    return false;
}

bool QCF5XFunctionsXQvtCollisionFcnsXXSA_NNNN_NXZ(double restlaenge, double winkel,
                                                  double matbreite, bool frei) {
    merke(restlaenge, winkel, matbreite, frei);
    return true;
}
