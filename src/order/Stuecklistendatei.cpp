/*
 * Decides from content and name which reader gets a file. Bytes that start like a zip archive, or
 * the suffix xlsx, lead to the workbook reader; other files are decoded as text and read as CSV.
 * Both ways end in LeseStueckliste, and separators given by the caller take precedence over the
 * ones chosen here.
 */
#include "order/Stuecklistendatei.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "base/qt/Textdatei.h"
#include "order/CsvTabelle.h"
#include "order/XlsxTabelle.h"

#include <QFileInfo>

#include <algorithm>

namespace kavozr {

namespace {

// Tab, carriage return and line feed belong to a CSV text; another control character, such as a
// NUL, marks binary data.
bool IstText(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n';
    });
}

} // namespace

TStueckliste LeseStuecklistendatei(const QString& pfad, const TStuecklistenoptionen& optionen) {
    const QByteArray bytes = LeseDatei(pfad);
    const QFileInfo info(pfad);
    if (IstZipArchiv(bytes) || info.suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0) {
        TStuecklistenoptionen xlsx = optionen;
        // A workbook stores its numbers with a point, whatever it shows.
        xlsx.Dezimaltrenner = optionen.Dezimaltrenner.value_or(u'.');
        return LeseStueckliste(LeseXlsxTabelle(bytes, info.fileName()), xlsx);
    }
    const QString text = DekodiereTextAuchUtf8(bytes);
    if (!IstText(text))
        throw EMeldung(
            N_("Die Datei \"%s\" ist weder eine CSV-Datei noch eine Excel-Arbeitsmappe."),
            {info.fileName().toStdString()});
    TStuecklistenoptionen csv = optionen;
    csv.Feldtrenner = optionen.Feldtrenner.value_or(ErkenneFeldtrenner(text));
    // Fields separated by commas leave the point as decimal separator.
    if (*csv.Feldtrenner == u',' && !csv.Dezimaltrenner)
        csv.Dezimaltrenner = u'.';
    return LeseStueckliste(LeseCsvTabelle(text, *csv.Feldtrenner), csv);
}

} // namespace kavozr
