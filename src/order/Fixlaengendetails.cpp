/*
 * Holds the state of the finished-length dialog as plain texts and flags, and converts between
 * them and a grid row. Lade splits the row's details text over the edits of one page, Pruefe
 * checks the active page, and Ergebnis joins the edits into a row again. PC decides which page's
 * edits the last two read, and the schema code decides which dimensions are visible. Pruefe has to
 * pass before Ergebnis is used, since Ergebnis does no checking.
 */
#include "order/Fixlaengendetails.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Texte.h"
#include "base/Token.h"
#include "geometry/Schnittschema.h"
#include "order/Eingabefehler.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace kavozr {

namespace {

// "Länge L" and "Winkel A" show their word in the user's language.
QString AngezeigtesLabel(const std::string& label) {
    for (const char* wort : {"Länge", "Winkel"}) {
        const std::string w(wort);
        // Just the leading word is translated and the rest is appended untouched, so "Winkel A"
        // becomes the translated word followed by " A".
        if (label.starts_with(w))
            return QString::fromUtf8(_(wort)) + QString::fromStdString(label.substr(w.size()));
    }
    return QString::fromStdString(label);
}

const TSchnittschema* Schema(const QString& code) {
    return FindSchnittschema(code.toStdString());
}

} // namespace

TFixlaengendetails::TFixlaengendetails(TZahlenformat zahlen, QString programmordner)
    : Zahlen(std::move(zahlen)), FProgrammordner(std::move(programmordner)) {
    // Brings labels, visibility and drawing in line with the initial schema code.
    ZeigeSchema();
}

QString TFixlaengendetails::WswBild() const {
    return FProgrammordner + QStringLiteral("/images/schema_wsw.png");
}

QString TFixlaengendetails::SchemaBild(const QString& code) const {
    return FProgrammordner + QStringLiteral("/images/") + code + QStringLiteral(".png");
}

void TFixlaengendetails::Lade(const TFixlDialogwerte& werte) {
    E_Teilenummer = werte.ID;
    std::string details = werte.Details.toStdString();
    const QString erstes = QString::fromStdString(NextToken(details, " "));
    // A length of 0 counts as not given: the length edit then keeps its content, as does the count
    // edit further down.
    const QString laenge = werte.Laenge != 0 ? Zahlen.Kurz(werte.Laenge) : QString();
    if (erstes != QLatin1String("WSW") && Schema(erstes)) {
        PC = SeiteSchema;
        SetzeSchemaNr(erstes);
        if (!laenge.isEmpty())
            e_schabm[1] = laenge;
        // Dimension 1 is the row's length and is not part of the details text, so its tokens start
        // at edit 2: a code followed by "10 20" puts 10 in edit 2 and 20 in edit 3.
        for (int i = 2; i <= 5; ++i)
            e_schabm[i] = QString::fromStdString(NextToken(details, " "));
    } else {
        PC = SeiteLaengeWinkel;
        if (!laenge.isEmpty())
            e_laenge = laenge;
        // Angle 2 comes before angle 1 in the text; Ergebnis writes them in the same order.
        e_winkel2 = QString::fromStdString(NextToken(details, " "));
        E_Winkel1 = QString::fromStdString(NextToken(details, " "));
        for (QString* winkel : {&e_winkel2, &E_Winkel1})
            if (winkel->isEmpty())
                *winkel = QStringLiteral("0");
    }
    if (werte.Anzahl != 0)
        E_Anzahl = QString::number(werte.Anzahl);
}

void TFixlaengendetails::SetzeSchemaNr(const QString& text) {
    E_SchemaNr = text.toUpper();
    ZeigeSchema();
}

void TFixlaengendetails::ZeigeSchema() {
    const TSchnittschema* schema = Schema(E_SchemaNr);
    for (int i = 1; i <= 5; ++i) {
        // An empty label marks a dimension the schema does not have. The typed values in e_schabm
        // stay when the code changes; only what is shown around them follows it.
        l_schabm[i] = schema ? AngezeigtesLabel(schema->label_abm[i]) : QString();
        schabmSichtbar[i] = !l_schabm[i].isEmpty();
    }
    img_schema = schema ? SchemaBild(E_SchemaNr) : QString();
}

void TFixlaengendetails::PCChange(int seite) {
    PC = seite;
    // Goes through SetzeSchemaNr so that labels, visibility and drawing are brought up to date
    // with the emptied code.
    if (seite == SeiteLaengeWinkel && !E_SchemaNr.isEmpty())
        SetzeSchemaNr(QString());
}

void TFixlaengendetails::Pruefe() const {
    const auto fehler = [](const char* meldung, const QString& edit) {
        throw EEingabefehler(EMeldung(meldung), {edit});
    };
    // A number the gate takes for what the edit holds.
    const auto ungueltig = [this](const QString& text, bool (*zulaessig)(long double)) {
        const std::optional<long double> x = Zahlen.Zahl(text);
        return !x || !zulaessig(*x);
    };
    // Text that is no whole number becomes -1 and so passes through the same check as a typed
    // count.
    if (!AnzahlZulaessig(Zahlen.Ganzzahl(E_Anzahl).value_or(-1)))
        fehler(N_("Die Anzahl fehlt oder ist ungültig"), QStringLiteral("E_Anzahl"));
    if (PC == SeiteLaengeWinkel) {
        // The order of the entries decides which edit is named when several are wrong: angle 2,
        // length, angle 1.
        const std::tuple<const QString*, const char*, bool (*)(long double)> felder[] = {
            {&e_winkel2, "e_winkel2", WinkelZulaessig},
            {&e_laenge, "e_laenge", LaengeZulaessig},
            {&E_Winkel1, "E_Winkel1", WinkelZulaessig}};
        for (const auto& [text, edit, zulaessig] : felder)
            if (ungueltig(*text, zulaessig))
                fehler(N_("Die Länge oder Winkel sind unvollständig oder fehlerhaft"),
                       QLatin1String(edit));
    } else {
        if (E_SchemaNr.isEmpty() || !Schema(E_SchemaNr))
            fehler(N_("Das Schema fehlt oder ist ungültig"), QStringLiteral("E_SchemaNr"));
        // Dimension 1 is the length L; what the others give is checked when the order is read.
        for (int i = 1; i <= 5; ++i)
            if (schabmSichtbar[i] &&
                (i == 1 ? ungueltig(e_schabm[i], LaengeZulaessig) : !Zahlen.Zahl(e_schabm[i])))
                fehler(N_("Die Abmessungen sind unvollständig oder fehlerhaft"),
                       QStringLiteral("e_schabm%1").arg(i));
    }
    // Applies to both pages and comes last, so a wrong number is reported before a wrong part
    // number.
    if (!TextZulaessig(E_Teilenummer.toStdString(), MaxTeilenummer))
        throw EEingabefehler(
            EMeldung(N_("Die Teilenummer darf höchstens %d Zeichen und keine Steuerzeichen "
                        "enthalten."),
                     {std::to_string(MaxTeilenummer)}),
            {QStringLiteral("E_Teilenummer")});
}

TFixlDialogwerte TFixlaengendetails::Ergebnis(const TFixlDialogwerte& vorher) const {
    // Starting from the previous row carries over whatever the dialog does not edit.
    TFixlDialogwerte werte = vorher;
    werte.ID = E_Teilenummer;
    werte.Anzahl = Zahlen.GanzzahlOder(E_Anzahl);
    if (PC == SeiteLaengeWinkel) {
        // The edits go in as typed: 45 for angle 2 and 30 for angle 1 give "WSW 45 30".
        werte.Details = QStringLiteral("WSW ") + e_winkel2 + QLatin1Char(' ') + E_Winkel1;
        werte.Laenge = Zahlen.ZahlOder(e_laenge);
        return werte;
    }
    werte.Details = E_SchemaNr;
    werte.Laenge = Zahlen.ZahlOder(e_schabm[1]);
    // A hidden dimension writes nothing, not even a placeholder, while Lade assigns the tokens by
    // position.
    for (int i = 2; i <= 5; ++i)
        if (schabmSichtbar[i])
            werte.Details += QLatin1Char(' ') + e_schabm[i];
    return werte;
}

} // namespace kavozr
