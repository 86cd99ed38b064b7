#pragma once

// A data source: what binds controls and dialogs to a dataset. It passes the dataset's state
// changes on and says whether typing into a bound control starts editing the row.

#include "masterdata/Datenmenge.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

namespace kavozr {

class TDatenquelle : public QObject {
    Q_OBJECT

public:
    explicit TDatenquelle(QObject* parent = nullptr);

    TDatenmenge* DataSet() const { return FDataSet; }
    void SetDataSet(TDatenmenge* dataset);
    // Inactive without a dataset.
    TDatenmengenZustand State() const;
    // Edit or insert.
    bool Bearbeitet() const;

    // Typing into a bound control of a browsed row starts editing it; otherwise the controls
    // are read-only while the row is browsed.
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool autoEdit);

    // Bound controls hand what was typed to the row before it is posted; a value the field
    // refuses throws its conversion message (EMeldung).
    void UpdateRecord();
    void RegistriereUpdate(QObject* control, std::function<void()> update);
    // Calls zeige whenever the value of the field in the current row changes.
    void BeiFeldaenderung(QObject* control, const QString& feld, std::function<void()> zeige);

signals:
    void StateChange(kavozr::TDatenquelle* quelle);
    // The current row changed or the dataset was exchanged: bound controls show it anew.
    void DataChange();
    // Values of the fields in the model columns von to bis of the current row changed.
    void FelderGeaendert(int von, int bis);

private:
    TDatenmenge* FDataSet = nullptr;
    bool FAutoEdit = true;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> FUpdates;
};

} // namespace kavozr
