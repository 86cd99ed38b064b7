#include "results/Laufstatus.h"

#include "base/Texte.h"

namespace kavozr {

namespace {

QString MinutenSekunden(int64_t ms) {
    const int64_t s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString Laufstatustext(bool laeuft, int staebe, int64_t laufzeit, int64_t seitVerbesserung,
                       int verbesserungen) {
    if (!laeuft)
        return QString::fromUtf8(_("Fertig nach %1 – %2 Verbesserungen"))
            .arg(MinutenSekunden(laufzeit))
            .arg(verbesserungen);
    if (staebe < 0)
        return QString::fromUtf8(_("Optimierung läuft – noch kein Plan, %1"))
            .arg(MinutenSekunden(laufzeit));
    return QString::fromUtf8(_("Optimierung läuft – bester Plan: %1 Stäbe, seit %2 keine "
                               "Verbesserung"))
        .arg(staebe)
        .arg(MinutenSekunden(seitVerbesserung));
}

void TLaufstatus::Beginne() {
    FStart.start();
    FVerbessert.start();
    FVerbesserungen = 0;
    FLaeuft = true;
}

void TLaufstatus::Verbessert() {
    FVerbessert.start();
    ++FVerbesserungen;
}

void TLaufstatus::Beende() {
    FDauer = FStart.isValid() ? FStart.elapsed() : 0;
    FLaeuft = false;
}

void TLaufstatus::Vergiss() {
    FStart.invalidate();
    FLaeuft = false;
}

QString TLaufstatus::Text(int staebe) const {
    if (!FStart.isValid())
        return {};
    return Laufstatustext(FLaeuft, staebe, FLaeuft ? FStart.elapsed() : FDauer,
                          FVerbessert.elapsed(), FVerbesserungen);
}

} // namespace kavozr
