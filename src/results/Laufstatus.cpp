/*
 * Words the state of an optimisation run for display. The class measures the run with two timers,
 * one from its start and one from the last improvement, and passes plain numbers to a free
 * function that chooses the sentence and needs no clock. A run has to be begun before its text
 * appears, and forgetting it empties the text until the next begin.
 */
#include "results/Laufstatus.h"

#include "base/Texte.h"

#include <QStringList>

namespace kavozr {

namespace {

// Fractions of a second are cut off and minutes are not split into hours: 59999 ms gives 0:59,
// 125000 ms 2:05, 3600000 ms 60:00.
QString MinutenSekunden(int64_t ms) {
    const int64_t s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString Schritttext(Laufschritt schritt) {
    switch (schritt) {
    case Laufschritt::Schnellplan:
        return QString::fromUtf8(_("erster Plan wird erstellt"));
    case Laufschritt::Stufe:
        return QString::fromUtf8(_("LP-Stufe rechnet"));
    case Laufschritt::Klassisch:
        return QString::fromUtf8(_("klassische Suche rechnet"));
    case Laufschritt::Keiner:
        break;
    }
    return {};
}

QString Verzichttext(Stufenverzicht verzicht) {
    switch (verzicht) {
    case Stufenverzicht::Zeit:
        return QString::fromUtf8(_("LP-Stufe ausgelassen: Zeit reicht nicht"));
    case Stufenverzicht::Groesse:
        return QString::fromUtf8(_("LP-Stufe ausgelassen: Auftrag zu groß"));
    case Stufenverzicht::Keiner:
        break;
    }
    return {};
}

// " – " and the running step, the gap to the bound and the stage's absence, those known.
QString Einzelheiten(const TLaufstand& stand) {
    QStringList teile{Schritttext(stand.schritt)};
    if (!stand.abstand.isEmpty())
        teile << QString::fromUtf8(_("Abstand zur Untergrenze %1")).arg(stand.abstand);
    teile << Verzichttext(stand.verzicht);
    // Steps and absences that do not apply arrive as empty texts. Removing them avoids stray
    // commas, and with nothing left the dash is dropped too.
    teile.removeAll(QString());
    return teile.isEmpty() ? QString() : QStringLiteral(" – ") + teile.join(QStringLiteral(", "));
}

} // namespace

QString Laufstatustext(bool laeuft, int staebe, int64_t laufzeit, int64_t seitVerbesserung,
                       int verbesserungen, const TLaufstand& stand) {
    if (!laeuft)
        return QString::fromUtf8(_("Fertig nach %1 – %2 Verbesserungen"))
            .arg(MinutenSekunden(laufzeit))
            .arg(verbesserungen);
    // A negative bar count means that there is no plan yet; 0 would be shown as a plan of 0 bars.
    if (staebe < 0)
        return QString::fromUtf8(_("Optimierung läuft – noch kein Plan, %1"))
                   .arg(MinutenSekunden(laufzeit)) +
               Einzelheiten(stand);
    return QString::fromUtf8(_("Optimierung läuft – bester Plan: %1 Stäbe, seit %2 keine "
                               "Verbesserung"))
               .arg(staebe)
               .arg(MinutenSekunden(seitVerbesserung)) +
           Einzelheiten(stand);
}

void TLaufstatus::Beginne() {
    FStart.start();
    // Started with the run, so that until the first improvement the time without one counts from
    // the beginning.
    FVerbessert.start();
    FVerbesserungen = 0;
    FLaeuft = true;
}

void TLaufstatus::Verbessert() {
    FVerbessert.start();
    ++FVerbesserungen;
}

void TLaufstatus::Beende() {
    // Keeps the duration, as the start timer runs on and the finished text would otherwise keep
    // growing. Without a begun run it is 0.
    FDauer = FStart.isValid() ? FStart.elapsed() : 0;
    FLaeuft = false;
}

void TLaufstatus::Vergiss() {
    // The text depends on this timer being valid, so invalidating it is enough to hide the stored
    // duration and count.
    FStart.invalidate();
    FLaeuft = false;
}

QString TLaufstatus::Text(int staebe, const TLaufstand& stand) const {
    if (!FStart.isValid())
        return {};
    return Laufstatustext(FLaeuft, staebe, FLaeuft ? FStart.elapsed() : FDauer,
                          FVerbessert.elapsed(), FVerbesserungen, stand);
}

} // namespace kavozr
