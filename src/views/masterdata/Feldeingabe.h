#pragma once

// How QDataWidgetMapper moves a master-data field between the model and a plain control: an
// edit shows the field as the user reads it and hands back what was typed, converted as the
// field's type asks; a check box is the field 1 or 0; a combo box the item whose data is the
// field. Only what the user changed is handed back, so an untouched NULL stays NULL.

#include "base/Fehler.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QValidator>

#include <optional>

namespace kavozr {

class TFelddelegat : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // The controls are the form's own, not cell editors: keys and focus stay theirs.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // After the mapper handed the controls back: throws the conversion message of the first
    // edit whose text is no value of its field, with the focus on that edit and its text
    // selected for the user to correct.
    void WirfAblehnung();

private:
    struct TAblehnung {
        EMeldung meldung;
        QPointer<QWidget> editor;
    };
    mutable std::optional<TAblehnung> FAblehnung;
};

// Refuses characters a field of the type cannot take, as they are typed.
class TFeldzeichenpruefung : public QValidator {
public:
    TFeldzeichenpruefung(QMetaType typ, QObject* parent) : QValidator(parent), FTyp(typ) {}
    State validate(QString& eingabe, int& position) const override;

private:
    QMetaType FTyp;
};

} // namespace kavozr
