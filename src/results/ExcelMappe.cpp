/*
 * Turns the sheets held in memory into an .xlsx file with libxlsxwriter. Writing goes through a
 * temporary file: the library fills it, then its bytes are read back and handed to the routine
 * that replaces the target. Failures on the way, whether reported as library codes, null pointers
 * or Qt error texts, end as one kind of exception that carries the reason.
 */
#include "results/ExcelMappe.h"

#include "base/Fehler.h"
#include "base/Texte.h"
#include "base/qt/Speichern.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kavozr {

namespace {

// While a workbook is written, pfad is the target the caller asked for, so the message names that
// file even when the temporary one caused the failure.
EFehlschlag schreibfehler(const QString& pfad, const std::string& grund) {
    return EFehlschlag(N_("Die Datei \"%s\" kann nicht geschrieben werden."), {pfad.toStdString()},
                       "\n" + grund);
}

// The library reports failures as codes; a failed call ends the write with its text.
void pruefe(lxw_error fehler, const QString& pfad) {
    if (fehler != LXW_NO_ERROR)
        throw schreibfehler(pfad, lxw_strerror(fehler));
}

// Frees a workbook abandoned on an error without writing it.
struct MappeFreigeben {
    void operator()(lxw_workbook* mappe) const { lxw_workbook_free(mappe); }
};

// One format per combination of bold mark and colour, owned by the workbook.
class Formate {
public:
    explicit Formate(lxw_workbook* mappe) : mappe(mappe) {}

    lxw_format* Fuer(const TExcelBlatt::TZelle& zelle) {
        // A null format makes the library write the cell with its default look.
        if (!zelle.Fett && !zelle.Farbe)
            return nullptr;
        // Colours end at 0xFFFFFF, so 0x1000000 is free to mean no colour. A bold cell without a
        // fill thus stays apart from a bold cell filled with black, 0x000000.
        const auto schluessel = std::make_pair(zelle.Fett, zelle.Farbe.value_or(0x1000000));
        // A new key starts with a null pointer. The reference puts the format created below into
        // the map, where later cells of the same look find it.
        lxw_format*& format = formate[schluessel];
        if (!format) {
            format = workbook_add_format(mappe);
            if (zelle.Fett)
                format_set_bold(format);
            if (zelle.Farbe)
                format_set_bg_color(format, static_cast<lxw_color_t>(*zelle.Farbe));
        }
        return format;
    }

private:
    lxw_workbook* mappe;
    std::map<std::pair<bool, uint32_t>, lxw_format*> formate;
};

void schreibeBlatt(const TExcelBlatt& blatt, lxw_worksheet* ziel, Formate& formate,
                   const QString& pfad) {
    for (const auto& [adresse, zelle] : blatt.Zellen()) {
        // Sheet addresses count from 1, the library's from 0: cell (1, 1) goes to row 0, column 0.
        const auto zeile = static_cast<lxw_row_t>(adresse.first - 1);
        const auto spalte = static_cast<lxw_col_t>(adresse.second - 1);
        // Needed for cells with empty text too: given a format, the library writes them as blank
        // cells that keep their colour.
        lxw_format* format = formate.Fuer(zelle);
        if (const auto* zahl = std::get_if<int64_t>(&zelle.Wert))
            pruefe(worksheet_write_number(ziel, zeile, spalte, static_cast<double>(*zahl), format),
                   pfad);
        else
            pruefe(worksheet_write_string(ziel, zeile, spalte,
                                          std::get<QString>(zelle.Wert).toStdString().c_str(),
                                          format),
                   pfad);
    }
    // "&C" opens the centre section of the footer; the codes in the text itself, such as "&P",
    // pass through unchanged.
    if (!blatt.Fusszeile.isEmpty())
        pruefe(worksheet_set_footer(ziel, ("&C" + blatt.Fusszeile).toStdString().c_str()), pfad);
    if (blatt.GitternetzDrucken)
        worksheet_gridlines(ziel, LXW_SHOW_ALL_GRIDLINES);
}

void schreibeXlsx(const TExcelMappe& mappe, const QString& datei, const QString& pfad) {
    std::unique_ptr<lxw_workbook, MappeFreigeben> wb(workbook_new(datei.toStdString().c_str()));
    if (!wb)
        throw schreibfehler(pfad, lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
    // Shared by all sheets, so equal looks on different sheets use one format. It holds pointers
    // into the workbook and must not be used once that is closed.
    Formate formate(wb.get());
    for (std::size_t i = 0; i < mappe.Blaetter.size(); ++i) {
        const TExcelBlatt& blatt = mappe.Blaetter[i];
        const std::string name = blatt.Name.toStdString();
        lxw_worksheet* ziel = workbook_add_worksheet(wb.get(), name.c_str());
        // The library returns only null for a refused sheet; validating the name again yields a
        // code whose text can be shown.
        if (!ziel)
            throw schreibfehler(pfad,
                                lxw_strerror(workbook_validate_sheet_name(wb.get(), name.c_str())));
        schreibeBlatt(blatt, ziel, formate, pfad);
        if (static_cast<int>(i) == mappe.AktivesBlatt)
            worksheet_activate(ziel);
    }
    // workbook_close writes the file and frees the workbook even when it fails. The pointer is
    // released first, otherwise the deleter would free it a second time.
    pruefe(workbook_close(wb.release()), pfad);
}

} // namespace

TExcelBlatt& TExcelMappe::NeuesBlatt(const QString& name) {
    return Blaetter.emplace_back(name);
}

void TExcelMappe::Schreibe(const QString& pfad) const {
    // The library writes to a file of its own; SpeichereDatei then replaces the target in one step.
    QTemporaryFile xlsx(QDir::temp().filePath(QStringLiteral("kavozr-XXXXXX.xlsx")));
    if (!xlsx.open())
        throw schreibfehler(pfad, xlsx.errorString().toStdString());
    // Opening the temporary file above gave it its unique name; the library writes to that name,
    // and the file is removed when xlsx goes out of scope, also after an exception.
    schreibeXlsx(*this, xlsx.fileName(), pfad);
    Kopiere(xlsx.fileName(), pfad);
}

void TExcelMappe::Kopiere(const QString& datei, const QString& pfad) {
    QFile fertig(datei);
    if (!fertig.open(QIODevice::ReadOnly))
        throw schreibfehler(pfad, fertig.errorString().toStdString());
    if (const std::optional<QString> grund = SpeichereDatei(pfad, fertig.readAll()))
        throw schreibfehler(pfad, grund->toStdString());
}

QString TExcelMappe::NeueTemporaereDatei() {
    QTemporaryFile datei(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("Saegeplan-XXXXXX.xlsx")));
    // Without this the file would be deleted on return and the returned name would lead to
    // nothing.
    datei.setAutoRemove(false);
    if (!datei.open())
        throw schreibfehler(datei.fileTemplate(), datei.errorString().toStdString());
    return datei.fileName();
}

} // namespace kavozr
