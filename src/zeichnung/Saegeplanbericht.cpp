/*
 * Paints the saw plan as a paged report: a header with job data and figures, then for each bar
 * pattern a caption, a picture and a table of pieces, and a footer on each page. Alle first
 * gathers the patterns with their trays, and the constructor of Bericht divides them into pages,
 * since the footer names the total number. Male then paints by that division. The height reckoned
 * for a pattern must therefore equal the height that painting it uses, or the contents run into
 * the footer.
 */
#include "zeichnung/Saegeplanbericht.h"

#include "base/Hundertstel.h"
#include "base/Texte.h"
#include "order/Profilliste.h"
#include "results/Ablagenzuordnung.h"
#include "results/Planzahlen.h"
#include "zeichnung/Stabzeichnung.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace kavozr {

namespace {

// Lengths on the page in points (1/72 inch).
constexpr double Zeilenhoehe = 13;
// Includes the 4 points that MaleMuster leaves free below the picture.
constexpr double Zeichnungshoehe = 62;
constexpr double Abstand = 12;
constexpr double Fusshoehe = 20;

QString text(const char* deutsch) {
    return QString::fromUtf8(_(deutsch));
}

// The painter is scaled to points, so one pixel of the font is one point on the page. A size in
// points would be converted by the device's resolution and then scaled once more.
QFont schrift(double groesse, bool fett = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(groesse));
    f.setBold(fett);
    // Without ligatures, so that the PDF's text is found as typed (no single glyph for "fi").
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// A line of the header: a title and its value, shortened where it does not fit.
struct Kopfzeile {
    QString titel, wert;
    // A path keeps its end, the file's name.
    Qt::TextElideMode kuerzen = Qt::ElideMiddle;
};

// What the report reads: the job, its plan and the number format.
struct Ergebnis {
    const TAuftrag& a;
    const TErgebnisplan& plan;
    const TZahlenformat& zahlen;
};

// One bar pattern of the report: its row, picture and pieces.
struct Muster {
    int nr;
    TStabbild bild;
    struct Teil {
        int j;
        int32_t jeStab;
        QString ablage;
    };
    std::vector<Teil> teile;

    // Has to agree with the steps of y in MaleMuster: caption, picture, one table row for the
    // titles and one per piece, gap. With three pieces that is 13 + 62 + 13 * 4 + 12 = 139 points.
    double Hoehe() const {
        return Zeilenhoehe + Zeichnungshoehe + Zeilenhoehe * (1 + teile.size()) + Abstand;
    }
};

// The tray of each finished length of each bar row, as the saw plan assigns them.
class Ablagen : public TAblagenfolge {
public:
    // The object hands itself over as receiver of the assignment. In the constructor's body zeile
    // and fach are already set up, so the callbacks can fill them.
    explicit Ablagen(const Ergebnis& e) { OrdneAblagenZu(e.a, e.plan, *this); }
    QString Fuer(std::size_t zeile, int j) const {
        const auto t = fach.find({zeile, j});
        return t != fach.end() ? QString::number(t->second) : QStringLiteral("–");
    }

private:
    // Gelegt is not told the row, so it is remembered here for the calls that follow. It must
    // count as the index in plan.Zeilen() does, because Alle looks the trays up by that index.
    void Muster(std::size_t neueZeile, const TPlanzeile&) override { zeile = neueZeile; }
    // A later call for the same row and length replaces the tray noted before.
    void Gelegt(int j, int t, int32_t, bool) override { fach[{zeile, j}] = t; }
    void DurchgangFertig() override {}

    std::size_t zeile = 0;
    std::map<std::pair<std::size_t, int>, int> fach;
};

std::vector<Muster> Alle(const Ergebnis& e) {
    const TAuftrag& a = e.a;
    const Ablagen ablagen(e);
    std::vector<Muster> alle;
    const auto& zeilen = e.plan.Zeilen();
    for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile) {
        const TPlanzeile& z = zeilen[zeile];
        // Rows without a pattern or that cut no bars are left out of the report. The index still
        // counts them, which keeps the tray lookup on the right row.
        const std::optional<TStab> stab = Zeilenmuster(a, z);
        if (!stab || !z.SchneidetStaebe())
            continue;
        Muster m{z.nummer, Stabbild(a, *stab), {}};
        // Finished lengths are numbered from 1, and those that do not occur in this pattern get no
        // table row.
        for (int j = 1; j <= a.anzfixl; ++j)
            if (const int32_t anzahl = z.Teile(j); anzahl > 0)
                m.teile.push_back({j, anzahl, ablagen.Fuer(zeile, j)});
        alle.push_back(std::move(m));
    }
    return alle;
}

class Bericht {
public:
    Bericht(const Ergebnis& e, const TBerichtkopf& kopf, QPagedPaintDevice& geraet)
        : e(e), a(e.a), kopf(kopf), geraet(geraet), muster(Alle(e)),
          texte(Plantexte(a, Planzahlen(a, e.plan), e.zahlen)) {
        breite = geraet.width() / punkte;
        hoehe = geraet.height() / punkte;
        // The pages each pattern starts on, and their number.
        double y = Kopfhoehe();
        // A pattern is never split: if it would reach into the footer it opens the next page. On a
        // page 800 points high the limit is 780, so a pattern of 139 points at y = 700 moves to
        // the top of a new page. Only the first page loses room to the header.
        for (const Muster& m : muster) {
            if (y + m.Hoehe() > hoehe - Fusshoehe && y > 0) {
                ++seiten;
                y = 0;
            }
            seite.push_back(seiten - 1);
            y += m.Hoehe();
        }
    }

    void Male() {
        QPainter p(&geraet);
        p.scale(punkte, punkte);
        double y = MaleKopf(p);
        int aktuell = 0;
        for (std::size_t i = 0; i < muster.size(); ++i) {
            // The footer has to be painted before newPage, after which the finished page can no
            // longer be reached.
            if (seite[i] != aktuell) {
                MaleFuss(p, aktuell);
                geraet.newPage();
                aktuell = seite[i];
                y = 0;
            }
            y = MaleMuster(p, muster[i], y);
        }
        // The last page has no successor to trigger its footer. A plan without patterns still gets
        // its header and this footer.
        MaleFuss(p, aktuell);
    }

private:
    std::vector<Kopfzeile> Kopfzeilen() const {
        const TProfil* profil = ProfilEintrag(a.profil_nr);
        return {{text("Auftrag"), QString::fromStdString(a.ber_abez)},
                {text("Datei"), QString::fromStdString(a.ber_datei), Qt::ElideLeft},
                {text("Maschine"), QString::fromStdString(a.masch_bez)},
                {text("Profil"), profil ? text(profil->Name) : QString()},
                {text("Datum"), kopf.datum},
                {text("Rechentiefe"), kopf.tiefe}};
    }

    // The plan's figures as the information box shows them, stock used per stock length last.
    std::vector<Kopfzeile> Kennzahlen() const {
        std::vector<Kopfzeile> zeilen{{text("verplanter Verbrauch LL"), texte.hlSumme},
                                      {text("Summe verplanter FL"), texte.fixlSumme},
                                      {text("Ausbeute"), texte.ausbeute},
                                      {text("Schrott"), texte.schrott},
                                      {text("Wiederverwendbare Reste"), texte.reste},
                                      {text("Anzahl Schnitte"), texte.anzSchnitte}};
        // Each line is parted at its first ": " only, so "x: 1: 2" gives the title "x" and the
        // value "1: 2".
        for (const QString& lager :
             texte.lagerverbrauch.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            zeilen.push_back({lager.section(QStringLiteral(": "), 0, 0),
                              lager.section(QStringLiteral(": "), 1)});
        return zeilen;
    }

    // Both the page division and MaleKopf take the height from here, so they agree on where the
    // first pattern starts. The longer column decides: six figures and two stock lengths make 24 +
    // 13 * 8 + 12 = 140 points.
    double Kopfhoehe() const {
        return 24 + Zeilenhoehe * static_cast<double>(
                                      std::max(Kopfzeilen().size(), Kennzahlen().size())) +
               Abstand;
    }

    double MaleKopf(QPainter& p) const {
        p.setFont(schrift(16, true));
        p.drawText(QRectF(0, 0, breite, 22), Qt::AlignLeft | Qt::AlignVCenter, text("Sägeplan"));
        const auto spalte = [&](const std::vector<Kopfzeile>& zeilen, double links) {
            // The titles as wide as the widest of them, so that a long value such as the
            // order's file keeps most of the half page.
            double titelbreite = 0;
            for (const auto& zeile : zeilen)
                titelbreite = std::max(
                    titelbreite, QFontMetricsF(schrift(9, true)).horizontalAdvance(zeile.titel));
            titelbreite += 10;
            // The last 10 points keep a long value in the left column clear of the right one.
            const double wertbreite = breite / 2 - titelbreite - 10;
            double y = 24;
            for (const Kopfzeile& zeile : zeilen) {
                p.setFont(schrift(9, true));
                p.drawText(QRectF(links, y, titelbreite, Zeilenhoehe),
                           Qt::AlignLeft | Qt::AlignVCenter, zeile.titel);
                p.setFont(schrift(9));
                p.drawText(
                    QRectF(links + titelbreite, y, wertbreite, Zeilenhoehe),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(schrift(9)).elidedText(zeile.wert, zeile.kuerzen, wertbreite));
                y += Zeilenhoehe;
            }
        };
        spalte(Kopfzeilen(), 0);
        spalte(Kennzahlen(), breite / 2);
        return Kopfhoehe();
    }

    double MaleMuster(QPainter& p, const Muster& m, double y) const {
        const auto mm = [&](Hundertstel h) {
            return e.zahlen.Kurz(InMillimeter(h)) + QStringLiteral(" mm");
        };
        p.setFont(schrift(10, true));
        p.drawText(QRectF(0, y, breite, Zeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter,
                   text("Stab") + QLatin1Char(' ') + QString::number(m.nr) +
                       QStringLiteral("     ") + text("Lagerlänge") + QLatin1Char(' ') +
                       mm(m.bild.laenge) + QStringLiteral("     ") + text("Anzahl") +
                       QLatin1Char(' ') + QString::number(m.bild.anzahl));
        y += Zeilenhoehe;
        const QFont klein = schrift(7);
        // The scale is reckoned from the longest bar of the whole report, not from this one, so
        // that the pictures can be compared with each other.
        TStabzeichnung(m.bild, QRectF(0, y, breite, Zeichnungshoehe - 4),
                       TStabzeichnung::Massstab(breite, laengster(), klein), klein, e.zahlen)
            .Male(p);
        y += Zeichnungshoehe;

        const QString spalten[] = {text("ID"),       text("Länge"),  text("Winkel 1"),
                                   text("Winkel 2"), text("je Stab"), text("gesamt"),
                                   text("Ablage")};
        const double spaltenbreite = breite / 7;
        // Taking the array by reference fixes the number of cells at seven, matching
        // spaltenbreite; another number does not compile. Each call moves y on by one row.
        const auto zeile = [&](const QString (&zellen)[7], bool fett) {
            p.setFont(schrift(8, fett));
            for (int s = 0; s < 7; ++s)
                p.drawText(QRectF(s * spaltenbreite, y, spaltenbreite - 4, Zeilenhoehe),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           QFontMetricsF(p.font()).elidedText(zellen[s], Qt::ElideRight,
                                                              spaltenbreite - 4));
            y += Zeilenhoehe;
        };
        zeile(spalten, true);
        for (const Muster::Teil& t : m.teile) {
            // Without an entry for the length the angle cells stay blank; the 0 passed in that
            // case is not shown.
            const Tfixlaenge* eintrag = Auftragseintrag(a, t.j);
            const auto winkel = [&](long double w) {
                return eintrag ? e.zahlen.Kurz(w) + QStringLiteral(" °") : QString();
            };
            // The total is widened to 64 bits before multiplying: 50000 pieces on each of 50000
            // bars make 2500000000, more than 32 bits with a sign can hold.
            const QString zellen[] = {QString::fromStdString(a.fixOrgIDS[t.j]),
                                      mm(a.fixOrglaengen[t.j]),
                                      winkel(eintrag ? eintrag->winkel1 : 0),
                                      winkel(eintrag ? eintrag->winkel2 : 0),
                                      QString::number(t.jeStab),
                                      QString::number(int64_t{t.jeStab} * m.bild.anzahl),
                                      t.ablage};
            zeile(zellen, false);
        }
        p.setPen(QPen(Qt::gray, 0.5));
        p.drawLine(QPointF(0, y + Abstand / 2), QPointF(breite, y + Abstand / 2));
        // Text is drawn with the pen as well, so without this the footer and the next pattern
        // would come out gray.
        p.setPen(Qt::black);
        return y + Abstand;
    }

    void MaleFuss(QPainter& p, int s) const {
        p.setFont(schrift(8));
        // Pages are counted from 0 inside and from 1 in print: s = 1 with three pages puts 2 for
        // %d and 3 for %n.
        const QString seite = ersetze(ersetze(text("Seite %d von %n"), "%d", s + 1), "%n", seiten);
        p.drawText(QRectF(0, hoehe - Fusshoehe, breite, Fusshoehe),
                   Qt::AlignHCenter | Qt::AlignBottom, seite);
    }

    static QString ersetze(const QString& format, const char* platzhalter, int wert) {
        return QString::fromStdString(ersetzePlatzhalter(format.toStdString(), platzhalter,
                                                         std::to_string(wert)));
    }

    Hundertstel laengster() const {
        Hundertstel l = 0;
        for (const Muster& m : muster)
            l = std::max(l, m.bild.laenge);
        return l;
    }

    // Members are initialised in the order they stand here, not in that of the constructor's list:
    // muster needs e, and texte needs a and e. The references must outlive the report.
    const Ergebnis& e;
    const TAuftrag& a;
    const TBerichtkopf& kopf;
    QPagedPaintDevice& geraet;
    // Serves both directions, so width and height rest on the horizontal resolution. At 600 dpi it
    // is 8.33, and a page 4960 pixels wide counts about 595 points.
    const double punkte = geraet.logicalDpiX() / 72.0; // device pixels per point
    std::vector<Muster> muster;
    const TPlantexte texte;
    std::vector<int> seite; // the page each pattern is drawn on, from 0
    int seiten = 1;
    double breite = 0, hoehe = 0;
};

} // namespace

// Without a job nothing is painted and the device stays untouched. Otherwise the whole report is
// built and painted within the last statement, while e and the caller's objects are still alive.
void DruckeSaegeplan(const TAuftrag* job, const TErgebnisplan& plan, const TZahlenformat& zahlen,
                     const TBerichtkopf& kopf, QPagedPaintDevice& geraet) {
    if (!job)
        return;
    const Ergebnis e{*job, plan, zahlen};
    Bericht(e, kopf, geraet).Male();
}

} // namespace kavozr
