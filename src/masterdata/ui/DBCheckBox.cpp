/*
 * Shows one field as a check mark and writes clicks back to it; every path ends in Zeige, so the
 * box follows the dataset and not the click.
 */
#include "masterdata/ui/DBCheckBox.h"

#include "widgets/Meldung.h"
#include "masterdata/Datenquelle.h"

#include <utility>

namespace kavozr {

TDBCheckBox::TDBCheckBox(TDatenquelle& quelle, QString feld, const QString& text, QWidget* parent)
    : QCheckBox(text, parent), DataField(std::move(feld)), FQuelle(quelle) {
    connect(&FQuelle, &TDatenquelle::DataChange, this, &TDBCheckBox::Zeige);
    FQuelle.BeiFeldaenderung(this, DataField, [this] { Zeige(); });
    // clicked is emitted for the user's clicks but not by setChecked, so Zeige cannot trigger a
    // write. Qt has already flipped the box by now, so a click that may not edit must be undone.
    connect(this, &QCheckBox::clicked, this, [this](bool an) {
        if (!FQuelle.Bearbeitet() && !FQuelle.AutoEdit()) {
            Zeige();
            return;
        }
        FuehreAktionAus(this, [&] {
            FQuelle.DataSet()->SetzeFeldText(DataField, an ? ValueChecked : ValueUnchecked);
        });
        Zeige();
    });
    Zeige();
}

void TDBCheckBox::Zeige() {
    TDatenmenge* dataset = FQuelle.DataSet();
    setChecked(dataset && dataset->Active() && dataset->RecNo() >= 0 &&
               dataset->FeldText(DataField) == ValueChecked);
}

} // namespace kavozr
