/*
 * Presents a string grid as a Qt table model and builds the two models of a result display. A
 * model keeps a reference to its grid and copies no cells, so a view reads the current text on
 * each call. The grid sends no signals itself; the factory functions therefore connect the
 * display's rebuilds and recounts to NeuAufgebaut and WerteGeaendert. Model rows begin after the
 * fixed rows, while the rule callbacks receive grid coordinates. An edit passes from setData
 * through flags to Bearbeite before dataChanged goes out.
 */
#include "results/Rastermodell.h"

#include "base/Texte.h"
#include "results/Ergebnisanzeige.h"

#include <algorithm>

namespace kavozr {

TRastermodell::TRastermodell(const TZellraster& raster, int fixeZeilen, QObject* parent)
    : QAbstractTableModel(parent), raster(raster), fixeZeilen(fixeZeilen) {}

int TRastermodell::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, which has no children in a table. The lower limit keeps a grid
    // without rows at 0 where one fixed row would give -1.
    return parent.isValid() ? 0 : std::max(raster.Zeilen() - fixeZeilen, 0);
}

int TRastermodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : raster.Spalten();
}

QVariant TRastermodell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return raster.Zelle(index.column(), Rasterzeile(index.row()));
}

QVariant TRastermodell::headerData(int section, Qt::Orientation orientation, int role) const {
    // Without a fixed row, grid row 0 is data and must not appear a second time as the header.
    if (orientation != Qt::Horizontal || fixeZeilen == 0 || section < 0 ||
        section >= raster.Spalten())
        return {};
    if (role == Qt::ToolTipRole && Kopfhinweis)
        return Kopfhinweis(section);
    return role == Qt::DisplayRole ? QVariant(raster.Zelle(section, 0)) : QVariant();
}

Qt::ItemFlags TRastermodell::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int spalte = index.column();
    const int zeile = Rasterzeile(index.row());
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    if (!Waehlbar || Waehlbar(spalte, zeile))
        f |= Qt::ItemIsSelectable;
    if (Editierbar && Editierbar(spalte, zeile))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TRastermodell::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Bearbeite comes last, after the role and the edit rule have passed, so a refused text emits
    // no signal.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !Bearbeite ||
        !Bearbeite(index.column(), Rasterzeile(index.row()), value.toString()))
        return false;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void TRastermodell::NeuAufgebaut() {
    beginResetModel();
    endResetModel();
}

void TRastermodell::WerteGeaendert() {
    // index(0, 0) is invalid in an empty table, hence the test. The header needs its own signal
    // because its grid row lies outside the model's rows.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (fixeZeilen > 0 && columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

std::unique_ptr<TRastermodell> G_VModell(TErgebnisanzeige& anzeige) {
    auto modell = std::make_unique<TRastermodell>(anzeige.G_V, 1);
    const auto keinX = [&anzeige](int spalte, int zeile) {
        return anzeige.G_V.Zelle(spalte, zeile) != QLatin1String("X");
    };
    modell->Waehlbar = keinX;
    modell->Editierbar = [&anzeige, keinX](int spalte, int zeile) {
        // G_VEditierbar is read on each call, so switching it needs no new model.
        return anzeige.G_VEditierbar && spalte > 0 && keinX(spalte, zeile);
    };
    modell->Bearbeite = [&anzeige](int spalte, int zeile, const QString& text) {
        // The result is negated: Bearbeite reports acceptance, and setData treats false as a
        // refusal.
        return !anzeige.G_VSetEditText(spalte, zeile, text);
    };
    // The number names the bar pattern, not the line: the cutting instructions, the machine
    // file and the workbook find the bar by it, so it stays with its row when rows are sorted.
    modell->Kopfhinweis = [](int spalte) {
        return spalte == 0 ? QString::fromUtf8(_("Nummer des Stabmusters im Plan; sie bleibt beim "
                                                 "Sortieren bei ihrem Muster."))
                           : QString();
    };
    QObject::connect(&anzeige, &TErgebnisanzeige::G_VNeuAufgebaut, modell.get(),
                     &TRastermodell::NeuAufgebaut);
    QObject::connect(&anzeige, &TErgebnisanzeige::Neuberechnet, modell.get(),
                     &TRastermodell::WerteGeaendert);
    return modell;
}

std::unique_ptr<TRastermodell> G_SModell(TErgebnisanzeige& anzeige) {
    // With no fixed rows, model and grid rows coincide; with no Editierbar set, the sums are
    // read-only.
    auto modell = std::make_unique<TRastermodell>(anzeige.G_S, 0);
    QObject::connect(&anzeige, &TErgebnisanzeige::G_VNeuAufgebaut, modell.get(),
                     &TRastermodell::NeuAufgebaut);
    QObject::connect(&anzeige, &TErgebnisanzeige::Neuberechnet, modell.get(),
                     &TRastermodell::WerteGeaendert);
    return modell;
}

} // namespace kavozr
