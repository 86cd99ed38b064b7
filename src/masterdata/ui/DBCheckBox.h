#pragma once

// A check box bound to one field of a data source's current row: checked is the field text
// ValueChecked, clicking writes ValueChecked or ValueUnchecked.

#include <QCheckBox>
#include <QString>

namespace kavozr {

class TDatenquelle;

class TDBCheckBox : public QCheckBox {
    Q_OBJECT

public:
    TDBCheckBox(TDatenquelle& quelle, QString DataField, const QString& text,
                QWidget* parent = nullptr);

    const QString DataField;
    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");

private:
    void Zeige();

    TDatenquelle& FQuelle;
};

} // namespace kavozr
