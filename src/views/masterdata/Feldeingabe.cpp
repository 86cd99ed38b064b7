/*
 * Moves values between a model's row and its edit fields, check boxes and combo boxes, and writes
 * back only what the user changed. A text that can't be converted does not interrupt the commit:
 * setModelData keeps the rejection, and WirfAblehnung throws it once the caller asks. The
 * validator filters single characters beforehand.
 */
#include "views/masterdata/Feldeingabe.h"

#include "masterdata/Feldtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlField>
#include <QSqlRecord>

namespace kavozr {

namespace {

// A model that is not an SQL query model yields an invalid type.
QMetaType Feldtyp(const QAbstractItemModel* model, int spalte) {
    const auto* sql = qobject_cast<const QSqlQueryModel*>(model);
    return sql ? sql->record().field(spalte).metaType() : QMetaType();
}

} // namespace

void TFelddelegat::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(index.data(Qt::DisplayRole).toString());
    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        box->setChecked(index.data(Qt::EditRole).toInt() == 1);
    } else if (auto* auswahl = qobject_cast<QComboBox*>(editor)) {
        const QVariant wert = index.data(Qt::EditRole);
        // Index -1 shows no choice, for NULL as well as for a value missing from the list.
        auswahl->setCurrentIndex(wert.isNull() ? -1 : auswahl->findData(wert.toInt()));
    }
}

void TFelddelegat::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // setText clears the modified flag, so an untouched field never writes its display text
        // over the stored value.
        if (!edit->isModified())
            return;
        try {
            model->setData(index, WertAusFeldtext(edit->text(), Feldtyp(model, index.column())));
        } catch (const EMeldung& meldung) {
            // Only the first rejection is kept, so the message and the focus belong to the same
            // field.
            if (!FAblehnung)
                FAblehnung = TAblehnung{meldung, edit};
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        // NULL reads as 0 here, so a box left unticked keeps the NULL.
        if (box->isChecked() != (index.data(Qt::EditRole).toInt() == 1))
            model->setData(index, box->isChecked() ? 1 : 0);
    } else if (auto* auswahl = qobject_cast<QComboBox*>(editor)) {
        const QVariant wert = auswahl->currentData();
        if (wert.isValid() && wert.toInt() != index.data(Qt::EditRole).toInt())
            model->setData(index, wert);
    }
}

// Filters nothing, so Enter, Tab or a loss of focus does not make the delegate commit or close the
// editor.
bool TFelddelegat::eventFilter(QObject*, QEvent*) {
    return false;
}

void TFelddelegat::WirfAblehnung() {
    if (!FAblehnung)
        return;
    const TAblehnung ablehnung = *FAblehnung;
    // Cleared before the throw, or the next call would report the old rejection again.
    FAblehnung.reset();
    if (auto* edit = qobject_cast<QLineEdit*>(ablehnung.editor.data())) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    throw ablehnung.meldung;
}

// Judges characters, not the number as a whole: empty text is acceptable, and the conversion in
// setModelData deals with their order.
QValidator::State TFeldzeichenpruefung::validate(QString& eingabe, int&) const {
    const TZahlenformat format;
    for (const QChar zeichen : eingabe)
        if (!IstFeldzeichen(zeichen, FTyp, format))
            return Invalid;
    return Acceptable;
}

} // namespace kavozr
