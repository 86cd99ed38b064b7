#include "app/cli/SolveJson.h"

#include "engine/Auftragsvorbereitung.h"
#include "engine/Bearbeitung.h"
#include "lpstage/Untergrenze.h"
#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "geometry/Schnittschema.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <string>

namespace kavozr::cli {

namespace {

// A key whose value is refused; the list entry it belongs to is added where it is known.
struct TUngueltig {
    QString schluessel;
};

[[noreturn]] void ungueltig(const QString& schluessel) {
    throw TUngueltig{schluessel};
}

// An optional number; absent or null gives the default.
long double zahl(const QJsonObject& o, const QString& schluessel, long double vorgabe) {
    const QJsonValue v = o.value(schluessel);
    if (v.isUndefined() || v.isNull())
        return vorgabe;
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        ungueltig(schluessel);
    return v.toDouble();
}

// An optional number the gate takes.
long double geprueft(const QJsonObject& o, const QString& schluessel, long double vorgabe,
                     bool (*zulaessig)(long double)) {
    const long double x = zahl(o, schluessel, vorgabe);
    if (!zulaessig(x))
        ungueltig(schluessel);
    return x;
}

int ganzzahl(const QJsonObject& o, const QString& schluessel, int vorgabe) {
    const long double x = zahl(o, schluessel, vorgabe);
    if (x != std::truncl(x) || std::fabs(x) > 2e9L)
        ungueltig(schluessel);
    return static_cast<int>(x);
}

bool schalter(const QJsonObject& o, const QString& schluessel, bool vorgabe) {
    const QJsonValue v = o.value(schluessel);
    if (v.isUndefined() || v.isNull())
        return vorgabe;
    if (!v.isBool())
        ungueltig(schluessel);
    return v.toBool();
}

QJsonArray liste(const QJsonObject& o, const QString& schluessel) {
    const QJsonValue v = o.value(schluessel);
    if (!v.isArray())
        ungueltig(schluessel);
    return v.toArray();
}

// A deduction, which must have at most two decimals.
long double zweiNachkommastellen(const QJsonObject& o, const QString& schluessel,
                                 const char* meldung) {
    const long double v = geprueft(o, schluessel, 0, AbzugZulaessig);
    if (!HatHoechstensZweiNachkommastellen(v))
        throw EMeldung(meldung);
    return v;
}

// Each entry of a list read by lies; a refused value is named with its entry, counted from 1.
template <class TLies>
void jedesElement(const QJsonArray& eintraege, const char* name, TLies lies) {
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        if (!eintraege[i].isObject())
            ungueltig(QLatin1String(name));
        try {
            lies(eintraege[i].toObject());
        } catch (const TUngueltig& u) {
            throw EMeldung(N_("Die Angabe \"%s\" des %d. Eintrags von \"%s\" ist ungültig."),
                           {u.schluessel.toStdString(), std::to_string(i + 1), name});
        }
    }
}

void leseLager(const QJsonArray& stock, TAuftrag& job) {
    if (stock.isEmpty())
        throw EMeldung(N_("Sie haben keine Lagerlängen angegeben!"));
    if (stock.size() > MaxIt)
        throw EMeldung(N_("Die Anzahl der Lagerlängen ist auf maximal %d begrenzt!"),
                       {std::to_string(MaxIt)});
    jedesElement(stock, "stock", [&](const QJsonObject& e) {
        TLagerLaenge l;
        l.laenge = geprueft(e, "length", 0, LaengeZulaessig);
        l.anzahl = static_cast<int32_t>(geprueft(e, "count", 1, AnzahlZulaessig));
        l.prio = schalter(e, "prio", false);
        job.source_hsl.push_back(l);
    });
}

// An angle of a piece: one the saw cuts with miter, none (0) without.
long double winkel(const QJsonObject& e, const QString& schluessel, const TAuftrag& job) {
    const long double w = zahl(e, schluessel, 0);
    if (job.ber_usegehrung ? !WinkelFuerSaege(w, job.masch_minwinkel, job.masch_maxwinkel) : w != 0)
        ungueltig(schluessel);
    return w;
}

void leseStuecke(const QJsonArray& pieces, TAuftrag& job) {
    if (pieces.isEmpty())
        throw EMeldung(N_("Sie haben keine Fixlängen angegeben!"));
    job.cntfixorigins = 1;
    jedesElement(pieces, "pieces", [&](const QJsonObject& e) {
        Tfixlaenge f;
        f.laenge = geprueft(e, "length", 0, LaengeZulaessig);
        f.anzahl = static_cast<int32_t>(geprueft(e, "count", 1, AnzahlZulaessig));
        if (f.anzahl < 1)
            ungueltig("count");
        f.id = e.value("id").toString().toStdString();
        if (!TextZulaessig(f.id, MaxIdZeichen))
            ungueltig("id");
        f.winkel1 = winkel(e, "angle1", job);
        f.winkel2 = winkel(e, "angle2", job);
        const int gruppe = ganzzahl(e, "group", 1);
        if (gruppe < 1 || gruppe > 3)
            ungueltig("group");
        job.source_fixl[gruppe].push_back(f);
        job.cntfixorigins = std::max(job.cntfixorigins, gruppe);
    });
}

// The saw's range of cut angles, within -90 to 90 degrees.
void leseWinkelbereich(const QJsonObject& datei, TAuftrag& job) {
    job.masch_minwinkel = ganzzahl(datei, "minAngle", -90);
    job.masch_maxwinkel = ganzzahl(datei, "maxAngle", 90);
    if (job.masch_minwinkel < -MaxWinkel || job.masch_minwinkel > job.masch_maxwinkel)
        ungueltig("minAngle");
    if (job.masch_maxwinkel > MaxWinkel)
        ungueltig("maxAngle");
}

int rechentiefe(const QJsonObject& o) {
    const QJsonValue v = o.value("depth");
    if (v.isUndefined() || v.isNull())
        return 2000;
    const QString s = v.toString();
    if (s == "S" || s == "M")
        return 2000;
    if (s == "L")
        return 20000;
    ungueltig("depth");
}

// Item index of a limit box: null means its last entry.
int auswahl(const QJsonObject& o, const QString& schluessel, int letzter) {
    const int index = ganzzahl(o, schluessel, letzter);
    if (index < 0 || index > letzter)
        ungueltig(schluessel);
    return index;
}

TSolveEinstellungen leseAuftrag(const QJsonObject& datei, TAuftrag& job) {
    const QJsonArray stock = liste(datei, "stock");
    const QJsonArray pieces = liste(datei, "pieces");
    job.ber_usegehrung = schalter(datei, "miter", false);
    leseWinkelbereich(datei, job);
    leseLager(stock, job);
    leseStuecke(pieces, job);
    job.ber_Einheit = "mm";
    job.ber_skb = zweiNachkommastellen(
        datei, "kerf", N_("Die Schnittkanalbreite darf nur zwei Nachkommastellen umfassen."));
    job.ber_asl = zweiNachkommastellen(
        datei, "trim", N_("Die Anschnittlänge darf nur zwei Nachkommastellen umfassen!"));
    job.ber_rsl = zweiNachkommastellen(
        datei, "clamp", N_("Die Restspannlänge darf nur zwei Nachkommastellen umfassen."));
    job.ber_toleranz = zweiNachkommastellen(
        datei, "tolerance", N_("Die +Toleranz darf nur zwei Nachkommastellen umfassen!"));
    job.profil_nr = AusNummer<Profilart>(ganzzahl(datei, "profile", Nummer(Profilart::Rundstahl)));
    job.ber_defaultanordnung =
        AusNummer<Anordnungscode>(ganzzahl(datei, "arrangement", Nummer(Anordnungscode::Liegend)));
    const QJsonValue dims = datei.value("dims");
    if (!dims.isUndefined() && !dims.isNull()) {
        if (!dims.isArray() || dims.toArray().size() > 4)
            ungueltig("dims");
        const QJsonArray a = dims.toArray();
        for (int k = 0; k < a.size(); ++k) {
            if (!a[k].isDouble() || !BetragHoechstens(a[k].toDouble(), MaxLaenge))
                ungueltig("dims");
            job.abm[k + 1] = a[k].toDouble();
        }
    }
    job.ber_maxopttime = ganzzahl(datei, "maxTime", 0);
    job.ber_maxoptiter = ganzzahl(datei, "maxIterations", 0);
    if (job.ber_maxopttime < 0 || job.ber_maxoptiter < 0)
        ungueltig(job.ber_maxopttime < 0 ? "maxTime" : "maxIterations");
    job.ber_singlecutmatbreite =
        GetSingleCutMatBreite(job.profil_nr, job.ber_defaultanordnung, job.abm[1], job.abm[2]);
    TSolveEinstellungen einstellungen;
    einstellungen.maxtiefe = rechentiefe(datei);
    einstellungen.klassisch = schalter(datei, "classic", false);

    FillArrays(job, true);
    job.ber_kbisitemindex = auswahl(datei, "kbis", job.anzfixl - 1);
    job.ber_ablageplaetze = auswahl(datei, "trays", job.anzfixl - 1);
    return einstellungen;
}

} // namespace

TSolveEinstellungen LeseSolveAuftrag(const QJsonObject& datei, TAuftrag& job) {
    try {
        return leseAuftrag(datei, job);
    } catch (const TUngueltig& u) {
        throw EMeldung(N_("Die Angabe \"%s\" ist ungültig."), {u.schluessel.toStdString()});
    }
}

QJsonObject SchreibeSolveErgebnis(const TAuftrag& job, const TBearbeitung& b) {
    QJsonObject o;
    o["tot_komplett"] = b.tot_komplett;
    o["tot_hl"] = b.tot_hl;
    o["tot_hlmm"] = static_cast<double>(b.tot_hlmm);
    o["tot_flmm"] = static_cast<double>(b.tot_flmm);
    o["tot_rest"] = static_cast<qint64>(b.tot_rest);
    o["tot_realrest"] = static_cast<double>(b.tot_realrest);
    o["tot_sawcnt"] = b.tot_sawcnt;
    QJsonArray muster;
    for (const auto& s : b.Staebe) {
        QJsonObject m;
        m["stock_index"] = s->hl_idx;
        m["stock_length"] = job.prodOrglaenge[s->hl_idx];
        m["count"] = s->hl_maxanz;
        QJsonObject stuecke;
        for (int i = 1; i <= job.anzfixl; ++i)
            if (s->fl_anz[i] != 0)
                stuecke[QString::number(i)] = s->fl_anz[i];
        m["pieces"] = stuecke;
        m["hl_rest"] = s->hl_rest;
        m["fl_saworder"] = QString::fromStdString(s->fl_saworder);
        m["fl_sawanw"] = QString::fromStdString(s->fl_sawanw);
        muster.append(m);
    }
    o["patterns"] = muster;
    SchreibeUntergrenze(job, b, o);
    return o;
}

void SchreibeUntergrenze(const TAuftrag& job, const TBearbeitung& plan, QJsonObject& o) {
    const long double grenze = UntergrenzeLagerlaenge(job);
    if (job.untergrenze >= 0) {
        o["lower_bound"] = static_cast<double>(InMillimeter(grenze));
        if (job.anzprodl == 1 && job.prodlaenge[1] > 0)
            o["lower_bound_bars"] = static_cast<double>(std::ceil(
                job.untergrenze / job.prodlaenge[1] - 1e-9L));
    }
    o["proven_optimal"] = IstBewiesenOptimal(job, plan, grenze);
    if (job.herkunft_bopt != Planherkunft::Keine)
        o["stage_of_best"] = job.herkunft_bopt == Planherkunft::LP          ? "lp"
                             : job.herkunft_bopt == Planherkunft::Schnellplan ? "quick"
                                                                            : "classic";
}

} // namespace kavozr::cli
