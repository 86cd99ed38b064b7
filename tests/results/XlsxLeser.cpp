/*
 * The reader unpacks the workbook's XML entries with libzip and walks each with a stream reader.
 * The constructor does all the work, in a fixed order: shared texts, formats and relationship
 * targets come first, because parsing a sheet resolves its cells' text and format indexes at once
 * and its entry is found through the targets. Afterwards the lookups work on the filled maps
 * alone. A missing entry or malformed XML ends the construction with an exception.
 */
#include "XlsxLeser.h"

#include <QByteArray>
#include <QHash>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace kavozr::test {

namespace {

// zip_discard closes the archive without writing anything back to the file.
struct ZipSchliessen {
    void operator()(zip_t* archiv) const { zip_discard(archiv); }
};
using Zip = std::unique_ptr<zip_t, ZipSchliessen>;

QByteArray eintrag(zip_t* archiv, const QString& name) {
    zip_stat_t stat;
    const QByteArray n = name.toUtf8();
    if (zip_stat(archiv, n.constData(), 0, &stat) != 0)
        throw std::runtime_error("missing entry " + n.toStdString());
    zip_file_t* datei = zip_fopen(archiv, n.constData(), 0);
    if (!datei)
        throw std::runtime_error("unreadable entry " + n.toStdString());
    QByteArray inhalt(static_cast<qsizetype>(stat.size), '\0');
    // zip_fread returns -1 on an error and may return fewer bytes than asked for. The entry is
    // closed before the check so that the throw does not leak it.
    const zip_int64_t gelesen = zip_fread(datei, inhalt.data(), stat.size);
    zip_fclose(datei);
    if (gelesen != static_cast<zip_int64_t>(stat.size))
        throw std::runtime_error("short entry " + n.toStdString());
    return inhalt;
}

// atEnd() is also true after a parse error, so a reading loop simply stops on broken XML. Each
// loop needs this call behind it, or a truncated result would pass as complete.
void pruefe(const QXmlStreamReader& xml, const QString& name) {
    if (xml.hasError())
        throw std::runtime_error(name.toStdString() + ": " + xml.errorString().toStdString());
}

bool wahr(const QStringView wert) {
    return wert == u"1" || wert == u"true";
}

// "AB12" -> (12, 28)
std::pair<int, int> adresse(QStringView r) {
    int spalte = 0, i = 0;
    // The letters are digits of base 26 running from 1 to 26, with no zero: "AB" gives 1 * 26 + 2
    // = 28. Only capitals count correctly.
    for (; i < r.size() && r[i].isLetter(); ++i)
        spalte = spalte * 26 + (r[i].unicode() - 'A' + 1);
    return {r.mid(i).toInt(), spalte};
}

// Cells refer to a text by its position, so each si adds an entry even if it holds no text.
// Formatted text is split over several t elements, which are joined here.
QStringList geteilteTexte(const QByteArray& xml) {
    QStringList texte;
    QXmlStreamReader leser(xml);
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == u"si")
            texte << QString();
        else if (leser.isStartElement() && leser.name() == u"t" && !texte.isEmpty())
            texte.last() += leser.readElementText();
    }
    pruefe(leser, QStringLiteral("sharedStrings"));
    return texte;
}

// Per cell format index: bold mark and fill colour.
struct Format {
    bool fett = false;
    QString farbe;
};

// bereich remembers the list being read, because the same element names occur in several lists. An
// xf from cellStyleXfs must not be counted, or the cells' format indexes would shift. Fonts and
// fills have to precede cellXfs, as each xf is resolved when it is met. A bare b element means
// bold, one with val="0" does not.
std::vector<Format> formate(const QByteArray& xml) {
    std::vector<bool> fonts;
    std::vector<QString> fills;
    std::vector<Format> xfs;
    QString bereich;
    QXmlStreamReader leser(xml);
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement())
            continue;
        const auto name = leser.name();
        if (name == u"fonts" || name == u"fills" || name == u"cellXfs" || name == u"cellStyleXfs")
            bereich = name.toString();
        else if (name == u"font" && bereich == u"fonts")
            fonts.push_back(false);
        else if (name == u"b" && bereich == u"fonts")
            fonts.back() = !leser.attributes().hasAttribute(QLatin1String("val")) ||
                           wahr(leser.attributes().value(QLatin1String("val")));
        else if (name == u"fill")
            fills.emplace_back();
        else if (name == u"fgColor" && bereich == u"fills")
            fills.back() = leser.attributes().value(QLatin1String("rgb")).toString();
        else if (name == u"xf" && bereich == u"cellXfs") {
            const auto a = leser.attributes();
            const auto font = a.value(QLatin1String("fontId")).toUInt();
            const auto fill = a.value(QLatin1String("fillId")).toUInt();
            // An index beyond its list gives a format without bold or colour.
            xfs.push_back(Format{font < fonts.size() && fonts[font],
                                 fill < fills.size() ? fills[fill] : QString()});
        }
    }
    pruefe(leser, QStringLiteral("styles"));
    return xfs;
}

// zelle and typ keep the last c element, to which the following f, v and t belong.
XlsxBlatt blatt(const QString& name, const QByteArray& xml, const QStringList& texte,
                const std::vector<Format>& xfs) {
    XlsxBlatt b{name, {}, {}, false};
    QXmlStreamReader leser(xml);
    XlsxZelle* zelle = nullptr;
    QString typ;
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement())
            continue;
        const auto n = leser.name();
        const auto a = leser.attributes();
        if (n == u"c") {
            // The pointer stays valid while more cells are added, since std::map does not move its
            // elements.
            zelle = &b.zellen[adresse(a.value(QLatin1String("r")))];
            typ = a.value(QLatin1String("t")).toString();
            // Without an s attribute this yields 0, the first format.
            const auto s = a.value(QLatin1String("s")).toUInt();
            if (s < xfs.size()) {
                zelle->fett = xfs[s].fett;
                zelle->farbe = xfs[s].farbe;
            }
            // A missing type means a number, so a cell that only carries a format is marked as one
            // too.
            zelle->zahl = typ.isEmpty() || typ == u"n";
        } else if (n == u"f" && zelle) {
            zelle->formel = true;
        } else if (n == u"v" && zelle) {
            const QString wert = leser.readElementText();
            // For type "s" the value is a position in the shared texts, and one out of range gives
            // an empty text.
            zelle->text = typ == u"s" ? texte.value(wert.toInt()) : wert;
        } else if (n == u"t" && zelle && typ == u"inlineStr") {
            zelle->text += leser.readElementText();
        } else if (n == u"oddFooter") {
            b.fusszeile = leser.readElementText();
        } else if (n == u"printOptions") {
            b.gitternetzDrucken = wahr(a.value(QLatin1String("gridLines")));
        }
    }
    pruefe(leser, name);
    return b;
}

} // namespace

XlsxZelle XlsxBlatt::Zelle(int zeile, int spalte) const {
    const auto it = zellen.find({zeile, spalte});
    return it == zellen.end() ? XlsxZelle{} : it->second;
}

QStringList XlsxBlatt::Zeile(int zeile) const {
    QStringList texte;
    // The map is sorted by row, then column, so a row's cells lie next to each other.
    for (auto it = zellen.lower_bound({zeile, 0}); it != zellen.end() && it->first.first == zeile;
         ++it) {
        // Gaps are padded: with cells in columns 1 and 4, two empty texts go between them and
        // column 4 lands at index 3.
        while (texte.size() < it->first.second - 1)
            texte << QString();
        texte << it->second.text;
    }
    // Cells at the end that hold only a format or an empty text do not lengthen the row.
    while (!texte.isEmpty() && texte.last().isEmpty())
        texte.removeLast();
    return texte;
}

int XlsxBlatt::LetzteZeile() const {
    // Cells without text are passed over, and a sheet without texts gives 0.
    for (auto it = zellen.rbegin(); it != zellen.rend(); ++it)
        if (!it->second.text.isEmpty())
            return it->first.first;
    return 0;
}

XlsxLeser::XlsxLeser(const QString& pfad) {
    int fehler = 0;
    Zip archiv(zip_open(pfad.toUtf8().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler));
    if (!archiv)
        throw std::runtime_error("no zip archive: " + pfad.toStdString());

    QStringList texte;
    // A workbook without shared texts may lack this entry; the styles are required.
    if (zip_name_locate(archiv.get(), "xl/sharedStrings.xml", 0) >= 0)
        texte = geteilteTexte(eintrag(archiv.get(), QStringLiteral("xl/sharedStrings.xml")));
    const auto xfs = formate(eintrag(archiv.get(), QStringLiteral("xl/styles.xml")));

    QHash<QString, QString> ziele;
    QXmlStreamReader rels(eintrag(archiv.get(), QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == u"Relationship") {
            // Targets are relative to xl/ unless they start with a slash, which entry names in the
            // archive do not have: "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            const QString ziel = rels.attributes().value(QLatin1String("Target")).toString();
            ziele[rels.attributes().value(QLatin1String("Id")).toString()] =
                ziel.startsWith(u'/') ? ziel.mid(1) : QStringLiteral("xl/") + ziel;
        }
    }
    pruefe(rels, QStringLiteral("workbook.xml.rels"));

    QXmlStreamReader mappe(eintrag(archiv.get(), QStringLiteral("xl/workbook.xml")));
    while (!mappe.atEnd()) {
        mappe.readNext();
        if (!mappe.isStartElement())
            continue;
        const auto a = mappe.attributes();
        if (mappe.name() == u"workbookView")
            aktivesBlatt = a.value(QLatin1String("activeTab")).toInt();
        else if (mappe.name() == u"sheet") {
            // The id is looked up by namespace, so the prefix used in the file does not matter. An
            // unknown id gives an empty name, and eintrag then throws.
            const QString ziel =
                ziele.value(a.value(QStringLiteral("http://schemas.openxmlformats.org/"
                                                   "officeDocument/2006/relationships"),
                                    QStringLiteral("id"))
                                .toString());
            blaetter.push_back(blatt(a.value(QLatin1String("name")).toString(),
                                     eintrag(archiv.get(), ziel), texte, xfs));
        }
    }
    pruefe(mappe, QStringLiteral("workbook.xml"));
}

QStringList XlsxLeser::Namen() const {
    QStringList namen;
    for (const XlsxBlatt& b : blaetter)
        namen << b.name;
    return namen;
}

// The reference points into blaetter and holds only while the reader lives and that vector is
// unchanged.
const XlsxBlatt& XlsxLeser::Blatt(const QString& name) const {
    for (const XlsxBlatt& b : blaetter)
        if (b.name == name)
            return b;
    throw std::out_of_range("no sheet " + name.toStdString());
}

} // namespace kavozr::test
