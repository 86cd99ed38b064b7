// kavozr-bilder: draws the profile pictures, the cut schema drawings and the program's icon
// into a folder.
// Usage: kavozr-bilder <folder>

#include "bilder/Profilbild.h"
#include "bilder/Programmsymbol.h"
#include "bilder/Schemabild.h"
#include "geometry/Schnittschema.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

bool speichere(const QImage& bild, const QDir& ordner, const QString& name) {
    const QString pfad = ordner.filePath(name);
    if (bild.save(pfad, nullptr, 95))
        return true;
    std::fprintf(stderr, "kavozr-bilder: cannot write %s\n", qPrintable(pfad));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kavozr-bilder <folder>\n");
        return 2;
    }
    QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!ordner.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kavozr-bilder: cannot create %s\n", argv[1]);
        return 1;
    }
    using namespace kavozr::bilder;
    bool ok = true;
    for (int p = 1; p <= kavozr::AnzahlProfile; ++p) {
        const kavozr::Profilart profil = kavozr::AusNummer<kavozr::Profilart>(p);
        ok &=
            speichere(ZeichneProfil(profil, false), ordner, QStringLiteral("Profil%1.jpg").arg(p));
        if (HatLiegendesBild(profil))
            ok &= speichere(ZeichneProfil(profil, true), ordner,
                            QStringLiteral("Profil%1c.jpg").arg(p));
    }
    ok &= speichere(ZeichneProgrammsymbol(), ordner, QStringLiteral("kavozr.png"));
    const auto& katalog = kavozr::Schnittschemata();
    for (int i = 1; i <= kavozr::AnzahlSchnittschemata; ++i)
        ok &= speichere(ZeichneSchema(katalog[i]), ordner,
                        QString::fromStdString(katalog[i].SchemaNr) + QStringLiteral(".png"));
    // Written last: the build takes this file as the sign that all pictures are there.
    return ok && speichere(ZeichneFreieWinkel(), ordner, QStringLiteral("schema_wsw.png")) ? 0 : 1;
}
