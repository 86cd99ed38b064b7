/*
 * Turns the JSON object of a cutting job into a TAuftrag prepared for the engine, plus the run
 * options. Small readers fetch a key, apply its default and check it, throwing TUngueltig with the
 * key's name when it is refused. leseAuftrag gathers the values in a TAuftragswerte and builds the
 * job from them; the keys whose upper limit depends on the built job come last. The miter switch
 * and angle range must be read before the pieces, whose angles are checked against them.
 * TUngueltig stays inside: jedesElement or LeseSolveAuftrag turns it into an EMeldung.
 */
#include "app/cli/SolveJson.h"

#include "engine/Auftragsvorbereitung.h"
#include "engine/Bearbeitung.h"
#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Texte.h"
#include "order/Auftragswerte.h"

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
    // Numbers in quotes are refused, not converted.
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        ungueltig(schluessel);
    return v.toDouble();
}

// An optional number the gate takes.
long double geprueft(const QJsonObject& o, const QString& schluessel, long double vorgabe,
                     bool (*zulaessig)(long double)) {
    const long double x = zahl(o, schluessel, vorgabe);
    // The default passes the gate too, so a default of 0 makes a key mandatory wherever the gate
    // rejects 0.
    if (!zulaessig(x))
        ungueltig(schluessel);
    return x;
}

int ganzzahl(const QJsonObject& o, const QString& schluessel, int vorgabe) {
    const long double x = zahl(o, schluessel, vorgabe);
    // Checked before the cast: 2e9 lies below the largest 32-bit int, 2147483647, so the
    // conversion cannot overflow. 3.0 is taken as 3, while 3.5 and 2.5e9 are refused.
    if (x != std::truncl(x) || std::fabs(x) > 2e9L)
        ungueltig(schluessel);
    return static_cast<int>(x);
}

bool schalter(const QJsonObject& o, const QString& schluessel, bool vorgabe) {
    const QJsonValue v = o.value(schluessel);
    if (v.isUndefined() || v.isNull())
        return vorgabe;
    // Only true and false count; 0, 1 or "true" are refused.
    if (!v.isBool())
        ungueltig(schluessel);
    return v.toBool();
}

QJsonArray liste(const QJsonObject& o, const QString& schluessel) {
    const QJsonValue v = o.value(schluessel);
    // Lists have no default, so an absent one is refused as well. An empty list passes, and the
    // caller has its own message for it.
    if (!v.isArray())
        ungueltig(schluessel);
    return v.toArray();
}

// A deduction the gate takes, with at most two decimals.
long double abzug(const QJsonObject& o, const QString& schluessel, Abzug art) {
    const long double v = geprueft(o, schluessel, 0, AbzugZulaessig);
    PruefeNachkommastellen(art, v);
    return v;
}

// Each entry of a list read by lies; a refused value is named with its entry, counted from 1.
template <class TLies>
void jedesElement(const QJsonArray& eintraege, const char* name, TLies lies) {
    // A bad "angle1" in the third piece is reported with "angle1", 3 and "pieces". An entry that
    // is no object is thrown outside the try block and so names just the list. An EMeldung from
    // lies passes through unchanged.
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

void leseLager(const QJsonArray& stock, TAuftragswerte& w) {
    if (stock.isEmpty())
        throw EMeldung(KeineLagerlaengen);
    // The number of entries is limited before any of them is read.
    if (stock.size() > MaxIt)
        throw EMeldung(LagerlaengenBegrenzt, {std::to_string(MaxIt)});
    jedesElement(stock, "stock", [&](const QJsonObject& e) {
        TLagerLaenge l;
        l.laenge = geprueft(e, "length", 0, LaengeZulaessig);
        l.anzahl = static_cast<int32_t>(geprueft(e, "count", 1, AnzahlZulaessig));
        l.prio = schalter(e, "prio", false);
        w.Lager.push_back(std::move(l));
    });
}

// An angle of a piece: one the saw cuts with miter, none (0) without.
long double winkel(const QJsonObject& e, const QString& schluessel, const TAuftragswerte& w) {
    const long double grad = zahl(e, schluessel, 0);
    // Without miter an angle other than 0 is refused, not ignored, so a job with "angle1": 30 and
    // no "miter" fails instead of being cut straight.
    if (w.Gehrung ? !WinkelFuerSaege(grad, w.MinWinkel, w.MaxWinkel) : grad != 0)
        ungueltig(schluessel);
    return grad;
}

void leseStuecke(const QJsonArray& pieces, TAuftragswerte& w) {
    if (pieces.isEmpty())
        throw EMeldung(KeineFixlaengen);
    w.Gruppen = 1;
    jedesElement(pieces, "pieces", [&](const QJsonObject& e) {
        Tfixlaenge f;
        f.laenge = geprueft(e, "length", 0, LaengeZulaessig);
        f.anzahl = static_cast<int32_t>(geprueft(e, "count", 1, AnzahlZulaessig));
        // Stock entries rely on AnzahlZulaessig alone; a piece must also be wanted at least once.
        if (f.anzahl < 1)
            ungueltig("count");
        // toString() gives an empty text when the id is absent or is not a string.
        f.id = e.value("id").toString().toStdString();
        if (!TextZulaessig(f.id, MaxIdZeichen))
            ungueltig("id");
        f.winkel1 = winkel(e, "angle1", w);
        f.winkel2 = winkel(e, "angle2", w);
        const int gruppe = ganzzahl(e, "group", 1);
        if (gruppe < 1 || gruppe > 3)
            ungueltig("group");
        // Groups 1 to 3 go to indices 0 to 2. Gruppen ends as the highest number used, so pieces
        // in groups 1 and 3 give 3, with the second list empty.
        w.Fixlaengen[gruppe - 1].push_back(std::move(f));
        w.Gruppen = std::max(w.Gruppen, gruppe);
    });
}

// The saw's range of cut angles, within -90 to 90 degrees.
void leseWinkelbereich(const QJsonObject& datei, TAuftragswerte& w) {
    w.MinWinkel = ganzzahl(datei, "minAngle", -90);
    w.MaxWinkel = ganzzahl(datei, "maxAngle", 90);
    // A reversed range is blamed on "minAngle": 50 to 40 names it, while -90 to 95 names
    // "maxAngle". Together the two tests keep both ends within the limits.
    if (w.MinWinkel < -MaxWinkel || w.MinWinkel > w.MaxWinkel)
        ungueltig("minAngle");
    if (w.MaxWinkel > MaxWinkel)
        ungueltig("maxAngle");
}

Rechentiefe rechentiefe(const QJsonObject& o) {
    const QJsonValue v = o.value("depth");
    // Taking the default from TLaufoptionen keeps it in one place.
    if (v.isUndefined() || v.isNull())
        return TLaufoptionen().Tiefe;
    const std::optional<Rechentiefe> tiefe = RechentiefeAusText(v.toString());
    if (!tiefe)
        ungueltig("depth");
    return *tiefe;
}

// Item index of a limit box: null means its last entry.
int auswahl(const QJsonObject& o, const QString& schluessel, int letzter) {
    const int index = ganzzahl(o, schluessel, letzter);
    if (index < 0 || index > letzter)
        ungueltig(schluessel);
    return index;
}

void leseProfil(const QJsonObject& datei, TAuftragswerte& w) {
    w.Profil = AusNummer<Profilart>(ganzzahl(datei, "profile", Nummer(Profilart::Rundstahl)));
    w.Anordnung =
        AusNummer<Anordnungscode>(ganzzahl(datei, "arrangement", Nummer(Anordnungscode::Liegend)));
    const QJsonValue dims = datei.value("dims");
    if (dims.isUndefined() || dims.isNull())
        return;
    // At most four dimensions are taken, which bounds the index into Abm below. With fewer, the
    // remaining entries keep their initial values.
    if (!dims.isArray() || dims.toArray().size() > 4)
        ungueltig("dims");
    const QJsonArray a = dims.toArray();
    for (int k = 0; k < a.size(); ++k) {
        if (!a[k].isDouble() || !BetragHoechstens(a[k].toDouble(), MaxLaenge))
            ungueltig("dims");
        w.Abm[k] = a[k].toDouble();
    }
}

TLaufoptionen leseAuftrag(const QJsonObject& datei, TAuftrag& job) {
    const QJsonArray stock = liste(datei, "stock");
    const QJsonArray pieces = liste(datei, "pieces");
    TAuftragswerte w;
    w.Gehrung = schalter(datei, "miter", false);
    leseWinkelbereich(datei, w);
    leseLager(stock, w);
    leseStuecke(pieces, w);
    w.Schnittkanal = abzug(datei, "kerf", Abzug::Schnittkanal);
    w.Anschnitt = abzug(datei, "trim", Abzug::Anschnitt);
    w.Restspannlaenge = abzug(datei, "clamp", Abzug::Restspannlaenge);
    w.Toleranz = abzug(datei, "tolerance", Abzug::Toleranz);
    leseProfil(datei, w);
    TLaufoptionen optionen;
    optionen.MaxZeit = ganzzahl(datei, "maxTime", 0);
    optionen.MaxVerbesserungen = ganzzahl(datei, "maxIterations", 0);
    // If both are negative, "maxTime" is the one named.
    if (optionen.MaxZeit < 0 || optionen.MaxVerbesserungen < 0)
        ungueltig(optionen.MaxZeit < 0 ? "maxTime" : "maxIterations");
    optionen.Tiefe = rechentiefe(datei);
    optionen.Klassisch = schalter(datei, "classic", false);

    // The order matters: the job is built, its arrays are filled, and only then is anzfixl used as
    // the limit for "kbis" and "trays". SetzeMustergrenzen needs both results and comes last.
    BaueAuftrag(w, optionen, job);
    FillArrays(job, true);
    // The file counts from 0, the options from 1. With anzfixl 5 the last index is 4: an absent
    // "kbis" gives 5, 0 gives 1, and 5 is refused.
    optionen.FixlProStab = auswahl(datei, "kbis", job.anzfixl - 1) + 1;
    optionen.Ablagefaecher = auswahl(datei, "trays", job.anzfixl - 1) + 1;
    SetzeMustergrenzen(optionen, job);
    return optionen;
}

} // namespace

// Handles keys outside the lists, which have no entry number to report. A refused "kbis" or
// "trays" is found after the job was built, so on an exception the job's contents must not be
// used.
TLaufoptionen LeseSolveAuftrag(const QJsonObject& datei, TAuftrag& job) {
    try {
        return leseAuftrag(datei, job);
    } catch (const TUngueltig& u) {
        throw EMeldung(N_("Die Angabe \"%s\" ist ungültig."), {u.schluessel.toStdString()});
    }
}

} // namespace kavozr::cli
