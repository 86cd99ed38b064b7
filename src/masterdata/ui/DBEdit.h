#pragma once

// An edit bound to one field of a data source's current row. Typing into a browsed row
// starts editing it (when the source edits automatically); the typed text reaches the field
// when the row is posted.

#include <QLineEdit>
#include <QString>

namespace kavozr {

class TDatenquelle;

class TDBEdit : public QLineEdit {
    Q_OBJECT

public:
    TDBEdit(TDatenquelle& quelle, QString DataField, QWidget* parent = nullptr);

    const QString DataField;

private:
    void Zeige();

    TDatenquelle& FQuelle;
    bool FBeginntEdit = false;
};

} // namespace kavozr
