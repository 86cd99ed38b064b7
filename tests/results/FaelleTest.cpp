// Whole orders run from the order file to the machine CSV, the saw plan workbook and the
// totals of the result display, one folder of tests/cases per order (see its README.md).
// KAVOZR_CASES_UPDATE=1 writes the expected files from the current program instead.

#include "Ergebnisrahmen.h"
#include "ExcelTestmappe.h"

#include "base/Fehler.h"
#include "results/Auftragsberechnung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace kavozr::test {
namespace {

const QString Faelle = QStringLiteral(KAVOZR_SOURCE_DIR "/tests/cases");

// Every order is read and shown with German number formats, as on the saws' systems.
const QLocale Gebietsschema(QLocale::German, QLocale::Germany);

bool Aktualisieren() {
    return qEnvironmentVariableIntValue("KAVOZR_CASES_UPDATE") == 1;
}

QByteArray Lies(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + pfad.toStdString());
    return datei.readAll();
}

// key=value lines, "#" starts a comment line; an unknown key fails the case.
using TEinstellungen = std::map<QString, QString>;

TEinstellungen LiesEinstellungen(const QString& pfad, const QStringList& erlaubt) {
    TEinstellungen werte;
    if (!QFile::exists(pfad))
        return werte;
    for (const QString& zeile : QString::fromUtf8(Lies(pfad)).split('\n')) {
        const QString z = zeile.trimmed();
        if (z.isEmpty() || z.startsWith('#'))
            continue;
        const qsizetype gleich = z.indexOf('=');
        const QString schluessel = z.left(gleich).trimmed();
        if (gleich < 0 || !erlaubt.contains(schluessel))
            throw std::runtime_error(pfad.toStdString() + ": unknown line " + z.toStdString());
        werte[schluessel] = z.mid(gleich + 1).trimmed();
    }
    return werte;
}

// Numbers of the settings files are written with a decimal point.
template <class T> std::optional<T> Zahl(const TEinstellungen& werte, const QString& schluessel) {
    const auto it = werte.find(schluessel);
    if (it == werte.end())
        return std::nullopt;
    bool ok = false;
    const double wert = QLocale::c().toDouble(it->second, &ok);
    if (!ok)
        throw std::runtime_error("no number: " + it->second.toStdString());
    return static_cast<T>(wert);
}

TMaschinendatensatz LiesMaschine(const QDir& fall) {
    const TEinstellungen w = LiesEinstellungen(
        fall.filePath("maschine.ini"),
        {"NR", "BEZ", "SCHNITTKBREITE", "RESTSPANNL", "GEHVONWINKEL", "GEHBISWINKEL", "FIXWINKEL"});
    TMaschinendatensatz m;
    m.NR = Zahl<int32_t>(w, "NR").value_or(1);
    m.BEZ = w.contains("BEZ") ? w.at("BEZ").toStdString() : std::string();
    m.SCHNITTKBREITE = Zahl<long double>(w, "SCHNITTKBREITE");
    m.RESTSPANNL = Zahl<long double>(w, "RESTSPANNL");
    m.GEHVONWINKEL = Zahl<int32_t>(w, "GEHVONWINKEL");
    m.GEHBISWINKEL = Zahl<int32_t>(w, "GEHBISWINKEL");
    m.FIXWINKEL = Zahl<int32_t>(w, "FIXWINKEL");
    return m;
}

// Without limits the search ends by itself, so the plan does not depend on the machine's
// speed.
struct TLauf {
    int tiefe = 1; // "M"
    int32_t maxZeit = 0, maxIter = 0;
    std::optional<int> ablagen; // output trays; none: one per finished length
    Optimierungsart art = Optimierungsart::Kombiniert;
};

TLauf LiesLauf(const QDir& fall) {
    const TEinstellungen w = LiesEinstellungen(fall.filePath("lauf.ini"),
                                               {"Rechentiefe", "MaxZeit", "MaxIter", "Ablagen",
                                                "Optimierung"});
    TLauf lauf;
    if (w.contains("Rechentiefe"))
        lauf.tiefe = static_cast<int>(QStringList{"S", "M", "L"}.indexOf(w.at("Rechentiefe")));
    if (lauf.tiefe < 0)
        throw std::runtime_error("Rechentiefe is S, M or L");
    lauf.maxZeit = Zahl<int32_t>(w, "MaxZeit").value_or(0);
    lauf.maxIter = Zahl<int32_t>(w, "MaxIter").value_or(0);
    lauf.ablagen = Zahl<int>(w, "Ablagen");
    if (w.contains("Optimierung") && w.at("Optimierung") == QLatin1String("klassisch"))
        lauf.art = Optimierungsart::Klassisch;
    return lauf;
}

// "Optimierung!A1": the cell address as the spreadsheet shows it.
QString Adresse(const XlsxBlatt& blatt, int zeile, int spalte) {
    QString buchstaben;
    for (int s = spalte; s > 0; s = (s - 1) / 26)
        buchstaben.prepend(QChar('A' + (s - 1) % 26));
    return blatt.name + '!' + buchstaben + QString::number(zeile);
}

// One line per non-empty cell: address, text, and the marks "fett" and "farbe=" where set.
QByteArray MappeAlsText(const TErgebnisanzeige& anzeige) {
    QString text;
    for (const XlsxBlatt& blatt : SchreibeStandard(anzeige).blaetter)
        for (const auto& [ort, zelle] : blatt.zellen)
            if (!zelle.text.isEmpty())
                text += Adresse(blatt, ort.first, ort.second) + '\t' + zelle.text +
                        (zelle.fett ? "\tfett" : "") +
                        (zelle.farbe.isEmpty() ? QString() : "\tfarbe=" + zelle.farbe) + '\n';
    return text.toUtf8();
}

QString Zahltext(long double wert) {
    return QString::number(static_cast<double>(wert), 'g', 15);
}

// The information box as shown, and the totals of the displayed plan.
QByteArray SummenAlsText(const TErgebnisanzeige& anzeige) {
    const TBearbeitung& plan = *anzeige.GetAuftrag()->bdisplay;
    const std::pair<const char*, QString> werte[] = {
        {"verplanter Verbrauch LL", anzeige.Texte.hlSumme},
        {"Summe verplanter FL", anzeige.Texte.fixlSumme},
        {"Restlängen zurück ins Lager", anzeige.Texte.lagerRest},
        {"Maschinenbedingter Entfall", anzeige.Texte.maschrest},
        {"Entfall", anzeige.Texte.rest},
        {"Anzahl Schnitte", anzeige.Texte.anzSchnitte},
        {"Dauer", anzeige.Texte.estTime},
        {"Untergrenze", anzeige.Untergrenze},
        {"Abstand zur Untergrenze", anzeige.Abstand},
        {"Meldung", Erfuellungstext(anzeige.Erfuellung)},
        {"tot_hl", QString::number(plan.tot_hl)},
        {"tot_hlmm", Zahltext(plan.tot_hlmm)},
        {"tot_flmm", Zahltext(plan.tot_flmm)},
        {"tot_komplett", QString::number(plan.tot_komplett)},
    };
    QString text;
    for (const auto& [schluessel, wert] : werte)
        text += QString::fromUtf8(schluessel) + '=' + wert + '\n';
    return text.toUtf8();
}

// What one order gives: the refusal, or the three outputs.
struct TFallErgebnis {
    QString fehler;
    std::map<QString, QByteArray> dateien;
};

// The first refusal on the way: the order file, its validation, the computation, the CSV.
QString Berechne(TAuftragsberechnung& r, const QDir& fall) {
    try {
        r.LadeDatei(fall.filePath("auftrag.kza"));
        const TLauf lauf = LiesLauf(fall);
        r.Berechnung(LiesMaschine(fall), lauf.maxZeit, lauf.maxIter);
        if (lauf.ablagen)
            r.lauf.cb_ablageplaetze.ItemIndex = *lauf.ablagen - 1;
        r.Optimierung = lauf.art;
        r.StarteBerechnung(lauf.tiefe);
    } catch (const EMeldung& e) {
        return QString::fromUtf8(e.what());
    }
    return r.CheckCanSaveCSVMaschine();
}

TFallErgebnis RechneFall(const QDir& fall) {
    TAuftragsberechnung r(Gebietsschema);
    TFallErgebnis e;
    e.fehler = Berechne(r, fall);
    if (!e.fehler.isEmpty())
        return e;
    const QTemporaryDir tmp;
    const QString csv = tmp.filePath("maschine.csv");
    r.SaveCSVMaschine(csv);
    e.dateien["erwartet.csv"] = Lies(csv);
    e.dateien["erwartet-mappe.txt"] = MappeAlsText(r.anzeige);
    e.dateien["erwartet-summen.txt"] = SummenAlsText(r.anzeige);
    return e;
}

// Compares one output with its expected file, or writes that file when updating.
void Vergleiche(const QDir& fall, const QString& name, const QByteArray& ist) {
    const QString pfad = fall.filePath(name);
    if (Aktualisieren()) {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(ist) == ist.size())
            << pfad.toStdString();
        return;
    }
    ASSERT_TRUE(QFile::exists(pfad)) << "missing " << pfad.toStdString();
    EXPECT_EQ(ist.toStdString(), Lies(pfad).toStdString()) << name.toStdString();
}

const QStringList Ausgaben{"erwartet.csv", "erwartet-mappe.txt", "erwartet-summen.txt",
                           "erwartet-fehler.txt"};

std::vector<QString> Fallnamen() {
    const QStringList namen = QDir(Faelle).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return {namen.begin(), namen.end()};
}

class Fall : public testing::TestWithParam<QString> {};

TEST_P(Fall, GivesTheExpectedOutputs) {
    const QDir fall(Faelle + '/' + GetParam());
    const TFallErgebnis e = RechneFall(fall);
    std::map<QString, QByteArray> dateien = e.dateien;
    if (!e.fehler.isEmpty())
        dateien["erwartet-fehler.txt"] = e.fehler.toUtf8() + '\n';
    for (const QString& name : Ausgaben) {
        if (dateien.contains(name))
            Vergleiche(fall, name, dateien.at(name));
        else if (Aktualisieren())
            QFile::remove(fall.filePath(name));
        else
            EXPECT_FALSE(QFile::exists(fall.filePath(name)))
                << name.toStdString() << " expected, but the order gave "
                << (e.fehler.isEmpty() ? "no refusal" : e.fehler.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Fall, testing::ValuesIn(Fallnamen()),
                         [](const testing::TestParamInfo<QString>& info) {
                             QString name = info.param;
                             name.replace('-', '_');
                             return name.toStdString();
                         });

} // namespace
} // namespace kavozr::test
