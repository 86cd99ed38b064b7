/*
 * Adds up the figures of a result plan and words them for display. Planzahlen walks the rows once,
 * summing in hundredths with each row weighted by its bar count, and converts the remnant figures
 * to millimetres at the end. Verbrauch and fertig stay in hundredths, so Plantexte converts those
 * two and takes the remnants as they are.
 */
#include "results/Planzahlen.h"

#include "base/Hundertstel.h"
#include "base/Rundung.h"
#include "base/Texte.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace kavozr {

namespace {

QString tr_(const char* text) {
    return QString::fromUtf8(_(text));
}

} // namespace

TPlanzahlen Planzahlen(const TAuftrag& job, const TErgebnisplan& plan) {
    const int n = job.anzprodl;
    const int m = job.anzfixl;
    const long double RSL = InHundertstel(job.ber_rsl);
    const long double ASL = InHundertstel(job.ber_asl);
    const long double KT = InHundertstel(job.ber_skb + job.ber_toleranz);
    TPlanzahlen z;
    z.staebe.assign(n + 1, 0);
    z.teile.assign(m + 1, 0);
    int64_t HL = 0;
    long double REST = 0, LR = 0, MR = 0, flaeche = 0;
    TBearbeitung zeilenplan(const_cast<TAuftrag*>(&job)); // reads the job only
    for (const TPlanzeile& zeile : plan.Zeilen()) {
        const int64_t c = zeile.Staebe();
        // The range test protects both arrays, since a row may name no valid stock length.
        if (zeile.hl >= 1 && zeile.hl <= n) {
            HL += c * job.prodOrglaenge[zeile.hl];
            z.staebe[zeile.hl] += c;
        }
        // Rows that cut nothing stay out of the temporary plan from which the key figures are
        // computed.
        if (c == 0)
            continue;
        auto stab = std::make_unique<TStab>(Zeilenstab(job, zeile));
        z.schnitte += c * stab->fl_sawcnt;
        zeilenplan.Staebe.push_back(std::move(stab));
        for (int j = 1; j <= m; ++j) {
            // The finished length is summed from fixLaengenAusFlaeche and rounded only once after
            // the loop, so rounding errors do not grow with the number of pieces.
            flaeche += static_cast<long double>(c * zeile.Teile(j)) * job.fixLaengenAusFlaeche[j];
            z.teile[j] += c * zeile.Teile(j);
        }
        const long double r = zeile.rest;
        REST += c * r;
        // A remnant that returns to stock takes the clamping remnant with it; otherwise that piece
        // counts as machine waste. Either way RSL is counted exactly once per bar.
        if (GehtInsLager(job, r)) {
            LR += c * (r + RSL);
            MR += c * (ASL + KT);
        } else {
            MR += c * (RSL + ASL + KT);
        }
    }
    // Adds one KT per piece to the one already counted per bar: a bar with 3 pieces loses 4 KT.
    for (int j = 1; j <= m; ++j)
        MR += z.teile[j] * KT;
    int64_t FL = 0;
    // Without a displayed plan, fertig stays 0 and the key figures keep their defaults.
    if (job.bdisplay) {
        FL = static_cast<int64_t>(RundeHalbGerade(flaeche));
        // The sums are filled before Kennzahlen reads the plan.
        zeilenplan.FillSummen();
        z.kennzahlen = Kennzahlen(zeilenplan);
    }
    z.verbrauch = HL;
    z.fertig = FL;
    z.rest = InMillimeter(REST);
    z.maschrest = InMillimeter(MR);
    z.lagerrest = InMillimeter(LR);
    // What neither pieces, machine waste nor stock explain: 6000 used, 5000 finished, 200 machine
    // waste and 300 to stock leave 500. Rounding may push the difference below 0, hence the lower
    // limit.
    z.brest = std::max(0.0L, RundeHalbGerade(InMillimeter(HL - FL) - z.maschrest - z.lagerrest));
    return z;
}

QString FormatDuration(int t) {
    const int minuten = t / 60;
    // Seconds are dropped from 11 minutes on: 605 s still shows 10min and 5s, while 3725 s shows
    // 1h and 2min. A duration of 0 gives an empty text.
    const int s = minuten > 10 ? 0 : t % 60;
    const int mi = minuten % 60;
    const int h = t / 3600;
    QString text = h != 0 ? QString::number(h) + QLatin1Char('h') : QString();
    if (mi > 0)
        text += QLatin1Char(' ') + QString::number(mi) + tr_("min") + QLatin1Char(' ');
    if (s > 0)
        text += QLatin1Char(' ') + QString::number(s) + tr_("s") + QLatin1Char(' ');
    return text;
}

QString Laengentext(const TAuftrag& job, long double millimeter, const TZahlenformat& zahlen) {
    const bool mm = job.ber_Einheit == "mm";
    // 12500 mm are shown as 12.5 m; any other unit is labelled inches and not divided.
    return zahlen.MitTausendern(millimeter / (mm ? 1000 : 1)) + QLatin1Char(' ') +
           (mm ? tr_("m") : tr_("in."));
}

TPlantexte Plantexte(const TAuftrag& job, const TPlanzahlen& z, const TZahlenformat& zahlen) {
    const auto laenge = [&](long double mm) { return Laengentext(job, mm, zahlen); };
    TPlantexte t;
    t.hlSumme = laenge(InMillimeter(z.verbrauch));
    t.fixlSumme = laenge(InMillimeter(z.fertig));
    t.rest = laenge(z.brest);
    t.maschrest = laenge(z.maschrest);
    t.lagerRest = laenge(z.lagerrest);
    if (!job.bdisplay)
        return t;
    // A cutting time entered in the job takes precedence; 0 means none is set, and the calculated
    // one is used.
    const long double T =
        job.ber_simpleschnittzeit != 0 ? job.ber_simpleschnittzeit : job.calcerg_schnittzeit;
    t.anzSchnitte = QString::number(z.schnitte);
    t.estTime = FormatDuration(TruncInt(z.schnitte * T));
    const TKennzahlen& k = z.kennzahlen;
    const auto stueck = [&](int64_t anzahl, long double summe) {
        return QString::number(anzahl) + QLatin1Char(' ') + tr_("Stk.") + QStringLiteral(" / ") +
               laenge(InMillimeter(summe));
    };
    t.ausbeute = zahlen.MitTausendern(k.ausbeute) + QStringLiteral(" %");
    t.schrott = laenge(InMillimeter(k.schrott));
    t.reste = stueck(k.resteAnzahl, k.resteSumme);
    QStringList zeilen;
    for (const TLagerverbrauch& l : k.lager)
        zeilen << tr_("LL ") + zahlen.Kurz(InMillimeter(l.laenge)) + QStringLiteral(": ") +
                      stueck(l.anzahl, l.summe);
    t.lagerverbrauch = zeilen.join(QLatin1Char('\n'));
    return t;
}

} // namespace kavozr
