/*
 * Unpacks a workbook held in memory and flattens its first sheet into rows of cell texts. The path
 * follows the relations: those of the package name the workbook part, those of the workbook name
 * the shared strings and the sheets, and the id on the first sheet element picks the sheet. The
 * shared strings must be loaded before the sheet, because a cell that uses them holds just an
 * index. TMappe keeps the archive open meanwhile and supplies the message for whatever turns out
 * not to be a workbook.
 */
#include "order/XlsxTabelle.h"

#include "base/Fehler.h"
#include "base/Grenzen.h"
#include "base/Texte.h"

#include <QDir>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <optional>
#include <vector>

namespace kavozr {

namespace {

// The id attribute of a sheet element is looked up by this namespace, since the prefix written in
// front of it may differ from file to file.
const QString Beziehungen =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

struct TZipFreigabe {
    void operator()(zip_t* archiv) const { zip_discard(archiv); }
};

struct TBeziehung {
    QString Id;
    QString Typ;
    QString Ziel; // path of the part in the archive
};

// A leading slash means the archive root; other targets count from the folder of the part. Folder
// "xl" with "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml". cleanPath also resolves
// "..", because entries are found by their exact name.
QString Aufgeloest(const QString& ordner, const QString& ziel) {
    if (ziel.startsWith(u'/'))
        return ziel.mid(1);
    return QDir::cleanPath(ordner.isEmpty() ? ziel : ordner + u'/' + ziel);
}

// The archive's parts, read with the bounds checked before anything is allocated.
class TMappe {
public:
    TMappe(const QByteArray& bytes, const QString& name) : name(name) {
        zip_error_t fehler;
        zip_error_init(&fehler);
        // The 0 tells libzip that it does not own the buffer. It reads from the caller's bytes
        // without a copy, so they must stay unchanged for as long as this object lives.
        zip_source_t* quelle = zip_source_buffer_create(
            bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &fehler);
        zip_t* offen = quelle ? zip_open_from_source(quelle, ZIP_RDONLY, &fehler) : nullptr;
        zip_error_fini(&fehler);
        if (!offen) {
            // zip_open_from_source takes over the source only when it succeeds, so after a failure
            // it is still ours to free.
            zip_source_free(quelle);
            throw KeineMappe();
        }
        archiv.reset(offen);
    }

    EMeldung KeineMappe() const {
        return EMeldung(N_("Die Datei \"%s\" ist keine Excel-Arbeitsmappe."), {name.toStdString()});
    }

    // No result means the archive has no such part or does not state its size, which lets a caller
    // treat a part as optional. A part that is there but cannot be read in full throws.
    std::optional<QByteArray> Teil(const QString& pfad) const {
        const QByteArray n = pfad.toUtf8();
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archiv.get(), n.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return std::nullopt;
        if (stat.size > static_cast<zip_uint64_t>(MaxEingabeBytes))
            throw EMeldung(N_("Die Datei \"%s\" ist zu groß."), {name.toStdString()});
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> datei(
            zip_fopen(archiv.get(), n.constData(), 0), &zip_fclose);
        QByteArray inhalt(static_cast<qsizetype>(stat.size), '\0');
        if (!datei ||
            zip_fread(datei.get(), inhalt.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
            throw KeineMappe();
        return inhalt;
    }

    QByteArray Pflichtteil(const QString& pfad) const {
        std::optional<QByteArray> inhalt = Teil(pfad);
        if (!inhalt)
            throw KeineMappe();
        return *std::move(inhalt);
    }

    // The reader's loops end on an XML error just as they do at the end of the document. Each of
    // them therefore has to be followed by this call, or a truncated part would pass as a short
    // one.
    void Pruefe(const QXmlStreamReader& xml) const {
        if (xml.hasError())
            throw KeineMappe();
    }

    // The relations of a part, their targets as paths in the archive.
    std::vector<TBeziehung> BeziehungenVon(const QString& teil) const {
        // For "xl/workbook.xml" the folder is "xl" and the relations are in
        // "xl/_rels/workbook.xml.rels". The empty path stands for the package itself and leads to
        // "_rels/.rels".
        const QString ordner = teil.section(u'/', 0, -2);
        const QString rels = (ordner.isEmpty() ? QString() : ordner + u'/') +
                             QStringLiteral("_rels/") + teil.section(u'/', -1) +
                             QStringLiteral(".rels");
        std::vector<TBeziehung> liste;
        QXmlStreamReader xml(Pflichtteil(rels));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != u"Relationship")
                continue;
            const auto a = xml.attributes();
            liste.push_back({a.value(QLatin1String("Id")).toString(),
                             a.value(QLatin1String("Type")).toString(),
                             Aufgeloest(ordner, a.value(QLatin1String("Target")).toString())});
        }
        Pruefe(xml);
        return liste;
    }

private:
    QString name;
    std::unique_ptr<zip_t, TZipFreigabe> archiv;
};

// The first relation whose type ends in /art; none when there is none.
std::optional<TBeziehung> BeziehungDerArt(const std::vector<TBeziehung>& liste, QStringView art) {
    // The slash belongs to the comparison, so a longer word that merely ends in art does not
    // match.
    for (const TBeziehung& b : liste)
        if (b.Typ.endsWith(u'/' + art.toString()))
            return b;
    return std::nullopt;
}

// Text of the current element's <t> children, phonetic runs left out.
QString Zellentext(QXmlStreamReader& xml) {
    QString text;
    // Formatted text is split into r runs with a t of their own, hence the recursion: runs "AB"
    // and "CD" give "ABCD".
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t")
            text += xml.readElementText();
        else if (xml.name() == u"r")
            text += Zellentext(xml);
        else
            xml.skipCurrentElement();
    }
    return text;
}

// Cells refer to these texts by position, so an si element without text still has to add an empty
// entry, or the later ones would shift.
QStringList GeteilteTexte(const TMappe& mappe, const QByteArray& inhalt) {
    QStringList texte;
    QXmlStreamReader xml(inhalt);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si")
            texte << Zellentext(xml);
    }
    mappe.Pruefe(xml);
    return texte;
}

// Column of a cell reference counted from 0 ("AB12": 27); -1 when it names none.
int Spalte(QStringView referenz) {
    // Letters are digits in base 26 with A as 1 and Z as 26. In "AB12", A gives 1 and B gives 1 *
    // 26 + 2 = 28; less one, that is column 27.
    int spalte = 0;
    qsizetype i = 0;
    // XFD, the last column of a sheet, has three letters.
    for (; i < referenz.size() && i < 3 && referenz[i] >= u'A' && referenz[i] <= u'Z'; ++i)
        spalte = spalte * 26 + (referenz[i].unicode() - u'A' + 1);
    return i == 0 ? -1 : spalte - 1;
}

// One <c> element: its value as text, a shared string looked up.
QString Zellwert(QXmlStreamReader& xml, const TMappe& mappe, const QStringList& texte) {
    // Has to be read before the loop, which moves the reader past the start element and its
    // attributes.
    const QString typ = xml.attributes().value(QLatin1String("t")).toString();
    QString wert;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v")
            wert = xml.readElementText();
        else if (xml.name() == u"is")
            wert = Zellentext(xml);
        else
            xml.skipCurrentElement();
    }
    if (typ != u"s")
        return wert;
    // A failed toInt returns 0, which would be a valid index, so success is tested by the flag.
    bool zahl = false;
    const int index = wert.toInt(&zahl);
    if (!zahl || index < 0 || index >= texte.size())
        throw mappe.KeineMappe();
    return texte[index];
}

// Cells are gathered from the start of a row element and handed over at its end. The number of the
// previous row is kept in between, so a row without a reference can continue from it.
TDateitabelle Blatt(QXmlStreamReader& xml, const TMappe& mappe, const QStringList& texte) {
    TDateitabelle tabelle;
    int zeile = 0;
    QStringList zellen;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"row") {
            tabelle.Hinzufuegen(zeile, zellen);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"row") {
            // Rows and cells may leave out their reference: then they follow the one before.
            const int r = a.value(QLatin1String("r")).toInt();
            zeile = r > 0 ? r : zeile + 1;
            zellen.clear();
        } else if (xml.name() == u"c") {
            // Without a reference the cell goes behind the last one held: after A and B the list
            // has two entries, so the next index is 2.
            const int s = a.hasAttribute(QLatin1String("r")) ? Spalte(a.value(QLatin1String("r")))
                                                             : static_cast<int>(zellen.size());
            const QString wert = Zellwert(xml, mappe, texte);
            if (s < 0 || s >= MaxStuecklistenspalten)
                continue;
            // A sheet may leave out empty cells. If a row begins with C, index 2, two empty texts
            // are put before it so that the later columns keep their places.
            while (zellen.size() <= s)
                zellen << QString();
            zellen[s] = wert;
        }
    }
    mappe.Pruefe(xml);
    return tabelle;
}

} // namespace

bool IstZipArchiv(const QByteArray& bytes) {
    return bytes.startsWith("PK\x03\x04");
}

TDateitabelle LeseXlsxTabelle(const QByteArray& bytes, const QString& name) {
    const TMappe mappe(bytes, name);
    const std::optional<TBeziehung> dokument =
        BeziehungDerArt(mappe.BeziehungenVon(QString()), u"officeDocument");
    if (!dokument)
        throw mappe.KeineMappe();
    const std::vector<TBeziehung> teile = mappe.BeziehungenVon(dokument->Ziel);
    QStringList texte;
    // A workbook may do without shared strings. The list then stays empty, and a cell that still
    // refers to one is refused in Zellwert.
    if (const auto geteilt = BeziehungDerArt(teile, u"sharedStrings"))
        if (const auto inhalt = mappe.Teil(geteilt->Ziel))
            texte = GeteilteTexte(mappe, *inhalt);

    QXmlStreamReader arbeitsmappe(mappe.Pflichtteil(dokument->Ziel));
    while (!arbeitsmappe.atEnd()) {
        arbeitsmappe.readNext();
        if (!arbeitsmappe.isStartElement() || arbeitsmappe.name() != u"sheet")
            continue;
        const QString id =
            arbeitsmappe.attributes().value(Beziehungen, QLatin1String("id")).toString();
        for (const TBeziehung& b : teile)
            if (b.Id == id) {
                QXmlStreamReader blatt(mappe.Pflichtteil(b.Ziel));
                return Blatt(blatt, mappe, texte);
            }
        // The first sheet decides: if no relation carries its id, the later sheets are not tried.
        throw mappe.KeineMappe();
    }
    mappe.Pruefe(arbeitsmappe);
    throw mappe.KeineMappe();
}

} // namespace kavozr
