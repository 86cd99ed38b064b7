/*
 * Passes a dataset's signals on to bound controls and hands typed values back to its row. A state
 * change is sent on as StateChange and then DataChange, changed cells as FelderGeaendert if they
 * touch the current row. Callbacks registered for a control lapse when it is deleted.
 */
#include "masterdata/Datenquelle.h"

#include <utility>

namespace kavozr {

TDatenquelle::TDatenquelle(QObject* parent) : QObject(parent) {}

void TDatenquelle::SetDataSet(TDatenmenge* dataset) {
    // Cuts the links to the old dataset; without this, setting the same one twice would double
    // every signal.
    if (FDataSet)
        disconnect(FDataSet, nullptr, this, nullptr);
    FDataSet = dataset;
    if (FDataSet) {
        connect(FDataSet, &TDatenmenge::zustandGeaendert, this, [this] {
            emit StateChange(this);
            emit DataChange();
        });
        connect(FDataSet, &TDatenmenge::aktuelleZeileGeaendert, this, &TDatenquelle::DataChange);
        connect(FDataSet, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& oben, const QModelIndex& unten) {
                    // A change may span several rows: rows 2 to 5 count when RecNo is 3, not when
                    // it is 6.
                    if (FDataSet && oben.row() <= FDataSet->RecNo() &&
                        FDataSet->RecNo() <= unten.row())
                        emit FelderGeaendert(oben.column(), unten.column());
                });
        // The dataset is not owned here, so its deletion must clear the pointer.
        connect(FDataSet, &QObject::destroyed, this, [this] { FDataSet = nullptr; });
    }
    emit StateChange(this);
    emit DataChange();
}

void TDatenquelle::SetAutoEdit(bool autoEdit) {
    FAutoEdit = autoEdit;
    emit DataChange();
}

void TDatenquelle::UpdateRecord() {
    // The state is tested before each callback, since an earlier one may have ended the editing.
    for (const auto& [control, update] : FUpdates)
        if (control && Bearbeitet())
            update();
}

void TDatenquelle::RegistriereUpdate(QObject* control, std::function<void()> update) {
    FUpdates.emplace_back(control, std::move(update));
}

void TDatenquelle::BeiFeldaenderung(QObject* control, const QString& feld,
                                    std::function<void()> zeige) {
    connect(this, &TDatenquelle::FelderGeaendert, control,
            [this, feld, zeige = std::move(zeige)](int von, int bis) {
                // -1 lies below every valid column, so zeige is not called for a missing field.
                const int spalte =
                    FDataSet && FDataSet->HatFeld(feld) ? FDataSet->Feldnummer(feld) : -1;
                if (von <= spalte && spalte <= bis)
                    zeige();
            });
}

TDatenmengenZustand TDatenquelle::State() const {
    return FDataSet ? FDataSet->State() : TDatenmengenZustand::dsInactive;
}

bool TDatenquelle::Bearbeitet() const {
    const TDatenmengenZustand zustand = State();
    return zustand == TDatenmengenZustand::dsEdit || zustand == TDatenmengenZustand::dsInsert;
}

} // namespace kavozr
